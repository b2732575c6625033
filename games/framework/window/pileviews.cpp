// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/pileviews.h"

void MakePlaceViews(QWidget* window, std::span<TCardPileView*> views, bool bordered) {
    for (std::size_t place = 0; place < views.size(); ++place) {
        auto* view = new TCardPileView(window);
        // Names count from 1: place 0 becomes CardPileView1 and place 24 becomes CardPileView25.
        // The window is the parent of each view.
        view->setObjectName(QStringLiteral("CardPileView%1").arg(place + 1));
        view->SetIsBordered(bordered);
        view->SetAllowDrag(true);
        views[place] = view;
    }
}

TCardPileView* MakeDeckView(QWidget* window, float step, bool drags) {
    auto* deck = new TCardPileView(window);
    deck->setObjectName(QStringLiteral("DeckPileView"));
    // The step is the horizontal offset between fanned cards. The view starts in the FS_EMPTY
    // state.
    deck->SetXOffset(step);
    deck->SetState(FS_EMPTY);
    deck->SetAllowDrag(drags);
    return deck;
}
