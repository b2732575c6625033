// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokersquares/window/squareshinter.h"

TSquaresHinter::TSquaresHinter(QObject* parent) : QObject(parent) {}

TSquaresHinter::~TSquaresHinter() {
    Cancel();
}

void TSquaresHinter::Cancel() {
    // Raising the generation makes any result that an earlier search already queued fail its check
    // and be dropped.
    ++generation_;
    busy_ = false;
    if (worker_.joinable()) {
        cancel_->store(true);
        // The stop flag is set first so that the join waits only for the search to notice it.
        worker_.join(); // within one play-out round
    }
}

void TSquaresHinter::Start(const TSquaresPosition& position, int scoreSystem, int milliseconds,
                           std::function<void(const TCellAdvice&)> done) {
    Cancel();
    // Each search gets its own flag, which the worker keeps through its captured shared pointer.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = generation_;
    busy_ = true;
    worker_ = std::thread([this, position, scoreSystem, milliseconds, generation, cancel = cancel_,
                           done = std::move(done)] {
        TAdviceLimits limits;
        limits.Milliseconds = milliseconds;
        // The seed is the generation plus one, so successive searches differ. The first search,
        // generation 1, gets seed 2.
        limits.Seed = static_cast<std::uint64_t>(generation) + 1;
        limits.Cancel = cancel.get();
        TAdvice advice;
        try {
            advice = AdviseMove(position, scoreSystem, limits);
        } catch (const std::exception&) {
            // An exception from the advisor leaves the advice empty, and the worker then returns
            // without calling done.
            advice.Cells.clear(); // a position without advice: no hint
        }
        if (advice.Cancelled || advice.Cells.empty())
            return;
        const TCellAdvice best = advice.Cells.front();
        // Back on the window's thread; dropped if this object is gone.
        QMetaObject::invokeMethod(
            this,
            [this, generation, best, done] {
                // A Cancel or a new Start after this result was queued has changed generation_, so
                // the stale result is ignored and busy_ keeps the state that the newer call set.
                if (generation != generation_)
                    return;
                busy_ = false;
                done(best);
            },
            Qt::QueuedConnection);
    });
}
