// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/views/dragsession.h"

#include "cards/views/cardpileview.h"
#include "cards/views/dragimage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <unordered_map>

// The session in progress; the constructor sets it, and the destructor clears it only while it
// still names that session, so an older session going away cannot clear a newer one.
TDragSession* TDragSession::current = nullptr;
// Set to the press point by the constructor and on every MoveTo, even one that stays inside the
// start distance of a delayed drag.
QPoint TDragSession::cursorPos;

namespace {

struct TTargetInfo {
    TDragOverEvent handler;
    bool showsImage = false;
};

// Registered widgets; an entry goes away with its widget.
std::unordered_map<const QWidget*, TTargetInfo>& Registry() {
    static std::unordered_map<const QWidget*, TTargetInfo> registry;
    return registry;
}

// The first call for a widget creates its entry and connects its destroyed signal; later calls
// find the entry, so the connection is made once per widget.
TTargetInfo& InfoFor(QWidget* widget) {
    auto& registry = Registry();
    auto found = registry.find(widget);
    if (found != registry.end())
        return found->second;
    QObject::connect(widget, &QObject::destroyed, [widget] { Registry().erase(widget); });
    return registry[widget];
}

// A pile view's handler is its own OnDragOver; other widgets use the registry.
TDragOverEvent HandlerOf(QWidget* widget) {
    // A pile view always answers through OnDragOver, even when that is empty (refusing the drop);
    // a registry handler set for a view is never used.
    if (auto* view = qobject_cast<TCardPileView*>(widget))
        return view->OnDragOver;
    auto found = Registry().find(widget);
    return found == Registry().end() ? TDragOverEvent() : found->second.handler;
}

} // namespace

void TDragSession::SetDragOverHandler(QWidget* widget, TDragOverEvent handler) {
    InfoFor(widget).handler = std::move(handler);
}

void TDragSession::SetShowsDragImage(QWidget* widget, bool shows) {
    InfoFor(widget).showsImage = shows;
}

bool TDragSession::ShowsDragImage(const QWidget* widget) {
    auto found = Registry().find(widget);
    return found != Registry().end() && found->second.showsImage;
}

// Edges count as outside: for r at (10, 10) sized 20 by 20, x = 10 and x = 30 are outside and x =
// 29 is inside, although QRect::right() is 29.
bool TDragSession::StrictlyInside(const QRect& r, QPoint p) {
    return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
           p.y() < r.top() + r.height();
}

TDragSession::TDragSession(TCardPileView* source, const QPixmap& image, QPoint hotSpot,
                           QPoint pressScreenPos, bool delayed, std::function<void()> cancel)
    : source_(source), image_(new TDragImage(image)), hotSpot_(hotSpot), pressPos_(pressScreenPos),
      started_(!delayed), cancel_(std::move(cancel)) {
    current = this;
    cursorPos = pressScreenPos;
    // Application-wide, so an Escape pressed in any widget and the close of the source's window
    // reach eventFilter.
    qApp->installEventFilter(this);
}

TDragSession::~TDragSession() {
    qApp->removeEventFilter(this);
    if (cursorSet_)
        QApplication::restoreOverrideCursor();
    // image_ is already null if the window it was put in destroyed it; deleting null does nothing.
    delete image_.data();
    if (current == this)
        current = nullptr;
}

const TDragImage* TDragSession::Image() const {
    return image_.data();
}

QWidget* TDragSession::ControlAt(QPoint screenPos) const {
    QWidget* window = nullptr;
    QWidget* own = source_ ? source_->window() : nullptr;
    // The source's window is tried first, so it wins over any other window overlapping it at this
    // point.
    if (own && own->isVisible() && own->geometry().contains(screenPos)) {
        window = own;
    } else {
        const QWidget* modal = QApplication::activeModalWidget();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top->windowFlags().testFlag(Qt::WindowTransparentForInput) ||
                (modal && top != modal) || !top->geometry().contains(screenPos))
                continue;
            window = top;
            break;
        }
    }
    if (!window)
        return nullptr;
    // childAt passes over the floating picture, which is transparent for mouse events, and finds
    // the control beneath it.
    QWidget* child = window->childAt(window->mapFromGlobal(screenPos));
    QWidget* control = child ? child : window;
    // A disabled control takes no part: its container answers for it.
    while (control != window && !control->isEnabled())
        control = control->parentWidget();
    return control;
}

bool TDragSession::SendDragOver(QWidget* target, QPoint screenPos, TDragState state) {
    const TDragOverEvent handler = HandlerOf(target);
    if (!handler)
        return false;
    // A handler that leaves accept alone takes the drop.
    bool accept = true;
    const QPoint local = target->mapFromGlobal(screenPos);
    handler(target, source_, local.x(), local.y(), state, accept);
    return accept;
}

void TDragSession::MoveTo(QPoint screenPos) {
    if (finished_)
        return;
    cursorPos = screenPos;
    if (!started_) {
        // Manhattan distance from the press: pressed at (100, 100) with a start distance of 10, a
        // move to (104, 105) gives 9 and does nothing, while (105, 105) gives 10 and starts the
        // drag for good.
        if ((screenPos - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return;
        started_ = true;
    }
    QWidget* under = ControlAt(screenPos);
    // Entering a new control sends leave to the old one, whose answer is ignored, then enter to
    // the new one, which sets accepted_.
    if (under != current_) {
        if (current_)
            SendDragOver(current_, screenPos, dsDragLeave);
        current_ = under;
        accepted_ = current_ && SendDragOver(current_, screenPos, dsDragEnter);
    } else {
        accepted_ = current_ && SendDragOver(current_, screenPos, dsDragMove);
    }
    ShowFeedback(screenPos);
}

TDragSession::TDrop TDragSession::Drop(QPoint screenPos) {
    if (finished_)
        return {};
    // A last move to the release point, made before finished_ is set so it runs, lets a delayed
    // drag cross its start distance on release and makes the target match where the button came
    // up.
    if (!started_ || screenPos != cursorPos)
        MoveTo(screenPos);
    finished_ = true;
    if (image_)
        image_->hide();
    TDrop drop;
    // A delayed drag released within its start distance, or one over no control, drops nowhere.
    if (!started_ || !current_)
        return drop;
    // The control under the pointer hears that the drag leaves it; its answer
    // says whether it took the drop.
    QPointer<QWidget> target = current_;
    if (SendDragOver(target, screenPos, dsDragLeave) && target) {
        drop.Target = target;
        drop.Position = target->mapFromGlobal(screenPos);
    }
    return drop;
}

void TDragSession::Abandon() {
    if (finished_)
        return;
    finished_ = true;
    if (image_)
        image_->hide();
    // Sent at the last seen position; the answer is ignored, since nothing is dropped.
    if (started_ && current_)
        SendDragOver(current_, cursorPos, dsDragLeave);
}

void TDragSession::ShowFeedback(QPoint screenPos) {
    // The picture's top-left goes to screenPos minus the hot spot, keeping that point of the cards
    // under the pointer.
    if (image_ && current_ && ShowsDragImage(current_))
        image_->ShowOver(current_->window(), screenPos - hotSpot_);
    else if (image_)
        image_->hide();
    const QCursor cursor(accepted_ ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    // The override cursor is pushed once and changed after that, so the destructor's single
    // restore balances it.
    if (cursorSet_) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        cursorSet_ = true;
    }
}

bool TDragSession::eventFilter(QObject* watched, QEvent* event) {
    if (finished_)
        return false;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // Closing the source's window ends the drag first, so the window's own
    // close handling finds the cards back in their pile.
    const bool closing = event->type() == QEvent::Close && source_ && watched == source_->window();
    if (!escape && !closing)
        return false;
    // The cancel ends this session: nothing of it may be touched afterwards.
    const std::function<void()> cancel = cancel_;
    cancel();
    // Escape is consumed; a Close passes on, so the window still closes after the drag has ended.
    return escape;
}
