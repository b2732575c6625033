// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/replay.h"

#include <utility>

namespace {
// The single pending request; a new one replaces one that has not been taken.
std::optional<TReplay> request;
} // namespace

void RequestReplay(const TReplay& replay) {
    request = replay;
}

bool ReplayRequested() {
    return request.has_value();
}

std::optional<TReplay> TakeReplayRequest() {
    // Returns the pending request and leaves none, so each request is taken once.
    return std::exchange(request, std::nullopt);
}
