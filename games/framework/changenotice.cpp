// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/changenotice.h"

#include <algorithm>

bool TChangeNotice::Names(int pile) const {
    return std::find(Piles.begin(), Piles.end(), pile) != Piles.end();
}

// A repeated pile is ignored, so each pile keeps the place of its first change.
void TChangeNotice::AddPile(int pile) {
    if (!Names(pile))
        Piles.push_back(pile);
}
