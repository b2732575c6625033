// SPDX-License-Identifier: GPL-3.0-or-later
// The program's history of hands: Tressalo.history.sqlite beside the
// settings file, opened on first use, following the store wherever it is
// opened (and closed with it).
#pragma once

#include "store/history/handhistory.h"

#include <cstdint>
#include <filesystem>
#include <string>

// A hand as its game window records it.
struct TPlayedHand {
    int Game = 0; // game index (GameNames)
    int HandNumber = 0;
    int ScoreSystem = 2;
    int Score = 0;
    int Moves = 0;
    bool Finished = false;    // played to its end; false: left unfinished
    std::int64_t Started = 0; // seconds since 1970-01-01 00:00 UTC: the deal
    std::int64_t Ended = 0;   // the hand left or over
};

// Tressalo.history.sqlite in the settings file's folder.
std::filesystem::path HistoryPathBeside(const std::filesystem::path& settingsFile);

// The history beside the open store; null while the store is closed.
THandHistory* ProgramHistory();
// Adds the hand (never throws); what the player must be told waits in
// TakeHistoryNotice.
void AddToHistory(const TPlayedHand& hand);
std::string TakeHistoryNotice();
// Closes the file (the program's end).
void CloseHandHistory();
