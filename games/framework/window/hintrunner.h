// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a game's move advisor for its window on a worker thread, so the window
// never waits for it.  A new request or Cancel stops the search in progress;
// its answer, if it still arrives, is dropped.  A search still running after
// WallLimit is stopped and counts as no advice.
#pragma once

#include "games/advice/scratchgame.h"
#include "games/framework/gametraits.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class THintRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds WallLimit{1000};

    explicit THintRunner(QObject* parent = nullptr);
    // Cancels and waits for the worker.
    ~THintRunner() override;

    // Starts a search for request with a new advisor of makeAdvisor on a
    // scratch game of makeRules; done runs on this object's thread with the
    // advice (nothing: the advisor had none, or ran out of time), unless the
    // search is cancelled or replaced first.
    void Start(TRulesMaker makeRules, TAdvisorMaker makeAdvisor, const TAdviceRequest& request,
               std::function<void(const std::optional<TMoveAdvice>&)> done);
    void Cancel();
    bool Busy() const { return busy_; }

private:
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    QTimer wallTimer_;
    int generation_ = 0;
    bool busy_ = false;
};
