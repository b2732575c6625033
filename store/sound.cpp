/*
 * Checks each clip request against the switches in SoundEnableMask, lets any recorder observe the
 * clips that pass, then hands them to TSoundPlayer. The mask is 0 until LoadSoundSettings runs,
 * and until then nothing plays.
 */
#include "sound.h"

#include "gamedata.h"
#include "soundplayer.h"

#include <utility>

int SoundEnableMask = 0;

namespace {

TSoundRecorder& Recorder() {
    static TSoundRecorder recorder;
    return recorder;
}

} // namespace

void PlaySoundClip(TSoundClip clip) {
    if (!SoundClipAllowed(SoundEnableMask, clip))
        return;
    if (Recorder())
        Recorder()(clip);
    TSoundPlayer::Play(clip);
}

const char* SoundResourceName(TSoundClip clip) {
    return SoundEffect(clip).ResourceName;
}

int SoundEnableBit(TSoundClip clip) {
    return SoundEffect(clip).EnableBit;
}

bool SoundClipAllowed(int mask, TSoundClip clip) {
    const int enable = SoundEnableBit(clip);
    const int mute = enable << 1;
    // With mask 0x8100, CardUp (enable 0x0100, mute 0x0200) plays; adding 0x0200 silences it, and
    // without 0x8000 no clip plays.
    return (mask & SoundMasterBit) != 0 && (mask & enable) != 0 && (mask & mute) == 0;
}

void SetSoundRecorder(TSoundRecorder recorder) {
    Recorder() = std::move(recorder);
}

void FlushSoundRequests() {
    TSoundPlayer::Flush();
}

void LoadSoundSettings() {
    SoundEnableMask = ReadIniInteger("Options", "SoundEnable", OptionDefaults::SoundEnable);
}

void PlayCardUpSound() {
    PlaySoundClip(TSoundClip::CardUp);
}
void PlayCardDownSound() {
    PlaySoundClip(TSoundClip::CardDown);
}
void PlayShuffleSound() {
    PlaySoundClip(TSoundClip::Shuffle);
}
void PlayCashInSound() {
    PlaySoundClip(TSoundClip::CashIn);
}
void PlayUndoSound() {
    PlaySoundClip(TSoundClip::Undo);
}
