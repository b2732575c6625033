// SPDX-License-Identifier: GPL-3.0-or-later
// The game context: the record through which a game saves its position, and
// the ring of snapshots that undo steps back through.  Each game holds its own
// history, so two games (or two tests) never share one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

struct TSlotState {
    std::int8_t CardNumber; // 0..51, or -1 when no card lies there
    std::int8_t Enabled;    // the view accepts the mouse
    std::int8_t Style;      // IsBordered (Poker Puzzle: the view's State)
    std::int8_t FaceUp;
};

struct TGameContext {
    TSlotState Places[25];
    TSlotState Stock[104];
    std::int32_t Scores[20];
    std::int8_t Categories[20];
    std::int32_t CardTotals[20];
    std::int8_t Multipliers[20];
    std::int32_t MoveCount;
    std::int32_t TotalScore;
    std::int32_t Counter1;
    std::int32_t Counter2;
    std::int32_t UndoDepth;
    std::int8_t Hole;
    std::int8_t HoldMarks[5];
};

// The record is copied whole, bytewise.
static_assert(std::is_trivially_copyable_v<TGameContext>);
static_assert(std::is_standard_layout_v<TGameContext>);

// The record and its history of 102 snapshots.  One fixed array: push and
// undo copy one record and allocate nothing.  Starts as all zero bytes.
class TUndoHistory {
public:
    static constexpr int SlotCount = 102;
    static constexpr int UndoCapacity = 101; // the highest slot and the largest depth

    // The position a game fills before PushGameContext and reads back after
    // UndoGameContext.
    TGameContext GameContext{};

    // Every slot cleared; depth 0.  The record's game fields stay as they are.
    void ResetUndoHistory();
    // Copies the record into the next slot; beyond 101 snapshots the oldest
    // is dropped.
    void PushGameContext();
    // Steps back one snapshot; with one snapshot or none it beeps and changes
    // nothing.
    void UndoGameContext();

    int LatestSlot() const { return latestSlot_; }
    int NextSlot() const { return nextSlot_; }
    int Depth() const { return depth_; }
    const TGameContext& Slot(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<TGameContext, SlotCount> slots_{};
    int latestSlot_ = 0;
    int nextSlot_ = 1;
    int depth_ = 0;
};

// The beep for an undo with nothing to undo, the same for every history; the
// window layer connects the system beep, tests observe it.  An empty hook is
// silent.
void SetUndoBeepHook(std::function<void()> hook);
