// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/holdhandviews.h"

#include "cards/views/cardpileview.h"
#include "games/framework/holdhand.h"

#include <QPushButton>

QString MarkCaption(int mark) {
    switch (mark) {
    case MarkDiscard: return QStringLiteral("Discard");
    case MarkHold: return QStringLiteral("Hold");
    default: return QStringLiteral("-");
    }
}

void MakeHoldHand(QWidget* window, std::span<TCardPileView*> views, std::span<QPushButton*> holds,
                  std::vector<TCardPileView*>& tableau, bool bordered,
                  const std::function<void(int position)>& toggle) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        const int position = static_cast<int>(i);
        auto* view = new TCardPileView(window);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(position + 1));
        view->SetIsBordered(bordered);
        view->SetState(FS_EMPTY);
        view->OnClick = [toggle, position](TCardPileView*) { toggle(position); };
        views[i] = view;
        tableau.push_back(view);

        auto* hold = new QPushButton(MarkCaption(MarkDiscard), window);
        hold->setObjectName(QStringLiteral("btnHold%1").arg(position + 1));
        hold->setFocusPolicy(Qt::NoFocus);
        hold->resize(HoldButtonSize.Width, HoldButtonSize.Height);
        QObject::connect(hold, &QPushButton::clicked, window,
                         [toggle, position] { toggle(position); });
        holds[i] = hold;
    }
}
