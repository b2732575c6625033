#include "gridlayout.h"

#include "catalogue.h"

TSize CardDimensions(int cardSizeSetting) {
    return cardSizeSetting == 0 ? TSize{45, 63} : TSize{72, 100};
}

TSize GetBaseWindowSize(int game, bool smallCards, bool at96Dpi) {
    const TBaseWindowSizes& sizes = GameInfo(game).BaseSizes;
    if (at96Dpi)
        return smallCards ? sizes.Small96 : sizes.Large96;
    return smallCards ? sizes.SmallOther : sizes.LargeOther;
}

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
    const int g = (out.Deck.Left - 5 * w) / 6;
    const int v = (in.ClientHeight - 5 * h) / 6;
    for (int place = 0; place < GridPlaces; ++place) {
        const int r = place / GridSide;
        const int k = place % GridSide;
        out.Cells[place] = {g + k * (w + g), v + r * (h + v), w, h};
    }
    const bool smallCards = w == 45;
    out.Deck.Top = (!in.At96Dpi && smallCards && in.WindowHeight < 525) ? 8 : out.Cells[0].Top;
    return out;
}
