// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/tableinput.h"

#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"
#include "games/framework/gamebase.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/tablemap.h"
#include "ui/keycursor.h"
#include "ui/readertargets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

// The key cursor calls back into the same Activate, Lift and Drop methods the mouse uses, so
// keyboard and mouse play follow one set of rules. Both this object and the key cursor are
// children of the window.
TTableInput::TTableInput(QWidget* window, const TTableMap& map)
    : QObject(window), window_(window), map_(map) {
    TKeyCursor::TTable table;
    table.Targets = [this] { return map_.ActionTargets(); };
    table.Activate = [this](QWidget* target) { Activate(target); };
    table.Lift = [this](QWidget* target) { return Lift(target); };
    table.LiftedPicture = [this](QWidget* target) { return LiftedPicture(target); };
    table.Drop = [this](QWidget* from, QWidget* to) { Drop(from, to); };
    keys_ = new TKeyCursor(window, std::move(table));
    // A screen reader follows the mark as it follows the focus.
    connect(keys_, &TKeyCursor::Moved, this, [](QWidget* target) {
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
    // Over the window's background every drop is refused and the target
    // named so far forgotten.
    TDragSession::SetShowsDragImage(window, true);
    // The handler is installed on the window itself.
    TDragSession::SetDragOverHandler(
        window, [this](QWidget*, TCardPileView*, int, int, TDragState, bool& accept) {
            accept = false;
            dropTarget_ = nullptr;
        });
}

TTableInput::~TTableInput() = default;

void TTableInput::SetGame(TGame* game) {
    game_ = game;
}

// Pile views get mouse and drag callbacks, and buttons make a click-time move when clicked. Any
// other widget gets this object's event filter, which treats a left-button release inside it as a
// click.
void TTableInput::Take(QWidget* widget) {
    if (auto* view = qobject_cast<TCardPileView*>(widget))
        TakeView(view);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { MakeFirstAt(button, TWhen::AtClick); });
    else
        widget->installEventFilter(this);
}

void TTableInput::TakeView(TCardPileView* view) {
    view->OnMouseDown = [this](TCardPileView* sender, Qt::MouseButton button,
                               Qt::KeyboardModifiers, int, int) { return Press(sender, button); };
    view->OnClick = [this](TCardPileView* sender) { MakeFirstAt(sender, TWhen::AtClick); };
    view->OnEndDrag = [this](TCardPileView* sender, QWidget*, int, int) {
        // std::exchange clears dropTarget_ before Drop runs, so a target named during one drag is
        // never reused by the next. When no target was named, Drop gets nullptr and does nothing.
        Drop(sender, std::exchange(dropTarget_, nullptr));
    };
    view->OnCancelDrag = [this](TCardPileView*) { dropTarget_ = nullptr; };
    // Only a place takes a drop; over the deck the target named so far
    // stands.
    if (map_.PileOf(view) >= 0)
        view->OnDragOver = [this](QWidget* sender, TCardPileView* source, int, int,
                                  TDragState state, bool& accept) {
            DragOver(sender, source, state, accept);
        };
}

void TTableInput::MarkReaderTargets() {
    TReaderTarget reading;
    // A target reads as marked only while the key cursor is shown and stands on that target.
    reading.Marked = [this](const QWidget* target) {
        return keys_->Shown() && keys_->Current() == target;
    };
    reading.Press = [this](QWidget* target) { Activate(target); };
    for (QWidget* target : map_.ActionTargets())
        MarkAsReaderTarget(target, reading);
}

bool TTableInput::MakeFirstAt(QWidget* target, TWhen when) {
    if (game_ == nullptr || target == nullptr)
        return false;
    // Legal moves are tried in the game's order, and the first move that fits wins. A matching
    // move ends the search even when MakeMove then returns false.
    for (const TMove& move : game_->LegalMoves()) {
        if (move.Kind == TMoveKind::Drag)
            continue; // a carrying, not a click
        // AtPress takes only moves the map makes at press, and AtClick only the others. Any
        // accepts both kinds.
        if ((when == TWhen::AtPress && !map_.MadeAtPress(move)) ||
            (when == TWhen::AtClick && map_.MadeAtPress(move)))
            continue;
        const std::vector<QWidget*> targets = map_.TargetsOf(move);
        if (std::find(targets.begin(), targets.end(), target) == targets.end())
            continue;
        // Only keyboard or reader activation through Activate uses Any, and only that path
        // announces the move before it is made.
        if (when == TWhen::Any)
            emit MovingAt(target, move);
        return game_->MakeMove(move);
    }
    return false;
}

bool TTableInput::DeckDealsHere(const QWidget* target) const {
    const auto* view = qobject_cast<const TCardPileView*>(target);
    // Deals only when the view is the deck's, the deck is empty, and the map says an empty deck
    // deals.
    return view != nullptr && map_.PileOf(view) == DeckPileNumber &&
           view->Pile.Cards.empty() && map_.EmptyDeckDeals();
}

bool TTableInput::Activate(QWidget* target) {
    // A move on the target takes precedence; dealing is the fallback for the empty deck.
    if (MakeFirstAt(target, TWhen::Any))
        return true;
    if (!DeckDealsHere(target))
        return false;
    emit DealRequested();
    return true;
}

bool TTableInput::Make(const TMove& move) {
    return game_ != nullptr && game_->MakeMove(move);
}

// The return value tells the view whether to start a drag. Every path except a successful Lift
// returns false.
bool TTableInput::Press(TCardPileView* view, Qt::MouseButton button) {
    if (game_ == nullptr)
        return false;
    // Any button on the empty deck deals again; nothing is lifted.
    if (DeckDealsHere(view)) {
        emit DealRequested();
        return false;
    }
    if (button != Qt::LeftButton)
        return false;
    if (MakeFirstAt(view, TWhen::AtPress))
        return false; // a placement lifts nothing
    const TCard* hit = view->SelectedCard;
    // A drag starts only when the pressed card is the pile's top card and Lift allows it.
    return hit != nullptr && hit == view->Pile.CardAt(TCardPile::TopIndex) && Lift(view);
}

bool TTableInput::Lift(QWidget* target) {
    const auto* view = qobject_cast<const TCardPileView*>(target);
    if (game_ == nullptr || view == nullptr || view->Pile.Cards.empty())
        return false;
    const int pile = map_.PileOf(view);
    // The pile must be known to the map and the game must allow lifting from it. Lifting emits
    // Lifting and plays the card-up sound.
    if (pile == NoPile || !game_->LiftsFrom(pile))
        return false;
    emit Lifting();
    GameHost().PlaySound(GameSound::CardUp);
    return true;
}

QPixmap TTableInput::LiftedPicture(QWidget* target) const {
    // Returns an empty pixmap when the target is not a pile view or its pile is empty.
    QPixmap picture;
    const auto* view = qobject_cast<const TCardPileView*>(target);
    if (const TCard* card = view != nullptr ? view->Pile.CardAt(TCardPile::TopIndex) : nullptr)
        TCardImages::GetCardBitmap(*card, picture);
    return picture;
}

void TTableInput::DragOver(QWidget* sender, TCardPileView* source, int state, bool& accept) {
    const int from = map_.PileOf(source);
    const int to = map_.PileOf(sender);
    // A drop is accepted only on a place, which has a non-negative number. The game must allow it,
    // or the card must go back onto its own place when the map allows that. Dropping back on the
    // same place changes nothing, because Drop ignores from == to.
    accept = game_ != nullptr && to >= 0 &&
             ((from == to && map_.OwnPlaceTakesBack()) || game_->AcceptsDrop(from, to));
    dropTarget_ = accept ? sender : nullptr;
    // Leaving a place for somewhere outside the window gives the drop up;
    // inside, the place named stands.
    if (state == dsDragLeave &&
        !TDragSession::StrictlyInside(window_->frameGeometry(), TDragSession::CursorPos())) {
        dropTarget_ = nullptr;
        accept = false;
    }
}

void TTableInput::Drop(QWidget* from, QWidget* to) {
    if (game_ == nullptr || from == nullptr || to == nullptr || from == to)
        return;
    const int source = map_.PileOf(from);
    const int target = map_.PileOf(to);
    // The source may be the deck as long as it has a pile number, but the target must be a place.
    // A source and target the game has no move for leave the table as it was.
    if (source == NoPile || target < 0)
        return;
    if (const std::optional<TMove> move = game_->DropMove(source, target))
        game_->MakeMove(*move);
}

bool TTableInput::eventFilter(QObject* watched, QEvent* event) {
    // A label's click: the left button let go over the label it went down
    // on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The watched object is a widget, since Take is the only place this filter is installed.
        auto* label = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            // The release is consumed even when no move matches the label.
            MakeFirstAt(label, TWhen::AtClick);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
