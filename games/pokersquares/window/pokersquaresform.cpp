// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokersquares/window/pokersquaresform.h"

#include "games/framework/window/gamehint.h"
#include "games/framework/window/miniature.h"
#include "games/framework/window/pileviews.h"
#include "ui/logictexts.h"

namespace {
// The fan of the deck: steps of 8 pixels, so all 25 cards fit.
constexpr float DeckStep = 8.0f;

} // namespace

TPokerSquaresForm::TPokerSquaresForm(const TGameTraits& game, QWidget* launcher)
    : TLineForm(game, launcher), game_(std::make_unique<TPokerSquaresGame>(Outside())) {
    // A cell takes the card on offer by a click or a drop; the deck's top
    // card is dragged.
    MakePlaceViews(this, CardPileView, true);
    // The deck view is built with the DeckStep fan and given together with the cells.
    // FinishLineCreate runs after every view exists.
    SetViews({CardPileView.begin(), CardPileView.end()}, MakeDeckView(this, DeckStep, true));
    FinishLineCreate(game_.get());
}

TPokerSquaresForm::~TPokerSquaresForm() = default;

int TPokerSquaresForm::HintCell() const {
    const std::optional<TMoveAdvice>& shown = Hint().Shown();
    // The target of a shown hint is the move's To, which is the cell index, counted row by row
    // from 0.
    return shown ? shown->Move.To : -1;
}

void TPokerSquaresForm::ShowPile(int pile) {
    TLineForm::ShowPile(pile);
    if (pile == DeckPileNumber) {
        QString hint = LogicNumberText("Games", game_->DeckHint());
        if (const std::optional<TMoveAdvice>& shown = Hint().Shown())
            hint += tr("\nHint: row %1, column %2, expected final score %3")
                        .arg(shown->Move.To / 5 + 1)
                        .arg(shown->Move.To % 5 + 1)
                        .arg(shown->Value);
        DeckPileView()->setToolTip(hint);
    }
}

QImage TPokerSquaresForm::Miniature() {
    TMiniature m(QSize(187, 143));
    for (int i = 0; i < 25; ++i) {
        // Cells whose index leaves remainder 1 when divided by 3, and every cell of the bottom row
        // (20 to 24), are drawn as empty outlines. The other cells take their card from
        // MiniatureDeal.
        if (i % 3 == 1 || i > 19)
            m.Outline(MiniatureGridCell(i / 5, i % 5));
        else
            m.Card(MiniatureDeal[i], MiniatureGridCell(i / 5, i % 5));
    }
    // Eight cards drawn with -1 and then card 30 are drawn 3 pixels apart from x = 118, and
    // together they form the deck's fan.
    for (int i = 0; i < 8; ++i)
        m.Card(-1, QRectF(118 + i * 3, 8, MiniatureGridW * 1.4, MiniatureGridH * 1.4));
    m.Card(30, QRectF(118 + 8 * 3, 8, MiniatureGridW * 1.4, MiniatureGridH * 1.4));
    m.Sheet(QRectF(118, 54, 63, 84), 10);
    return m.Take();
}
