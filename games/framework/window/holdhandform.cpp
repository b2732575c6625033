// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/holdhandform.h"

#include "games/framework/window/gamecommands.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/holdhandviews.h"
#include "games/framework/window/tableinput.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

THoldHandForm::THoldHandForm(const TGameTraits& game, QWidget* launcher, TSize dealSize,
                             bool bordered, bool letterKeys)
    : TGameForm(game, launcher), btnDeal(new QToolButton(this)), letterKeys_(letterKeys) {
    // MakeHoldHand fills CardPileView and btnHold here, before the loop below scales them and
    // hands them to the input.
    MakeHoldHand(this, CardPileView, btnHold, bordered);
    MakeTableButton(btnDeal, "btnDeal", TableButton::Deal, dealSize);
    // The buttons grow with fitted cards, as the score panel does.
    Table().ScaleWithCards(*btnDeal);
    for (QPushButton* hold : btnHold) {
        Table().ScaleWithCards(*hold);
        Input().Take(hold);
    }
    Input().Take(btnDeal);
}

void THoldHandForm::MakeTableButton(QToolButton* button, const char* name, TableButton picture,
                                    TSize size) {
    button->setObjectName(QLatin1String(name));
    button->setIcon(GameHost().TableButtonIcon(picture));
    // 32 x 32 matches the pixmaps TableButtonIcon draws, so they are not scaled.
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(size.Width, size.Height);
}

void THoldHandForm::FinishHoldHandCreate(THoldHandGame* game, TCardPileView* deck) {
    // ShowHolds, SpokenName and MarksOf all dereference holdHandGame_, so they need this call
    // first.
    holdHandGame_ = game;
    SetViews({CardPileView.begin(), CardPileView.end()}, deck);
    FinishCreate(game);
}

void THoldHandForm::ShowHolds(bool dealEnabled) {
    // Each button's caption follows its position's mark; a position marked MarkOff shows "-" and
    // is disabled.
    for (std::size_t i = 0; i < HandPositions; ++i) {
        const int mark = holdHandGame_->HoldMarks[i];
        btnHold[i]->setText(MarkCaption(mark));
        btnHold[i]->setEnabled(mark != MarkOff);
    }
    btnDeal->setEnabled(dealEnabled);
}

std::vector<QWidget*> THoldHandForm::TargetsOf(const TMove& move) const {
    switch (move.Kind) {
    case TMoveKind::ToggleHold: {
        // A ToggleHold's From is the hand position, and it indexes both the buttons and the card
        // views.
        const auto position = static_cast<std::size_t>(move.From);
        return {btnHold.at(position), CardPileView.at(position)};
    }
    case TMoveKind::Draw: return {btnDeal};
    default: return TGameForm::TargetsOf(move);
    }
}

std::vector<QWidget*> THoldHandForm::ActionTargets() const {
    // The order is hold buttons 1 to 5, then Deal.
    std::vector<QWidget*> targets(btnHold.begin(), btnHold.end());
    targets.push_back(btnDeal);
    return targets;
}

QString THoldHandForm::SpokenName(QWidget* target) const {
    // Any target that is not a hold button is named by the base form.
    for (std::size_t position = 0; position < btnHold.size(); ++position)
        if (btnHold[position] == target)
            return SpokenHoldButton(static_cast<int>(position), CardPileView[position]->Pile,
                                    holdHandGame_->HoldMarks[position]);
    return TGameForm::SpokenName(target);
}

std::vector<QWidget*> THoldHandForm::MarksOf(const TMoveAdvice& advice) const {
    std::vector<QWidget*> marks = HoldHintTargets(advice, *holdHandGame_, CardPileView, btnDeal);
    // When HoldHintTargets returns nothing (the plan holds some other move), the advice's own move
    // is marked instead.
    return marks.empty() ? TargetsOf(advice.Move) : marks;
}

bool THoldHandForm::LetterKey(QChar key) {
    // Lowering the case makes "D" and "d" act alike; digits pass through unchanged.
    const QChar k = key.toLower();
    // The keys make the moves of their buttons: the rules refuse them just
    // when the buttons are disabled.
    if (k >= QLatin1Char('1') && k <= QLatin1Char('5')) {
        // "1" to "5" map to positions 0 to 4; for example, "3" toggles the third card.
        Input().Make(TMove::ToggleHold(k.digitValue() - 1));
        return true;
    }
    switch (k.toLatin1()) {
    case 'd': Input().Make(TMove::Draw()); return true;
    case 'c': Input().Make(TMove::CashInHand()); return true;
    case 'n': btnNewHandClick(); return true;
    // Undo runs only while its toolbar button is enabled, but the key is consumed either way, so
    // the base form never sees it.
    case 'u':
        if (Commands().btnUndo()->isEnabled())
            mnuUndoClick();
        return true;
    case 'x': btnExitClick(); return true;
    default: return false;
    }
}

void THoldHandForm::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only single-character keys are tried. Keys LetterKey does not know, and every key when
    // letterKeys_ is off, go on to the base form.
    if (letterKeys_ && text.size() == 1 && LetterKey(text.front()))
        return;
    TGameForm::keyPressEvent(event);
}
