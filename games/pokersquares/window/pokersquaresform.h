// SPDX-License-Identifier: GPL-3.0-or-later
// The Poker Squares window: the 5 x 5 grid of cells, the deck fanned above the
// score panel, and the score sheet of the ten lines.
#pragma once

#include "games/framework/window/lineform.h"
#include "games/pokersquares/pokersquares.h"

#include <array>
#include <memory>

class QTimer;
class THintMark;
class TSquaresHinter;
struct TCellAdvice;

class TPokerSquaresForm : public TLineForm {
    Q_OBJECT
public:
    // game: the game\'s catalogue row.
    explicit TPokerSquaresForm(const TGameTraits& game, QWidget* launcher = nullptr);
    // The launcher\'s picture of the game.
    static QImage Miniature();
    ~TPokerSquaresForm() override;

    std::array<TCardPileView*, GridPlaces> CardPileView{}; // CardPileView1 ... CardPileView25

    TPokerSquaresGame& Squares() { return *game_; }

    // Hint: the move advisor suggests a cell for the card on offer, marked
    // until the next move, with the expected final score.  Not a move: nothing
    // is counted, recorded or played.
    QAction* mnuHint;
    THintMark* HintMark;
    void mnuHintClick();
    // The suggested cell, or -1 while no hint is shown.
    int HintCell() const { return hintCell_; }
    bool HintBusy() const;

    // Control events.
    void TableauClick(TCardPileView* sender);
    void TableauDragOver(QWidget* sender, TCardPileView* source, int x, int y, TDragState state,
                         bool& accept);
    void DeckMouseDown(TCardPileView* sender, Qt::MouseButton button);
    void DeckStartDrag(TCardPileView* sender);
    void DeckEndDrag(TCardPileView* sender);

protected:
    void LayOutTable() override;
    void ShowScores() override;
    void ShowPile(int pile) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowHint(const TCellAdvice& advice);
    void ClearHint();
    void PlaceHintMark();

    std::unique_ptr<TPokerSquaresGame> game_;
    TSquaresHinter* hinter_;
    QTimer* hintBusyTimer_;
    int hintCell_ = -1;
    QString hintText_;
};
