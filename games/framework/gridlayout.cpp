// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/gridlayout.h"


#include <algorithm>
#include <cmath>

TSize CardDimensions(int cardSizeSetting) {
    return cardSizeSetting == 0 ? SmallCard : LargeCard;
}

// Height is width x 100 / 72, rounded by adding half the divisor (36) before the integer division.
TSize CardOfWidth(int width) {
    // Rounded to the nearest pixel: 45 gives 63, 72 gives 100.
    return {width, (width * LargeCard.Height + LargeCard.Width / 2) / LargeCard.Width};
}

float ScaledCardOffset(float largeCardOffset, TSize card) {
    return largeCardOffset * static_cast<float>(card.Width) / static_cast<float>(LargeCard.Width);
}

// closed is the step at which fan steps plus one card exactly fill room: room 100, card 72 and fan
// 24 give 28 / 24, about 1.17. The smaller of closed and the scaled step is used. A fan below 1
// counts as 1, so there is no division by zero.
float DeckStepForCard(float largeStep, TSize card, int room, int fan) {
    const float closed =
        static_cast<float>(room - card.Width) / static_cast<float>(std::max(fan, 1));
    return std::min(ScaledCardOffset(largeStep, card), closed);
}

// The card width over 72, clamped to 1 to 2: a card 108 wide gives 1.5, and small cards (45) give
// 1.0.
double ControlScale(TSize card) {
    return std::clamp(static_cast<double>(card.Width) / LargeCard.Width, 1.0, 2.0);
}

int ScaledControlLength(int made, TSize card) {
    return static_cast<int>(std::lround(made * ControlScale(card)));
}

TSize ScaledControl(TSize made, TSize card) {
    return {ScaledControlLength(made.Width, card), ScaledControlLength(made.Height, card)};
}

// The ceiling of width / 12: 72 gives 6, and 45 gives 4.
int MinCardGap(TSize card) {
    return (card.Width + 11) / 12;
}

// Widths are tried from widest downwards, so the first fit is the largest. The loop stops above
// 45. If widest is 45 or less, nothing is tried and small cards come back untested.
TSize LargestFittingCard(int widest, const std::function<bool(TSize card)>& fits) {
    for (int width = widest; width > SmallCard.Width; --width) {
        const TSize card = CardOfWidth(width);
        if (fits(card))
            return card;
    }
    return SmallCard;
}

TSize GetBaseWindowSize(const TBaseWindowSizes& sizes, bool smallCards, bool at96Dpi) {
    if (at96Dpi)
        return smallCards ? sizes.Small96 : sizes.Large96;
    return smallCards ? sizes.SmallOther : sizes.LargeOther;
}

// The panel sits 8 pixels in from the right and bottom edges. The deck starts at the panel's left
// edge and is wide enough for DeckFactor fan steps plus one card. The cells share the width left
// of the deck and the full client height.
TGridLayout LayOutGrid(const TGridLayoutInput& in) {
    TGridLayout out;
    const int w = in.Card.Width;
    const int h = in.Card.Height;
    out.Panel = {in.ClientWidth - in.Panel.Width - 8, in.ClientHeight - in.Panel.Height - 8,
                 in.Panel.Width, in.Panel.Height};
    out.Deck.Width = static_cast<int>(in.DeckXOffset * static_cast<float>(in.DeckFactor) +
                                      static_cast<float>(w));
    out.Deck.Height = h;
    out.Deck.Left = out.Panel.Left;
    // Six equal gaps around five cards: with the deck at 600 and cards 72 wide, g = (600 - 360) /
    // 6 = 40, so the columns start at 40, 152, 264, 376 and 488. Too little room gives small or
    // negative gaps, which GridLayoutFits rejects.
    const int g = (out.Deck.Left - 5 * w) / 6;
    const int v = (in.ClientHeight - 5 * h) / 6;
    for (int place = 0; place < GridPlaces; ++place) {
        const int r = place / GridSide;
        const int k = place % GridSide;
        out.Cells[place] = {g + k * (w + g), v + r * (h + v), w, h};
    }
    // Small cards are recognised by width 45 alone. Then, below 96 dpi and in a window under 525
    // pixels high, the deck moves up to 8 pixels from the top instead of lining up with the first
    // row.
    const bool smallCards = w == 45;
    out.Deck.Top = (!in.At96Dpi && smallCards && in.WindowHeight < 525) ? 8 : out.Cells[0].Top;
    return out;
}

namespace {

bool Inside(const TRect& r, int width, int height) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width && r.Top + r.Height <= height;
}

} // namespace

bool GridLayoutFits(const TGridLayoutInput& in, const TGridLayout& layout) {
    // Gaps of at least a twelfth of the card keep the grid readable.
    const int minGap = MinCardGap(in.Card);
    // The gaps are read back from the first two cells of a row and of a column, because LayOutGrid
    // spaces every cell evenly.
    const int g = layout.Cells[1].Left - layout.Cells[0].Left - in.Card.Width;
    const int v = layout.Cells[GridSide].Top - layout.Cells[0].Top - in.Card.Height;
    if (layout.Cells[0].Left < minGap || layout.Cells[0].Top < minGap || g < minGap || v < minGap)
        return false;
    const TRect& last = layout.Cells[GridPlaces - 1];
    // The last cell, plus one minimum gap, must stay left of the deck and above the client bottom.
    if (last.Left + last.Width + minGap > layout.Deck.Left ||
        last.Top + last.Height > in.ClientHeight)
        return false;
    // The deck keeps the panel's margin on the right and stays above it.
    if (!Inside(layout.Panel, in.ClientWidth, in.ClientHeight) ||
        layout.Deck.Left + layout.Deck.Width > in.ClientWidth - 8 ||
        layout.Deck.Top + layout.Deck.Height + minGap > layout.Panel.Top)
        return false;
    return Inside(layout.Deck, in.ClientWidth, in.ClientHeight);
}

TGridLayoutInput GridInputForCard(TGridLayoutInput in, TSize card) {
    in.Panel = ScaledControl(in.Panel, card);
    // The deck starts at the panel's left edge and ends at most at its right.
    in.DeckXOffset = DeckStepForCard(in.DeckXOffset, card, in.Panel.Width, in.DeckFactor);
    in.Card = card;
    return in;
}

bool GridFitsAtCard(const TGridLayoutInput& in, TSize card) {
    const TGridLayoutInput sized = GridInputForCard(in, card);
    // A fan squeezed to less than half its large-card step counts as not fitting: a step of 8
    // fails once it closes below 4.
    return sized.DeckXOffset * 2.0f >= in.DeckXOffset && GridLayoutFits(sized, LayOutGrid(sized));
}

TSize FitGridCard(const TGridLayoutInput& in) {
    // The widest card tried is a fifth of the client width, because five cards share each row.
    return LargestFittingCard(in.ClientWidth / GridSide,
                              [&](TSize card) { return GridFitsAtCard(in, card); });
}
