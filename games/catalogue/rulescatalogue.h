// SPDX-License-Identifier: GPL-3.0-or-later
// Every game the program has, one row each in the launcher's order: its name,
// help topic and window sizes (what its window is told), the maker of its
// rules and the maker of its move advisor.  The half of the catalogue that
// needs no window system: the shell's catalogue (shell/catalogue.h) adds to
// each row what only the program's windows need, and the logic tests, the
// soak and the benches read the rows as they are.
#pragma once

#include "games/framework/gametraits.h"

#include <memory>
#include <vector>

class TGame;
class TGameOutside;

// The maker of a game's rules, for a catalogue row.
template <typename TRules> std::unique_ptr<TGame> MakeGameRules(TGameOutside& outside) {
    return std::make_unique<TRules>(outside);
}

// The rows; a row's Index is its place.
const std::vector<TGameTraits>& RulesCatalogue();
