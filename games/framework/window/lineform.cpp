// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/lineform.h"

#include "games/framework/window/gamecommands.h"
#include "games/framework/window/scoresheet.h"
#include "hands/pokercalc.h"
#include "ui/logictexts.h"

#include <QLabel>

namespace {
// "Row 1" ... "Row 5", "Column 1" ... "Column 5".
QStringList LineCaptions() {
    QStringList captions;
    // One caption for each line index from 0 to LineCount - 1.
    for (int line = 0; line < LineCount; ++line)
        captions << LogicNumberText("Games", LineCaption(line));
    return captions;
}
} // namespace

TLineForm::TLineForm(const TGameTraits& game, QWidget* launcher)
    : TGameForm(game, launcher), Panel3(new QFrame(PanelScore())),
      Panel4(new TScoreSheetPanel(LineCaptions(), Panel3)) {
    PanelScore()->resize(285, 277);
    // These sizes leave an 8-pixel margin around the sheet: 8 + 269 + 8 = 285 wide, and 48 + 221 +
    // 8 = 277 high, with the top 48 pixels left above it.
    Panel3->setGeometry(8, 48, 269, 221);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 8);
    SetScoreModeLabel(Panel4->lblScoreMode);

    // The drag picture shows over the table, the score area and the line labels.
    ShowDragImageOver({PanelScore(), Commands().Toolbar(), Panel3, Panel4});
    // The label arrays are read here at indices 1 to LineCount, while ShowRow below takes lines
    // from 0.
    for (int row = 1; row <= LineCount; ++row)
        ShowDragImageOver({Panel4->lblHand[static_cast<std::size_t>(row)],
                           Panel4->lblScore[static_cast<std::size_t>(row)]});
}

void TLineForm::FinishLineCreate(TLineGame* game) {
    lineGame_ = game;
    FinishCreate(game);
}

void TLineForm::LayOutTable() {
    LayOutGrid();
}

void TLineForm::ShowScores() {
    // Until FinishLineCreate hands over a game, there is nothing to show.
    if (lineGame_ == nullptr)
        return;
    for (int line = 0; line < LineCount; ++line) {
        const TLineScore& score = lineGame_->Lines.Lines[static_cast<std::size_t>(line)];
        // Each line's category name goes beside its score, and the total comes from the game's
        // TotalScore.
        Panel4->ShowRow(line, HandNameText(score.Category), score.Score);
    }
    Panel4->ShowTotal(lineGame_->TotalScore);
}
