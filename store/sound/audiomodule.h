// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output lives in a module of its own, loaded on the first sound:
// Qt Multimedia, the sound server's client and the decoder are not brought
// into the program before then, so that starting the program pays nothing
// for them.  These are the module's entry points (plain C names, looked up
// with QLibrary).
#pragma once

#include "store/sound/sound.h"

extern "C" {
// Hands the clip to the audio thread and returns at once.
using TAudioPlay = void (*)(int clip);
// Waits until the audio thread has dealt with every clip handed to it.
using TAudioFlush = void (*)();
// Decodes the clip's WAVE resource into *out.
using TAudioDecode = void (*)(int clip, TDecodedSound* out);
}

inline constexpr const char* AudioPlayEntry = "TressaloAudioPlay";
inline constexpr const char* AudioFlushEntry = "TressaloAudioFlush";
inline constexpr const char* AudioDecodeEntry = "TressaloAudioDecode";
