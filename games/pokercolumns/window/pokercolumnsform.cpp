// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokercolumns/window/pokercolumnsform.h"

#include "games/framework/window/miniature.h"
#include "games/framework/window/pileviews.h"
#include "games/framework/window/scoresheet.h"

#include <QLabel>

namespace {
// The fan of the deck: steps of 4 pixels, so all 52 cards fit.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerColumnsForm::TPokerColumnsForm(const TGameTraits& game, QWidget* launcher)
    : TCashInForm(game, launcher, {14, 66, 118, 170, 222}, {17, 69, 121, 173, 225}),
      game_(std::make_unique<TPokerColumnsGame>(Outside())) {
    MakePlaceViews(this, CardPileView, true);
    SetViews({CardPileView.begin(), CardPileView.end()}, MakeDeckView(this, DeckStep, true));

    // The drag picture shows over the table and the hand and score labels.
    for (int row = 1; row <= HandSlotCount; ++row)
        ShowDragImageOver({Panel4->lblHand[static_cast<std::size_t>(row)],
                           Panel4->lblScore[static_cast<std::size_t>(row)]});

    FinishCashInCreate(game_.get());
}

TPokerColumnsForm::~TPokerColumnsForm() = default;

QImage TPokerColumnsForm::Miniature() {
    TMiniature m(QSize(187, 143));
    // Mid-game: every column's cards lie at its bottom, the places above are
    // empty and framed.
    const int heights[5] = {3, 5, 2, 4, 1};
    int k = 0;
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            if (row >= 5 - heights[col])
                m.Card(MiniatureDeal[(k++ * 7 + 3) % 25], MiniatureGridCell(row, col));
            else
                m.Outline(MiniatureGridCell(row, col));
        }
    }
    // The rest of the deck fanned in fine steps, its top card face up.
    const QSizeF card(MiniatureGridW * 1.3, MiniatureGridH * 1.3);
    for (int i = 0; i < 24; ++i)
        m.Card(-1, QRectF(QPointF(116 + i * 1.5, 6), card));
    m.Card(24, QRectF(QPointF(116 + 24 * 1.5, 6), card));
    // The score panel: the row and column labels over the sheet of ten hands.
    m.Button(QRectF(116.5, 47.5, 65, 90));
    for (int i = 0; i < 5; ++i) {
        m.Button(QRectF(120 + i * 12, 51, 8, 2));
        m.Button(QRectF(121 + i * 12, 56, 8, 2));
    }
    m.Sheet(QRectF(120.5, 61.5, 58, 72), 10);
    return m.Take();
}
