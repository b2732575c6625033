// SPDX-License-Identifier: GPL-3.0-or-later
// The outside world of a game played without a window (headless players,
// advisors' scratch games): every question answered Yes, nothing shown,
// nothing played, nothing recorded.
#pragma once

#include "games/framework/gameoutside.h"

struct TSilentOutside : TGameOutside {
    bool Confirm(const std::string& /*question*/) override { return true; }
    void RecordResult(int /*score*/) override {}
    void Changed(const TChangeNotice& /*notice*/) override {}
};
