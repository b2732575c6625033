// SPDX-License-Identifier: GPL-3.0-or-later
// The one way into a game from its table.  Every press, click and drag of
// the mouse (lift, drag over, drop, give up), every key of the keyboard's
// mark, every press by a screen reader and every menu entry naming a move
// ends here as one of the game's listed moves, or as nothing.  It knows the
// rules only through their list of moves and the drops they take, and the
// window only through its table map.
//
// A click on a target makes the first listed move there (TTableMap::
// TargetsOf), a drag the move its drop makes; a press lifts a card where a
// listed drag starts, with the card-up sound, by mouse and keys alike; a
// press on the empty deck deals again where the game's family says so.
#pragma once

#include "games/framework/move.h"

#include <QObject>
#include <QPointer>

class QPixmap;
class QWidget;
class TCardPileView;
class TGame;
class TKeyCursor;
class TTableMap;

class TTableInput : public QObject {
    Q_OBJECT
public:
    // window: the game window, whose background refuses every drop.
    TTableInput(QWidget* window, const TTableMap& map);
    ~TTableInput() override;

    // The game the moves are made in; input before it is ignored.
    void SetGame(TGame* game);
    // Takes the input of a widget on the table: a card view's presses,
    // clicks and drags, a button's clicks, a label's clicks.
    void Take(QWidget* widget);
    // Every target of the map becomes one a screen reader can press.
    void MarkReaderTargets();

    // What a click on the target does, by keys or a screen reader: the
    // first listed move there (carrying aside), or a new deal on the empty
    // deck.  Whether anything happened.
    bool Activate(QWidget* target);
    // A move named by a menu entry or a key of the game.
    bool Make(const TMove& move);

    // The keyboard's mark over the table.
    TKeyCursor& Keys() const { return *keys_; }

signals:
    // A press asks for a new hand (the empty deck).
    void DealRequested();
    // A card is lifted, by the mouse or the keys.
    void Lifting();
    // Enter or a reader's press is about to make this move at the target.
    void MovingAt(QWidget* target, const TMove& move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TWhen { AtPress, AtClick, Any };

    void TakeView(TCardPileView* view);
    // The first listed move made at target at that moment (no carrying).
    bool MakeFirstAt(QWidget* target, TWhen when);
    bool DeckDealsHere(const QWidget* target) const;
    // A left press on a view: a move made at the press, else whether the
    // card hit may be lifted.
    bool Press(TCardPileView* view, Qt::MouseButton button);
    // Lifts the top card of target where a listed drag starts there, with
    // the card-up sound.
    bool Lift(QWidget* target);
    QPixmap LiftedPicture(QWidget* target) const;
    void DragOver(QWidget* sender, TCardPileView* source, int state, bool& accept);
    void Drop(QWidget* from, QWidget* to);

    QWidget* window_;
    const TTableMap& map_;
    TGame* game_ = nullptr;
    TKeyCursor* keys_;
    // Where the card carried by the mouse goes if it is let go now.
    QPointer<QWidget> dropTarget_;
};
