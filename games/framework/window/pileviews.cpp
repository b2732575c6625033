// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/pileviews.h"

void ConnectPileView(TCardPileView* view, const TPileHandlers& handlers) {
    if (handlers.MouseDown)
        view->OnMouseDown =
            [down = handlers.MouseDown](TCardPileView* sender, Qt::MouseButton button,
                                        Qt::KeyboardModifiers, int, int) { down(sender, button); };
    if (handlers.Click)
        view->OnClick = handlers.Click;
    if (handlers.StartDrag)
        view->OnStartDrag = handlers.StartDrag;
    if (handlers.DragOver)
        view->OnDragOver = handlers.DragOver;
    if (handlers.EndDrag)
        view->OnEndDrag = [end = handlers.EndDrag](TCardPileView* sender, QWidget*, int, int) {
            end(sender);
        };
}

void MakePlaceViews(QWidget* window, std::span<TCardPileView*> views,
                    std::vector<TCardPileView*>& tableau, bool bordered,
                    const TPileHandlers& handlers) {
    for (std::size_t place = 0; place < views.size(); ++place) {
        auto* view = new TCardPileView(window);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(place + 1));
        view->SetIsBordered(bordered);
        view->SetAllowDrag(true);
        ConnectPileView(view, handlers);
        views[place] = view;
        tableau.push_back(view);
    }
}

TCardPileView* MakeDeckView(QWidget* window, float step, const TPileHandlers& handlers) {
    auto* deck = new TCardPileView(window);
    deck->setObjectName(QStringLiteral("DeckPileView"));
    deck->SetXOffset(step);
    deck->SetState(FS_EMPTY);
    deck->SetAllowDrag(static_cast<bool>(handlers.StartDrag));
    ConnectPileView(deck, handlers);
    return deck;
}
