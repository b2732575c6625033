// SPDX-License-Identifier: GPL-3.0-or-later
// A game's outside world for tests: answers questions as told and writes
// down what the game asked for.
#pragma once

#include "games/framework/changenotice.h"
#include "games/framework/gameoutside.h"

#include <string>
#include <utility>
#include <vector>

// Confirm returns whatever answer a test set beforehand and keeps each question for checking its
// wording.
struct RecordingOutside : TGameOutside {
    bool answer = true;
    std::vector<std::string> questions;
    std::vector<GameSound> sounds;
    std::vector<int> results; // scores
    std::vector<int> pileNews;
    int scoreNews = 0;
    bool undoAvailable = false;
    int deals = 0;
    std::vector<TChangeNotice> notices;

    bool Confirm(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void RecordResult(int score) override { results.push_back(score); }
    // Each notice is kept whole and also folded into tallies: sounds and piles appended in order,
    // score and deal notices counted, and undoAvailable changed only when the notice says the undo
    // state changed, so it holds the last reported value.
    void Changed(const TChangeNotice& notice) override {
        notices.push_back(notice);
        sounds.insert(sounds.end(), notice.Sounds.begin(), notice.Sounds.end());
        pileNews.insert(pileNews.end(), notice.Piles.begin(), notice.Piles.end());
        scoreNews += notice.Scores ? 1 : 0;
        if (notice.UndoChanged)
            undoAvailable = notice.UndoAvailable;
        deals += notice.HandDealt ? 1 : 0;
    }
};
