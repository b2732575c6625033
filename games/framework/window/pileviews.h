// SPDX-License-Identifier: GPL-3.0-or-later
// The card views a grid game's window makes: its 25 places, named
// CardPileView1 ... CardPileView25 in the game's place order, and its deck,
// each view sending what the window handles on to the window.
#pragma once

#include "cards/views/cardpileview.h"

#include <functional>
#include <span>
#include <vector>

// What a window does with a view's presses, clicks and drags; an empty one
// leaves that event unconnected.
struct TPileHandlers {
    std::function<void(TCardPileView* sender, Qt::MouseButton button)> MouseDown = {};
    TCardPileView::TNotifyEvent Click = {};
    TCardPileView::TNotifyEvent StartDrag = {};
    TDragOverEvent DragOver = {};
    TCardPileView::TNotifyEvent EndDrag = {};
};

void ConnectPileView(TCardPileView* view, const TPileHandlers& handlers);

// Makes one view per place on the window (CardPileView1 ...), allowed to
// drag, bordered or not, connected to the handlers; each is put in `views`
// and appended to `tableau`.
void MakePlaceViews(QWidget* window, std::span<TCardPileView*> views,
                    std::vector<TCardPileView*>& tableau, bool bordered,
                    const TPileHandlers& handlers);

// Makes the deck's view (DeckPileView): a fan of `step` pixels showing the
// empty mark, allowed to drag when it has a StartDrag handler.
TCardPileView* MakeDeckView(QWidget* window, float step, const TPileHandlers& handlers);
