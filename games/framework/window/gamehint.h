// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint of a game window: asks the game's advisor off the window's thread,
// shows the busy cursor when the answer takes a while, and marks what the
// suggested move acts on, the first mark carrying the advice's label, until
// the next change of the game; the label sits where it hides nothing.  Asking changes nothing in the game.
#pragma once

#include "games/advice/moveadvisor.h"
#include "games/framework/gametraits.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QRect;
class QTimer;
class QWidget;
class TGame;
class THintBadge;
class THintMark;
class THintRunner;

class TGameHint : public QObject {
    Q_OBJECT
public:
    // What the marks of a move lie over, the first one carrying the label.
    using TTargets = std::function<std::vector<QWidget*>(const TMoveAdvice&)>;

    // table: the window the marks and the busy cursor belong to.
    TGameHint(QWidget* table, const TGameTraits& game, TTargets targets);
    ~TGameHint() override;

    bool Available() const { return game_.MakeAdvisor != nullptr; }
    // Starts the search for the game's position as its player knows it
    // (clearing a hint shown); done runs when advice is shown, or with
    // nothing when there is none.
    void Ask(const TGame& game, std::function<void(const std::optional<TMoveAdvice>&)> done);
    // Cancels a search and takes the marks away.
    void Clear();
    // The marks follow what they lie over (after a layout).
    void Place();

    const std::optional<TMoveAdvice>& Shown() const { return shown_; }
    bool Busy() const;
    const std::vector<THintMark*>& Marks() const { return marks_; }
    const THintBadge& Badge() const { return *badge_; }

private:
    void Show(const TMoveAdvice& advice);
    // marked: what the marks lie over, in the table's frame, first first.
    void PlaceBadge(const std::vector<QRect>& marked);
    // How much of the table's views, buttons and panels the badge would
    // hide there (the marks and the background aside), in pixels.
    int Covered(const QRect& where) const;

    QWidget* table_;
    TGameTraits game_;
    TTargets targets_;
    THintRunner* runner_;
    QTimer* busyTimer_;
    std::optional<TMoveAdvice> shown_;
    std::vector<QWidget*> shownOver_;
    std::vector<THintMark*> marks_;
    THintBadge* badge_;
};
