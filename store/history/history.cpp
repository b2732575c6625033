// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/history/history.h"

#include "store/gamedata.h"

#include <memory>

namespace {
// The one history the program holds. ProgramHistory replaces it when the store's path changes and
// resets it when the store closes. TakeHistoryNotice reads it without opening one.
std::unique_ptr<THandHistory> history;
} // namespace

std::filesystem::path HistoryPathBeside(const std::filesystem::path& settingsFile) {
    return settingsFile.parent_path() / "Tressalo.history.sqlite";
}

THandHistory* ProgramHistory() {
    if (!GameDataOpen()) {
        history.reset();
        return nullptr;
    }
    const std::filesystem::path path = HistoryPathBeside(GameDataPath());
    // The file is reopened only when the store has moved to another file, so calls against the
    // same open store return the same object.
    if (!history || history->Path() != path)
        history = std::make_unique<THandHistory>(path);
    return history.get();
}

void AddToHistory(const TPlayedHand& hand) {
    THandHistory* program = ProgramHistory();
    if (program == nullptr)
        return;
    const std::vector<std::string>& names = GameNames();
    // An index outside GameNames has no name to store, so such a hand is dropped without a row.
    if (hand.Game < 0 || hand.Game >= static_cast<int>(names.size()))
        return;
    THistoryHand row;
    row.Game = names[static_cast<std::size_t>(hand.Game)];
    row.HandNumber = hand.HandNumber;
    row.ScoreSystem = hand.ScoreSystem;
    row.Total = hand.Score;
    row.Moves = hand.Moves;
    row.Ended = hand.Ended;
    // A clock set back during the hand gives no negative time.
    row.Seconds = hand.Ended > hand.Started ? hand.Ended - hand.Started : 0;
    row.Finished = hand.Finished;
    program->Add(row);
}

std::string TakeHistoryNotice() {
    return history ? history->TakeNotice() : std::string();
}

void CloseHandHistory() {
    history.reset();
}
