// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gamehint.h"

#include "games/framework/window/hintmark.h"
#include "games/framework/window/hintrunner.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// A search that takes longer shows the busy cursor.
constexpr int BusyCursorAfterMs = 100;
} // namespace

TGameHint::TGameHint(QWidget* table, const TGameTraits& game, TTargets targets)
    : QObject(table), table_(table), game_(game), targets_(std::move(targets)),
      runner_(new THintRunner(this)), busyTimer_(new QTimer(this)) {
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
    for (std::size_t i = 0; i < marks_.size(); ++i)
        marks_[i]->SetLabel(i == 0 ? QString::fromStdString(advice.Label) : QString());
    Place();
}

void TGameHint::Place() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        THintMark* mark = marks_[i];
        QWidget* over = i < shownOver_.size() ? shownOver_[i] : nullptr;
        if (over == nullptr || !over->isVisible()) {
            mark->hide();
            continue;
        }
        // The target may sit in a panel: the mark lies in the table's frame.
        const QRect area(over->mapTo(table_, QPoint(0, 0)), over->size());
        mark->setGeometry(area);
        mark->show();
        mark->raise();
    }
}
