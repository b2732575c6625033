/*
 * Wraps the sound module's SoundEnableMask and PlaySoundClip; Play first hands each clip and the
 * mask in force to a recorder when one is set.
 */
#include "soundport.h"

#include "sound.h"

namespace {
SoundPort::TRecorder recorder;
} // namespace

namespace SoundPort {

void LoadSettings() {
    LoadSoundSettings();
}

int Mask() {
    return SoundEnableMask;
}

void SetMask(int value) {
    SoundEnableMask = value;
}

void Play(TSoundClip sound) {
    if (recorder)
        recorder(sound, SoundEnableMask);
    PlaySoundClip(sound);
}

void SetRecorder(TRecorder newRecorder) {
    recorder = std::move(newRecorder);
}

} // namespace SoundPort
