// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/cashinform.h"

#include "games/framework/window/cashinpanel.h"
#include "games/framework/window/handscores.h"
#include "hands/pokercalc.h"
#include "games/framework/window/scoresheet.h"
#include "ui/logictexts.h"

#include <QLabel>

TCashInForm::TCashInForm(const TGameTraits& game, QWidget* launcher, const std::array<int, 5>& rowLefts,
                         const std::array<int, 5>& columnLefts)
    : TGameForm(game, launcher), Panel3(new QFrame(PanelScore)),
      CashIn(new TCashInPanel(Panel3, PopupMenu1, rowLefts, columnLefts)),
      Panel4(new TScoreSheetPanel(HandCaptions(), Panel3)) {
    PanelScore->resize(285, 313);
    Panel3->setGeometry(8, 48, 269, 257);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 44);
    lblScoreMode = Panel4->lblScoreMode;
    CashIn->OnCashIn = [this](int line) {
        if (cashInGame_ != nullptr)
            cashInGame_->MakeMove(TMove::CashIn(line));
    };
}

void TCashInForm::mnuCashInClick(const QObject* sender) {
    CashIn->mnuCashInClick(sender);
}

void TCashInForm::FinishCashInCreate(TCashInGame* game) {
    cashInGame_ = game;
    FinishCreate(game);
}

void TCashInForm::LayOutTable() {
    LayOutGrid();
}

void TCashInForm::ShowScores() {
    if (cashInGame_ == nullptr)
        return;
    ShowHandSheet(*Panel4, cashInGame_->Sheet, cashInGame_->TotalScore);
    CashIn->ShowChoices(cashInGame_->Choices());
}

void TCashInForm::ShowPile(int pile) {
    TGameForm::ShowPile(pile);
    if (pile == DeckPileNumber && cashInGame_ != nullptr && ShowsDeckHint())
        DeckPileView->setToolTip(LogicNumberText("Games", cashInGame_->DeckHint()));
}

void TCashInForm::LiftTopCard(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    const TCard* selected = sender->SelectedCard;
    if (button != Qt::LeftButton || selected == nullptr ||
        selected != sender->Pile.CardAt(TCardPile::TopIndex) || !Game().LiftsFrom(PileOf(sender)))
        return;
    PlaySound(GameSound::CardUp);
    sender->DragReady = true;
}

void TCashInForm::PressPlace(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    if (button == Qt::LeftButton && Game().MakeMove(TMove::PlaceCard(PlaceOf(sender))))
        return; // a placement lifts nothing
    LiftTopCard(sender, button);
}

void TCashInForm::PressDeck(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    if (cashInGame_ != nullptr && cashInGame_->DeckPressDeals())
        return;
    LiftTopCard(sender, button);
}

void TCashInForm::DragOverPlace(QWidget* sender, TCardPileView* source, TDragState state,
                                bool& accept) {
    auto* place = static_cast<TCardPileView*>(sender);
    accept = Game().AcceptsDrop(PileOf(source), PlaceOf(place));
    source->DropTarget = accept ? place : nullptr;
    ApplyLeaveRule(source, state, accept);
}

std::vector<QWidget*> TCashInForm::HintTargets(const TMoveAdvice& advice) {
    if (advice.Move.Kind == TMoveKind::CashIn)
        return {CashIn->lblLines.at(static_cast<std::size_t>(advice.Move.From))};
    return TGameForm::HintTargets(advice);
}

std::vector<QWidget*> TCashInForm::KeyTargets() {
    std::vector<QWidget*> targets = TGameForm::KeyTargets();
    targets.insert(targets.end(), CashIn->lblLines.begin(), CashIn->lblLines.end());
    return targets;
}

QString TCashInForm::SpokenName(QWidget* target) {
    for (const QLabel* label : CashIn->lblLines)
        if (label == target)
            return label->isEnabled() ? tr("Cash in %1: %2 points").arg(label->text(), label->toolTip())
                                      : label->text();
    return TGameForm::SpokenName(target);
}

QWidget* TCashInForm::KeyTargetOf(const TMove& move) {
    if (move.Kind == TMoveKind::CashIn)
        return CashIn->lblLines.at(static_cast<std::size_t>(move.From));
    return TGameForm::KeyTargetOf(move);
}
