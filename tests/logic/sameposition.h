// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two snapshots taken with TGame::Position() hold the same position:
// every field of the record, byte by byte (the fields leave no gaps between
// them up to the hold marks).
#pragma once

#include "games/context.h"

#include <cstddef>
#include <cstring>

inline bool SamePosition(const TGameContext& a, const TGameContext& b) {
    constexpr std::size_t used = offsetof(TGameContext, HoldMarks) + sizeof(a.HoldMarks);
    return std::memcmp(&a, &b, used) == 0;
}
