// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the move advisor for the Poker Squares window on a worker thread, so
// the window never waits for it.  A new request or Cancel stops the search in
// progress; its result, if it still arrives, is dropped.
#pragma once

#include "games/advisor/squaresadvisor.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TSquaresHinter : public QObject {
    Q_OBJECT
public:
    explicit TSquaresHinter(QObject* parent = nullptr);
    // Cancels and waits for the worker.
    ~TSquaresHinter() override;

    // Starts a search; done runs on this object's thread with the best cell,
    // unless the search is cancelled or replaced first.
    void Start(const TSquaresPosition& position, int scoreSystem, int milliseconds,
               std::function<void(const TCellAdvice&)> done);
    void Cancel();
    bool Busy() const { return busy_; }

private:
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    int generation_ = 0;
    bool busy_ = false;
};
