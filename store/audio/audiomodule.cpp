// SPDX-License-Identifier: GPL-3.0-or-later
// The module's side of the entry points.
#include "store/sound/audiomodule.h"

#include "store/audio/soundplayer.h"
#include "store/audio/soundworker.h"

extern "C" {

Q_DECL_EXPORT void TressaloAudioPlay(int clip) {
    // Clip numbers outside 0..SoundClipCount-1 are ignored, so such a value plays nothing.
    if (clip >= 0 && clip < SoundClipCount)
        TSoundPlayer::Play(static_cast<TSoundClip>(clip));
}

Q_DECL_EXPORT void TressaloAudioFlush() {
    TSoundPlayer::Flush();
}

Q_DECL_EXPORT void TressaloAudioDecode(int clip, TDecodedSound* out) {
    // A null out or an out-of-range clip leaves *out untouched.
    if (out != nullptr && clip >= 0 && clip < SoundClipCount)
        *out = DecodeClip(static_cast<TSoundClip>(clip));
}

} // extern "C"
