// SPDX-License-Identifier: GPL-3.0-or-later
// The five sound effects: the one list of what each is called in the
// program's resources and which switch of "Options"/"SoundEnable" lets it
// play.  The game sounds, the player and the options window all use it.
#pragma once

#include <array>

enum class TSoundClip : int { CardUp, CardDown, Shuffle, CashIn, Undo };
inline constexpr int SoundClipCount = 5;

// The master switch; each effect has an enable bit and, directly above it, a
// mute bit that must be clear for it to play.
inline constexpr int SoundMasterBit = 0x8000;

struct TSoundEffect {
    TSoundClip Clip;
    const char* ResourceName;
    int EnableBit;
};

// In TSoundClip order.
inline constexpr std::array<TSoundEffect, SoundClipCount> SoundEffects = {{
    {TSoundClip::CardUp, "SOUND_CARD_UP", 0x0100},
    {TSoundClip::CardDown, "SOUND_CARD_DOWN", 0x0040},
    {TSoundClip::Shuffle, "SOUND_SHUFFLE", 0x0010},
    {TSoundClip::CashIn, "SOUND_CASHIN", 0x0004},
    {TSoundClip::Undo, "SOUND_UNDO", 0x0001},
}};

constexpr const TSoundEffect& SoundEffect(TSoundClip clip) {
    return SoundEffects[static_cast<std::size_t>(clip)];
}
