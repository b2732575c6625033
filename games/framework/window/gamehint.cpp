// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gamehint.h"

#include "games/framework/window/hintmark.h"
#include "games/framework/window/hintrunner.h"
#include "ui/logictexts.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
// A search that takes longer shows the busy cursor.
constexpr int BusyCursorAfterMs = 100;
} // namespace

// The runner and the timer are children of this object and the badge a child of the table, so Qt
// deletes them with their parents; the marks are made later, in Show, also on the table.
TGameHint::TGameHint(QWidget* table, const TGameTraits& game, TTargets targets)
    : QObject(table), table_(table), game_(game), targets_(std::move(targets)),
      runner_(new THintRunner(this)), busyTimer_(new QTimer(this)),
      badge_(new THintBadge(table)) {
    // Single shot: the busy cursor appears only when a search outlasts BusyCursorAfterMs, since
    // both the answer and Clear stop the timer first.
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
    // A new question first cancels any running search and takes the old marks away; without an
    // advisor it returns here and done is never called.
    Clear();
    if (!Available())
        return;
    busyTimer_->start();
    runner_->Start(game_.MakeRules, game_.MakeAdvisor, RequestFor(game),
                   [this, done = std::move(done)](const std::optional<TMoveAdvice>& advice) {
                       // The timer and cursor are reset whether or not advice came, and Show runs
                       // before done, so done already sees Shown() set.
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
    // The cursor and timer are reset on every call; only a shown hint needs Place, which, with
    // shownOver_ now empty, hides every mark and the badge.
    if (!shown_)
        return;
    shown_.reset();
    shownOver_.clear();
    Place();
}

void TGameHint::Show(const TMoveAdvice& advice) {
    shown_ = advice;
    shownOver_ = targets_(advice);
    // Marks are only added, never deleted: after a hint over three widgets, one over two leaves
    // the third mark hidden by Place.
    while (marks_.size() < shownOver_.size())
        marks_.push_back(new THintMark(table_));
    Place();
}

void TGameHint::Place() {
    std::vector<QRect> marked;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        THintMark* mark = marks_[i];
        QWidget* over = i < shownOver_.size() ? shownOver_[i] : nullptr;
        // A null or hidden target gets no mark and plays no part in placing the badge.
        if (over == nullptr || !over->isVisible()) {
            mark->hide();
            continue;
        }
        // The target may sit in a panel: the mark lies in the table's frame.
        const QRect area(over->mapTo(table_, QPoint(0, 0)), over->size());
        marked.push_back(area);
        mark->setGeometry(area);
        mark->show();
        mark->raise();
    }
    if (!shown_ || marked.empty()) {
        badge_->hide();
        return;
    }
    PlaceBadge(marked);
}

int TGameHint::Covered(const QRect& where) const {
    int covered = 0;
    // The table's own children: a panel counts once, not with each of its
    // labels.
    for (const QWidget* child : table_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child == badge_ ||
            std::find(marks_.begin(), marks_.end(), child) != marks_.end())
            continue;
        const QRect area = child->geometry();
        // What lies under the whole table is background.
        if (area.contains(table_->rect()))
            continue;
        const QRect common = area.intersected(where);
        covered += common.width() * common.height();
    }
    return covered;
}

void TGameHint::PlaceBadge(const std::vector<QRect>& marked) {
    // Inside a mark where it fits (a card), else just below or above one:
    // wherever it covers least of the rest of the table, the first mark
    // first; never off the table.
    // The advisors' labels: "expected total 1732", "best 212".
    [[maybe_unused]] static const char* const labels[] = {
        QT_TRANSLATE_NOOP("Games", "expected total %1"), QT_TRANSLATE_NOOP("Games", "best %1")};
    badge_->SetLabel(LogicNumberText("Games", shown_->Label), marked.front().height());
    const QSize size = badge_->size();
    // If the badge is wider than the table, widest is 0 and the clamp puts it at x = 0.
    const int widest = std::max(0, table_->width() - size.width());
    auto at = [&](int centreX, int top) {
        return QRect(QPoint(std::clamp(centreX - size.width() / 2, 0, widest), top), size);
    };
    std::vector<QRect> candidates;
    for (const QRect& mark : marked) {
        // For example, a 50 x 20 badge fits inside a 71 x 96 card (71 >= 58, 96 >= 28), giving one
        // centred candidate; a smaller mark gives two, 3 px below and 3 px above it.
        if (mark.width() >= size.width() + 8 && mark.height() >= size.height() + 8) {
            candidates.push_back(at(mark.center().x(), mark.center().y() - size.height() / 2));
            continue;
        }
        candidates.push_back(at(mark.center().x(), mark.bottom() + 3));
        candidates.push_back(at(mark.center().x(), mark.top() - 3 - size.height()));
    }
    std::optional<QRect> chosen;
    int least = 0;
    for (const QRect& where : candidates) {
        if (where.top() < 0 || where.bottom() >= table_->height())
            continue;
        const int covered = Covered(where);
        // Strict less-than keeps the earlier candidate on a tie, so the first mark wins; if every
        // candidate leaves the table vertically, the first one is used anyway.
        if (!chosen || covered < least) {
            chosen = where;
            least = covered;
        }
    }
    if (!chosen)
        chosen = candidates.front();
    badge_->move(chosen->topLeft());
    badge_->show();
    badge_->raise();
}
