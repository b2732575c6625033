// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/hintrunner.h"

#include <exception>

THintRunner::THintRunner(QObject* parent) : QObject(parent) {
    wallTimer_.setSingleShot(true);
    wallTimer_.setInterval(WallLimit);
    // Out of time: the advisor is told to stop; its empty answer ends the
    // search.
    connect(&wallTimer_, &QTimer::timeout, this, [this] {
        if (cancel_)
            cancel_->store(true);
    });
}

THintRunner::~THintRunner() {
    Cancel();
}

void THintRunner::Cancel() {
    ++generation_;
    busy_ = false;
    wallTimer_.stop();
    if (worker_.joinable()) {
        cancel_->store(true);
        worker_.join(); // advisors look at the flag in their inner loops
    }
}

void THintRunner::Start(TRulesMaker makeRules, TAdvisorMaker makeAdvisor,
                        const TAdviceRequest& request,
                        std::function<void(const std::optional<TMoveAdvice>&)> done) {
    Cancel();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = generation_;
    busy_ = true;
    wallTimer_.start();
    worker_ = std::thread([this, makeRules, makeAdvisor, request, generation, cancel = cancel_,
                           done = std::move(done)] {
        std::optional<TMoveAdvice> advice;
        try {
            const std::unique_ptr<TMoveAdvisor> advisor = makeAdvisor();
            advice = AskAdvisor(*advisor, makeRules, request, *cancel);
        } catch (const std::exception&) {
            advice.reset(); // a position without advice: no hint
        }
        if (cancel->load())
            advice.reset();
        // Back on the window's thread; Cancel (and so the destructor) waits
        // for this thread, so the object is still there.
        QMetaObject::invokeMethod(
            this,
            [this, generation, advice, done] {
                if (generation != generation_)
                    return;
                busy_ = false;
                wallTimer_.stop();
                done(advice);
            },
            Qt::QueuedConnection);
    });
}
