// SPDX-License-Identifier: GPL-3.0-or-later
// What the game window's commands do: new, redealt and chosen hands, undo,
// the statistics, options and help windows.
#include "games/framework/window/gameform.h"

#include "games/framework/window/gamehost.h"
#include "hands/scoring.h"
#include "store/gamedata.h"
#include "ui/logictexts.h"

#include <QLabel>

int TGameForm::StoredScoreSystem() {
    return ReadIniInteger("Options", "ScoreSystem", OptionDefaults::ScoreSystem);
}

void TGameForm::StartNewHand(int handNumber) {
    dealing_ = true;
    game_ptr_->StartNewHand(handNumber);
    dealing_ = false;
}

void TGameForm::mnuSelectHandClick() {
    const int chosen = GameHost().SelectHand(this, game_ptr_->HandNumber());
    if (chosen != -1)
        StartNewHand(chosen);
}

void TGameForm::mnuUndoClick() {
    game_ptr_->Undo();
}

void TGameForm::btnStatsClick() {
    GameHost().ShowStatistics(this);
}

void TGameForm::btnHelpClick() {
    GameHost().ShowHelp(this, HelpContext());
}

void TGameForm::btnOptionsClick() {
    const int savedSystem = StoredScoreSystem();
    const bool appearanceChanged = GameHost().ShowOptions(this);
    if (appearanceChanged)
        GameHost().RebuildWallpaper();
    ReadTableSettings();
    // The colour is taken whatever the background kind.
    look_.ApplyColor(*this, false);
    // A system this window was opened with holds until another is saved.
    if (StoredScoreSystem() != savedSystem)
        ownSystem_.reset();
    game_ptr_->ScoreSystem = ownSystem_.value_or(StoredScoreSystem());
    ShowScoringName();
    game_ptr_->Rescore();
    if (appearanceChanged) {
        look_.SetPileBackgrounds(ViewsWithDeck());
        update();
        LayOutAll();
        // The whole window is painted again, every view included, where it
        // stands: moving it would take a maximised window out of that state.
        RepaintWholeWindow(*this);
    }
}

void TGameForm::ShowScoringName() {
    if (lblScoreMode_ != nullptr)
        lblScoreMode_->setText(
            LogicText("Hands", ScoreSystemName(game_ptr_ != nullptr ? game_ptr_->ScoreSystem : 2)));
}

