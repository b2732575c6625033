// SPDX-License-Identifier: GPL-3.0-or-later
// A history file with many hands, made in one transaction (a hand at a time
// would take seconds for a hundred thousand): the tests' and benches' fixture.
#pragma once

#include "store/history/handhistory.h"
#include "store/history/sqlite.h"

#include <array>
#include <cstdint>
#include <filesystem>

// The seven games, in the program's order.
inline constexpr std::array<const char*, 7> FillGames = {
    "Poker Squares", "Poker Shuffle", "Poker Elimination", "Poker Puzzle",
    "Poker Columns", "Poker Holdem",  "Poker Yacht"};

// Hand i of a filled history: its game, number and total follow from i.
inline THistoryHand FilledHand(int i) {
    const auto spread = static_cast<std::uint32_t>(i) * 2654435761u;
    THistoryHand hand;
    hand.Game = FillGames[static_cast<std::size_t>(i) % FillGames.size()];
    hand.HandNumber = static_cast<int>(spread % 32767);
    hand.ScoreSystem = static_cast<int>(spread >> 30) % 3;
    hand.Total = static_cast<int>((spread >> 8) % 400) - 20;
    hand.Moves = 25;
    hand.Ended = 1'700'000'000 + 60 * static_cast<std::int64_t>(i);
    hand.Seconds = 30 + i % 300;
    hand.Finished = i % 5 != 0;
    return hand;
}

// Adds hands 0 to count - 1 to the history at file (made when missing).
inline void FillHistory(const std::filesystem::path& file, int count) {
    if (count <= 0)
        return;
    {
        // The program's own first write makes the file at its version.
        THandHistory history(file);
        history.Add(FilledHand(0));
    }
    TSqlite db(file);
    db.Execute("BEGIN");
    TStatement insert(db, "INSERT INTO hands (game, hand_number, scoring, total, moves, ended, "
                          "seconds, finished) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (int i = 1; i < count; ++i) {
        const THistoryHand hand = FilledHand(i);
        insert.Bind(1, hand.Game)
            .Bind(2, hand.HandNumber)
            .Bind(3, hand.ScoreSystem)
            .Bind(4, hand.Total)
            .Bind(5, hand.Moves)
            .Bind(6, hand.Ended)
            .Bind(7, hand.Seconds)
            .Bind(8, hand.Finished ? 1 : 0);
        insert.Step();
        insert.Reset();
    }
    db.Execute("COMMIT");
}
