// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"

#include <cstring>

namespace {
std::function<void()> beepHook;

// One step round the ring of 102 slots: 101 wraps to 0.
int Forward(int slot) {
    return slot >= TUndoHistory::UndoCapacity ? 0 : slot + 1;
}

int Back(int slot) {
    return slot <= 0 ? TUndoHistory::UndoCapacity : slot - 1;
}
} // namespace

void SetUndoBeepHook(std::function<void()> hook) {
    beepHook = std::move(hook);
}

void TUndoHistory::ResetUndoHistory() {
    std::memset(slots_.data(), 0, sizeof(TGameContext) * slots_.size());
    latestSlot_ = 0;
    nextSlot_ = 1;
    depth_ = 0;
    GameContext.UndoDepth = 0;
}

void TUndoHistory::PushGameContext() {
    // nextSlot_ stays one past latestSlot_, so the record lands in the slot that becomes the
    // newest.
    slots_[static_cast<std::size_t>(nextSlot_)] = GameContext;
    latestSlot_ = Forward(latestSlot_);
    nextSlot_ = Forward(nextSlot_);
    if (depth_ < UndoCapacity)
        ++depth_;
    GameContext.UndoDepth = depth_;
}

void TUndoHistory::UndoGameContext() {
    // Example: a deal and one move push slots 1 and 2 (depth 2), and undo steps latestSlot_ back
    // to 1 and copies that snapshot in. At depth 1 only the dealt position remains.
    if (depth_ <= 1) {
        if (beepHook)
            beepHook();
        return;
    }
    latestSlot_ = Back(latestSlot_);
    GameContext = slots_[static_cast<std::size_t>(latestSlot_)];
    nextSlot_ = Back(nextSlot_);
    --depth_;
    GameContext.UndoDepth = depth_;
}
