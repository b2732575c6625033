// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keycursor.h"

#include "ui/focusmark.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
// A carried card lies this far up and right of the target, as if lifted.
const QPoint CarriedOffset(8, -10);
} // namespace

// The mark and the carried picture are children of the window, drawn above its contents and freed
// with it. The cursor itself is freed with the window as its QObject parent.
TKeyCursor::TKeyCursor(QWidget* window, TTable table)
    : QObject(window), window_(window), table_(std::move(table)), mark_(new TFocusMark(window)),
      carried_(new QLabel(window)) {
    carried_->setObjectName(QStringLiteral("CarriedCard"));
    carried_->setAttribute(Qt::WA_TransparentForMouseEvents);
    carried_->hide();
    // Keys reach whichever widget of the window has the focus: the cursor
    // sees them first.  A click anywhere in the window hides the mark.
    qApp->installEventFilter(this);
}

TKeyCursor::~TKeyCursor() {
    // The filter is application-wide, so it must be removed, or events would keep reaching a
    // deleted object.
    qApp->removeEventFilter(this);
}

bool TKeyCursor::Shown() const {
    return mark_->isVisible();
}

std::vector<QWidget*> TKeyCursor::VisibleTargets() const {
    // Keeps the window's order of Targets, leaving out null and hidden widgets, so End still
    // reaches the last visible one.
    std::vector<QWidget*> targets;
    for (QWidget* target : table_.Targets())
        if (target != nullptr && target->isVisible())
            targets.push_back(target);
    return targets;
}

QRect TKeyCursor::AreaOf(const QWidget* target) const {
    // The area is given in window coordinates, the frame in which the mark, a child of the window,
    // is placed.
    return {target->mapTo(window_, QPoint(0, 0)), target->size()};
}

// The target whose top-left corner has the smallest x + y, with ties going to the earlier one. For
// example, a corner at (10,50), with a sum of 60, beats one at (40,30), with a sum of 70.
QWidget* TKeyCursor::Home(const std::vector<QWidget*>& targets) const {
    QWidget* best = nullptr;
    int bestDistance = std::numeric_limits<int>::max();
    for (QWidget* target : targets) {
        const QPoint corner = AreaOf(target).topLeft();
        const int distance = corner.x() + corner.y();
        if (distance < bestDistance) {
            best = target;
            bestDistance = distance;
        }
    }
    return best;
}

QWidget* TKeyCursor::Nearest(const std::vector<QWidget*>& targets, const QWidget* origin,
                             int dx, int dy) const {
    const QPoint from = AreaOf(origin).center();
    QWidget* best = nullptr;
    long long bestScore = std::numeric_limits<long long>::max();
    for (QWidget* target : targets) {
        if (target == origin)
            continue;
        const QPoint to = AreaOf(target).center() - from;
        // along is the distance in the key's direction and across is the distance to the side. For
        // Right (1,0), an offset of (100,30) scores 100 + 60 = 160, which beats (60,-80), scoring
        // 60 + 160 = 220.
        const int along = to.x() * dx + to.y() * dy;
        const int across = std::abs(to.x() * dy) + std::abs(to.y() * dx);
        // Targets level with the origin or behind it are never chosen.
        if (along <= 0)
            continue;
        // Straight on first: a step aside counts twice a step ahead.
        const long long score = along + 2LL * across;
        if (score < bestScore) {
            best = target;
            bestScore = score;
        }
    }
    return best;
}

QWidget* TKeyCursor::Neighbour(QWidget* from, int key) const {
    const std::vector<QWidget*> targets = VisibleTargets();
    // With nothing visible, the cursor stays where it is.
    if (targets.empty())
        return from;
    QWidget* to = nullptr;
    switch (key) {
    case Qt::Key_Left: to = Nearest(targets, from, -1, 0); break;
    case Qt::Key_Right: to = Nearest(targets, from, 1, 0); break;
    case Qt::Key_Up: to = Nearest(targets, from, 0, -1); break;
    case Qt::Key_Down: to = Nearest(targets, from, 0, 1); break;
    case Qt::Key_Home: to = Home(targets); break;
    // End follows the window's order, not the geometry.
    case Qt::Key_End: to = targets.back(); break;
    default: break;
    }
    return to != nullptr ? to : from;
}

void TKeyCursor::MoveTo(QWidget* target) {
    if (target == nullptr)
        return;
    current_ = target;
    Show();
    // Moved is emitted only for a real target; a null one changes nothing.
    emit Moved(target);
}

void TKeyCursor::Place() {
    // A hidden mark stays hidden until the next key.
    if (mark_->isVisible())
        Show();
}

void TKeyCursor::Show() {
    // When the target has gone or is hidden, the cursor falls back to the top-left target.
    if (current_ == nullptr || !current_->isVisible()) {
        const std::vector<QWidget*> targets = VisibleTargets();
        current_ = Home(targets);
    }
    if (current_ == nullptr) {
        // With no target left, Hide also drops any lifted card.
        Hide();
        return;
    }
    const QRect area = AreaOf(current_);
    mark_->Surround(area);
    mark_->SetCarrying(lifted_ != nullptr);
    if (lifted_ != nullptr) {
        carried_->move(area.topLeft() + CarriedOffset);
        carried_->show();
        carried_->raise();
    }
}

void TKeyCursor::Hide() {
    lifted_ = nullptr;
    carried_->hide();
    mark_->hide();
}

void TKeyCursor::Carry() {
    lifted_ = current_;
    const QPixmap picture = table_.LiftedPicture(current_);
    carried_->setPixmap(picture);
    // Sized in device-independent pixels, so that a high-DPI picture is not shown at twice its
    // size.
    carried_->resize(picture.deviceIndependentSize().toSize());
    Place();
    emit Moved(current_);
}

void TKeyCursor::PutDown() {
    QWidget* from = lifted_;
    QWidget* to = current_;
    // Cleared before Drop, so that whatever Drop sets off sees no card being carried.
    lifted_ = nullptr;
    carried_->hide();
    table_.Drop(from, to);
    Place();
}

bool TKeyCursor::Key(const QKeyEvent& event) {
    const int key = event.key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                       key == Qt::Key_Down;
    const bool acts = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Keys with Ctrl, Alt or Meta pass on, so shortcuts still work; Shift is not checked.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key == Qt::Key_Escape) {
        // Escape without a card is left to the window, for example to close it.
        if (lifted_ == nullptr)
            return false;
        lifted_ = nullptr;
        carried_->hide();
        Place();
        emit Moved(current_);
        return true;
    }
    if (!arrow && !acts && key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    const std::vector<QWidget*> targets = VisibleTargets();
    // With nothing to act on, the key is not consumed.
    if (targets.empty())
        return false;
    // The first key shows where the keys will act.
    if (!mark_->isVisible() || current_ == nullptr || !current_->isVisible()) {
        MoveTo(current_ != nullptr && current_->isVisible() ? current_.data() : Home(targets));
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: MoveTo(Neighbour(current_, key)); break;
    case Qt::Key_Space:
        if (lifted_ != nullptr)
            PutDown();
        else if (table_.Lift(current_))
            Carry();
        else
            table_.Activate(current_);
        break;
    default: // Enter
        if (lifted_ != nullptr)
            PutDown();
        else
            table_.Activate(current_);
        break;
    }
    // The target may have moved or gone after the action.
    Place();
    return true;
}

bool TKeyCursor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return false;
    // Non-widget objects, and widgets of other windows, are ignored.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_)
        return false;
    if (type == QEvent::MouseButtonPress) {
        if (Shown())
            Hide();
        // The click hides the mark but still goes through to its widget.
        return false;
    }
    // Returning true consumes the key, so the focused widget does not see it.
    return Key(static_cast<const QKeyEvent&>(*event));
}
