// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's games as the rows of a table test: a row is printed by its
// game's name and named by it without spaces ("PokerSquares").
#pragma once

#include "games/catalogue/rulescatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

inline void PrintTo(const TGameTraits& game, std::ostream* out) {
    *out << game.Name;
}

inline std::string GameTestName(const ::testing::TestParamInfo<TGameTraits>& row) {
    std::string name = row.param.Name;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}
