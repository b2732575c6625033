// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gamehint.h"

#include "games/framework/window/hintmark.h"
#include "games/framework/window/hintrunner.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
// A search that takes longer shows the busy cursor.
constexpr int BusyCursorAfterMs = 100;
} // namespace

TGameHint::TGameHint(QWidget* table, const TGameTraits& game, TTargets targets)
    : QObject(table), table_(table), game_(game), targets_(std::move(targets)),
      runner_(new THintRunner(this)), busyTimer_(new QTimer(this)),
      badge_(new THintBadge(table)) {
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(BusyCursorAfterMs);
    connect(busyTimer_, &QTimer::timeout, this, [this] { table_->setCursor(Qt::BusyCursor); });
}

TGameHint::~TGameHint() = default;

bool TGameHint::Busy() const {
    return runner_->Busy();
}

void TGameHint::Ask(const TGame& game,
                    std::function<void(const std::optional<TMoveAdvice>&)> done) {
    Clear();
    if (!Available())
        return;
    busyTimer_->start();
    runner_->Start(game_.MakeRules, game_.MakeAdvisor, RequestFor(game),
                   [this, done = std::move(done)](const std::optional<TMoveAdvice>& advice) {
                       busyTimer_->stop();
                       table_->unsetCursor();
                       if (advice)
                           Show(*advice);
                       if (done)
                           done(advice);
                   });
}

void TGameHint::Clear() {
    runner_->Cancel();
    busyTimer_->stop();
    table_->unsetCursor();
    if (!shown_)
        return;
    shown_.reset();
    shownOver_.clear();
    Place();
}

void TGameHint::Show(const TMoveAdvice& advice) {
    shown_ = advice;
    shownOver_ = targets_(advice);
    while (marks_.size() < shownOver_.size())
        marks_.push_back(new THintMark(table_));
    Place();
}

void TGameHint::Place() {
    std::optional<QRect> first;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        THintMark* mark = marks_[i];
        QWidget* over = i < shownOver_.size() ? shownOver_[i] : nullptr;
        if (over == nullptr || !over->isVisible()) {
            mark->hide();
            continue;
        }
        // The target may sit in a panel: the mark lies in the table's frame.
        const QRect area(over->mapTo(table_, QPoint(0, 0)), over->size());
        if (!first)
            first = area;
        mark->setGeometry(area);
        mark->show();
        mark->raise();
    }
    if (!shown_ || !first) {
        badge_->hide();
        return;
    }
    PlaceBadge(*first);
}

void TGameHint::PlaceBadge(const QRect& first) {
    // Inside the first mark where it fits (a card), else just below it (a
    // label, a button), or above it at the table's foot; never off the table.
    badge_->SetLabel(QString::fromStdString(shown_->Label), first.height());
    const QSize size = badge_->size();
    QRect where(QPoint(0, 0), size);
    if (first.width() >= size.width() + 8 && first.height() >= size.height() + 8) {
        where.moveCenter(first.center());
    } else {
        where.moveTop(first.bottom() + 3);
        where.moveLeft(first.center().x() - size.width() / 2);
        if (where.bottom() > table_->height())
            where.moveBottom(first.top() - 3);
    }
    where.moveLeft(std::clamp(where.left(), 0, std::max(0, table_->width() - size.width())));
    badge_->move(where.topLeft());
    badge_->show();
    badge_->raise();
}
