// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sound/sound.h"

#include "store/sound/audiomodule.h"
#include "store/gamedata.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <utility>

int SoundEnableMask = 0;

namespace {

struct TAudioModule {
    TAudioPlay Play = nullptr;
    TAudioFlush Flush = nullptr;
    TAudioDecode Decode = nullptr;
};

// Where the module may lie: installed beside the program's own library
// folder, beside the program, or where this build made it.
QStringList ModuleCandidates() {
    const QString here = QCoreApplication::instance() != nullptr
                             ? QCoreApplication::applicationDirPath()
                             : QDir::currentPath();
    return {here + QStringLiteral("/../lib/tressalo/libtressalo_audio.so"),
            here + QStringLiteral("/libtressalo_audio.so"),
            QString::fromUtf8(TRESSALO_AUDIO_MODULE_BUILT)};
}

// Loaded on first use and kept for the rest of the run; all null when the
// module cannot be found (the program then simply makes no sound).
const TAudioModule& AudioModule() {
    static const TAudioModule module = [] {
        static QLibrary library;
        TAudioModule found;
        for (const QString& path : ModuleCandidates()) {
            library.setFileName(path);
            if (!library.load())
                continue;
            found.Play = reinterpret_cast<TAudioPlay>(library.resolve(AudioPlayEntry));
            found.Flush = reinterpret_cast<TAudioFlush>(library.resolve(AudioFlushEntry));
            found.Decode = reinterpret_cast<TAudioDecode>(library.resolve(AudioDecodeEntry));
            if (found.Play && found.Flush && found.Decode)
                return found;
            library.unload();
            found = {};
        }
        return found;
    }();
    return module;
}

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
    // Without an application there is no audio thread to hand the clip to.
    if (QCoreApplication::instance() == nullptr)
        return;
    if (const TAudioPlay play = AudioModule().Play)
        play(static_cast<int>(clip));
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
    return (mask & SoundMasterBit) != 0 && (mask & enable) != 0 && (mask & mute) == 0;
}

void SetSoundRecorder(TSoundRecorder recorder) {
    Recorder() = std::move(recorder);
}

void FlushSoundRequests() {
    if (const TAudioFlush flush = AudioModule().Flush)
        flush();
}

TDecodedSound DecodeSoundResource(TSoundClip clip) {
    TDecodedSound sound;
    if (const TAudioDecode decode = AudioModule().Decode)
        decode(static_cast<int>(clip), &sound);
    return sound;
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
