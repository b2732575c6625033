// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/cashinform.h"

#include "games/framework/window/cashinpanel.h"
#include "games/framework/window/gamecommands.h"
#include "games/framework/window/handscores.h"
#include "games/framework/window/scoresheet.h"
#include "games/framework/window/tableinput.h"
#include "hands/pokercalc.h"
#include "ui/logictexts.h"

#include <QLabel>

// The members are built in declaration order: Panel3 first, because the cash-in panel and the
// score sheet are placed inside it. The cash-in panel also inserts its submenu into the popup menu
// of Commands.
TCashInForm::TCashInForm(const TGameTraits& game, QWidget* launcher,
                         const std::array<int, 5>& rowLefts, const std::array<int, 5>& columnLefts)
    : TGameForm(game, launcher), Panel3(new QFrame(PanelScore())),
      CashIn(new TCashInPanel(Panel3, Commands().PopupMenu1(), rowLefts, columnLefts)),
      Panel4(new TScoreSheetPanel(HandCaptions(), Panel3)) {
    // Fixed pixel geometry for the score area. The panel's later scaling with card size is done by
    // the base class in FinishCreate.
    PanelScore()->resize(285, 313);
    Panel3->setGeometry(8, 48, 269, 257);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 44);
    SetScoreModeLabel(Panel4->lblScoreMode);
    // A line is cashed in by its label or its menu entry.
    for (QLabel* label : CashIn->lblLines)
        Input().Take(label);
    CashIn->OnCashIn = [this](int line) { Input().Make(TMove::CashIn(line)); };
}

// The game is stored before FinishCreate. ShowScores and ShowPile skip their cash-in work while it
// is null, so they need it from this point on.
void TCashInForm::FinishCashInCreate(TCashInGame* game) {
    cashInGame_ = game;
    FinishCreate(game);
}

void TCashInForm::LayOutTable() {
    LayOutGrid();
}

void TCashInForm::ShowScores() {
    // Before FinishCashInCreate there is no game to show, so nothing is drawn.
    if (cashInGame_ == nullptr)
        return;
    ShowHandSheet(*Panel4, cashInGame_->Sheet, cashInGame_->TotalScore);
    CashIn->ShowChoices(cashInGame_->Choices());
}

void TCashInForm::ShowPile(int pile) {
    TGameForm::ShowPile(pile);
    // The base view update runs first. The tooltip is then set only on the deck, once a game is
    // bound and the window wants the hint.
    if (pile == DeckPileNumber && cashInGame_ != nullptr && ShowsDeckHint())
        DeckPileView()->setToolTip(LogicNumberText("Games", cashInGame_->DeckHint()));
}

std::vector<QWidget*> TCashInForm::TargetsOf(const TMove& move) const {
    // Uses From as an index with at(), so a line outside the label array throws instead of reading
    // past it.
    if (move.Kind == TMoveKind::CashIn)
        return {CashIn->lblLines.at(static_cast<std::size_t>(move.From))};
    return TGameForm::TargetsOf(move);
}

std::vector<QWidget*> TCashInForm::ActionTargets() const {
    std::vector<QWidget*> targets = TGameForm::ActionTargets();
    // The ten line labels follow the base class's places and deck, row labels first and then
    // column labels.
    targets.insert(targets.end(), CashIn->lblLines.begin(), CashIn->lblLines.end());
    return targets;
}

// An enabled label is spoken as "Cash in", its caption, its tooltip text and then "points". A
// disabled label is spoken as its caption alone.
QString TCashInForm::SpokenName(QWidget* target) const {
    for (const QLabel* label : CashIn->lblLines)
        if (label == target)
            return label->isEnabled()
                       ? tr("Cash in %1: %2 points").arg(label->text(), label->toolTip())
                       : label->text();
    return TGameForm::SpokenName(target);
}
