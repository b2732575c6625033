// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/holdhandviews.h"

#include "cards/views/cardpileview.h"
#include "games/advice/moveadvisor.h"
#include "games/framework/holdhand.h"
#include "games/framework/window/spokennames.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>
#include <array>

QString MarkCaption(int mark) {
    switch (mark) {
    case MarkDiscard: return QCoreApplication::translate("HoldHand", "Discard");
    case MarkHold: return QCoreApplication::translate("HoldHand", "Hold");
    // Any other mark, MarkOff included, shows "-".
    default: return QStringLiteral("-");
    }
}

void MakeHoldHand(QWidget* window, std::span<TCardPileView*> views, std::span<QPushButton*> holds,
                  bool bordered) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        const int position = static_cast<int>(i);
        // The views and buttons are children of window, so the window owns and deletes them.
        auto* view = new TCardPileView(window);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(position + 1));
        view->SetIsBordered(bordered);
        // Every position starts empty, with a "Discard" button; the real marks arrive later
        // through the window.
        view->SetState(FS_EMPTY);
        views[i] = view;

        auto* hold = new QPushButton(MarkCaption(MarkDiscard), window);
        hold->setObjectName(QStringLiteral("btnHold%1").arg(position + 1));
        hold->setFocusPolicy(Qt::NoFocus);
        hold->resize(HoldButtonSize.Width, HoldButtonSize.Height);
        holds[i] = hold;
    }
}

std::vector<QWidget*> HoldHintTargets(const TMoveAdvice& advice, const THoldHandGame& game,
                                      std::span<TCardPileView* const> views, QWidget* deal) {
    // An advice without a plan is treated as a plan of its single move.
    const std::vector<TMove> plan =
        advice.Plan.empty() ? std::vector<TMove>{advice.Move} : advice.Plan;
    const bool holdsOrDraw = std::all_of(plan.begin(), plan.end(), [](const TMove& move) {
        return move.Kind == TMoveKind::ToggleHold || move.Kind == TMoveKind::Draw;
    });
    // An empty result tells the window to mark the move's own targets.
    if (!holdsOrDraw)
        return {};
    // The simulation works on a copy, so the game's marks stay unchanged.
    std::array<int, HandPositions> marks = game.HoldMarks;
    for (const TMove& move : plan)
        if (move.Kind == TMoveKind::ToggleHold) {
            int& mark = marks.at(static_cast<std::size_t>(move.From));
            // Each ToggleHold flips the mark to Hold unless it is already Hold, and toggling a
            // position twice brings it back. For example, with marks {Discard, Hold, ...} and the
            // plan ToggleHold(0), ToggleHold(1), Draw, only position 0 ends up held: the result is
            // view 0, then Deal.
            mark = mark == MarkHold ? MarkDiscard : MarkHold;
        }
    std::vector<QWidget*> targets;
    // Bounded by both sizes, so a shorter span of views is never overrun.
    for (std::size_t position = 0; position < marks.size() && position < views.size(); ++position)
        if (marks[position] == MarkHold)
            targets.push_back(views[position]);
    // Deal is always the last target, even when no card ends up held.
    targets.push_back(deal);
    return targets;
}

QString SpokenHoldButton(int position, const TCardPile& pile, int mark) {
    const QString card = SpokenTop(pile);
    // QT_TRANSLATE_NOOP only marks the texts for translation; they are translated below in the
    // same "Cards" context. A null state (any other mark) leaves the name alone.
    const char* state = mark == MarkHold      ? QT_TRANSLATE_NOOP("Cards", "held")
                        : mark == MarkDiscard ? QT_TRANSLATE_NOOP("Cards", "to be discarded")
                                              : nullptr;
    // The shown number is position + 1; for example, position 1 gives "Hold card 2: ...".
    const QString name = QCoreApplication::translate("Cards", "Hold card %1: %2")
                             .arg(position + 1)
                             .arg(card);
    return state == nullptr ? name
                            : QCoreApplication::translate("Cards", "%1, %2")
                                  .arg(name, QCoreApplication::translate("Cards", state));
}
