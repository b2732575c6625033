// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokersquares/window/pokersquaresform.h"

#include "games/framework/window/miniature.h"
#include "games/pokersquares/window/hintmark.h"
#include "games/framework/window/pileviews.h"
#include "games/pokersquares/window/squareshinter.h"
#include "games/pokersquares/squaresposition.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace {
// The fan of the deck: steps of 8 pixels, so all 25 cards fit.
constexpr float DeckStep = 8.0f;

} // namespace

TPokerSquaresForm::TPokerSquaresForm(const TGameTraits& game, QWidget* launcher)
    : TLineForm(game, launcher), game_(std::make_unique<TPokerSquaresGame>(Outside())),
      hinter_(new TSquaresHinter(this)), hintBusyTimer_(new QTimer(this)) {
    MakePlaceViews(this, CardPileView, Tableau, true,
                   {.Click = [this](TCardPileView* sender) { TableauClick(sender); },
                    .DragOver = [this](auto&&... drag) { TableauDragOver(drag...); }});
    DeckPileView = MakeDeckView(
        this, DeckStep,
        {.MouseDown = [this](TCardPileView* sender,
                             Qt::MouseButton button) { DeckMouseDown(sender, button); },
         .StartDrag = [this](TCardPileView* sender) { DeckStartDrag(sender); },
         .EndDrag = [this](TCardPileView* sender) { DeckEndDrag(sender); }});

    // Hint, before Exit in the popup menu; H works without the menu too.
    mnuHint = new QAction(QStringLiteral("&Hint"), this);
    mnuHint->setToolTip(QStringLiteral("Suggest a cell for the card"));
    mnuHint->setStatusTip(mnuHint->toolTip());
    mnuHint->setShortcut(QKeySequence(Qt::Key_H));
    mnuHint->setShortcutContext(Qt::WindowShortcut);
    connect(mnuHint, &QAction::triggered, this, &TPokerSquaresForm::mnuHintClick);
    PopupMenu1->insertAction(mnuExit, mnuHint);
    addAction(mnuHint);
    HintMark = new THintMark(this);
    // A search that takes a while shows the busy cursor.
    hintBusyTimer_->setSingleShot(true);
    hintBusyTimer_->setInterval(100);
    connect(hintBusyTimer_, &QTimer::timeout, this, [this] { setCursor(Qt::BusyCursor); });

    FinishLineCreate(game_.get());
}

TPokerSquaresForm::~TPokerSquaresForm() = default;

void TPokerSquaresForm::TableauClick(TCardPileView* sender) {
    // A click on a closed cell, or with the grid full, is no move.
    game_->MakeMove(TMove::PlaceCard(PlaceOf(sender)));
}

void TPokerSquaresForm::TableauDragOver(QWidget* sender, TCardPileView* source, int, int,
                                        TDragState state, bool& accept) {
    if (source != DeckPileView) {
        accept = false;
        return;
    }
    auto* cell = static_cast<TCardPileView*>(sender);
    accept = game_->AcceptsDrop(DeckPileNumber, PlaceOf(cell));
    source->DropTarget = accept ? cell : nullptr;
    ApplyLeaveRule(source, state, accept);
}

void TPokerSquaresForm::DeckMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = game_->DeckMouseDown(button == Qt::LeftButton, sender->SelectedCard);
}

void TPokerSquaresForm::DeckStartDrag(TCardPileView* sender) {
    // The lifted card is gone from the fan.
    sender->update();
}

void TPokerSquaresForm::DeckEndDrag(TCardPileView* sender) {
    // Dropped on a free cell: the card is placed there; anywhere else it
    // stays on the deck.
    MakeDropMove(sender);
}

void TPokerSquaresForm::LayOutTable() {
    TLineForm::LayOutTable();
    PlaceHintMark();
}

bool TPokerSquaresForm::HintBusy() const {
    return hinter_->Busy();
}

void TPokerSquaresForm::mnuHintClick() {
    ClearHint();
    if (!game_->HandInProgress()) {
        QApplication::beep(); // no card to place
        return;
    }
    hintBusyTimer_->start();
    hinter_->Start(SquaresPositionOf(*game_), game_->ScoreSystem, DefaultAdviceMilliseconds,
                   [this](const TCellAdvice& advice) { ShowHint(advice); });
}

void TPokerSquaresForm::ShowHint(const TCellAdvice& advice) {
    hintBusyTimer_->stop();
    unsetCursor();
    hintCell_ = advice.Cell;
    const int expected = static_cast<int>(std::lround(advice.Expected));
    hintText_ = QStringLiteral("Hint: row %1, column %2, expected final score %3")
                    .arg(advice.Cell / 5 + 1)
                    .arg(advice.Cell % 5 + 1)
                    .arg(expected);
    HintMark->SetScore(expected);
    PlaceHintMark();
    ShowPile(DeckPileNumber);
}

// Any move, undo, new deal or change of scoring system ends the hint, and a
// search still running is dropped.
void TPokerSquaresForm::ClearHint() {
    hinter_->Cancel();
    hintBusyTimer_->stop();
    unsetCursor();
    if (hintCell_ < 0)
        return;
    hintCell_ = -1;
    hintText_.clear();
    PlaceHintMark();
    ShowPile(DeckPileNumber);
}

void TPokerSquaresForm::PlaceHintMark() {
    if (hintCell_ < 0) {
        HintMark->hide();
        return;
    }
    HintMark->setGeometry(CardPileView[static_cast<std::size_t>(hintCell_)]->geometry());
    HintMark->show();
    HintMark->raise();
}

void TPokerSquaresForm::closeEvent(QCloseEvent* event) {
    TLineForm::closeEvent(event);
    if (event->isAccepted())
        ClearHint();
}

void TPokerSquaresForm::ShowScores() {
    ClearHint();
    mnuHint->setEnabled(game_->HandInProgress());
    TLineForm::ShowScores();
}

void TPokerSquaresForm::ShowPile(int pile) {
    TLineForm::ShowPile(pile);
    if (pile == DeckPileNumber) {
        QString hint = QString::fromStdString(game_->DeckHint());
        if (!hintText_.isEmpty())
            hint += QLatin1Char('\n') + hintText_;
        DeckPileView->setToolTip(hint);
    }
}

QImage TPokerSquaresForm::Miniature() {
    TMiniature m(QSize(187, 143));
    for (int i = 0; i < 25; ++i) {
        if (i % 3 == 1 || i > 19)
            m.Outline(MiniatureGridCell(i / 5, i % 5));
        else
            m.Card(MiniatureDeal[i], MiniatureGridCell(i / 5, i % 5));
    }
    for (int i = 0; i < 8; ++i)
        m.Card(-1, QRectF(118 + i * 3, 8, MiniatureGridW * 1.4, MiniatureGridH * 1.4));
    m.Card(30, QRectF(118 + 8 * 3, 8, MiniatureGridW * 1.4, MiniatureGridH * 1.4));
    m.Sheet(QRectF(118, 54, 63, 84), 10);
    return m.Take();
}
