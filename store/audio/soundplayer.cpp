// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/audio/soundplayer.h"

#include "store/audio/soundworker.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The QPointer becomes null if the player is deleted along with the application, so a later Play
// does not use a freed object.
QPointer<TSoundPlayer> player;
}

TSoundPlayer::TSoundPlayer(QObject* parent) : QObject(parent), worker_(new TSoundWorker) {
    thread_.setObjectName(QStringLiteral("Sound"));
    worker_->moveToThread(&thread_);
    // The worker's stream must be closed on the thread that opened it.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

TSoundPlayer::~TSoundPlayer() {
    thread_.quit();
    thread_.wait();
}

void TSoundPlayer::Play(TSoundClip clip) {
    if (!player) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        // The player is made on first use, with the application as its parent; with no
        // application, nothing plays.
        player = new TSoundPlayer(application);
    }
    TSoundWorker* worker = player->worker_;
    QMetaObject::invokeMethod(
        worker, [worker, clip] { worker->Play(clip); }, Qt::QueuedConnection);
}

void TSoundPlayer::Flush() {
    if (player)
        QMetaObject::invokeMethod(
            player->worker_, [] {}, Qt::BlockingQueuedConnection);
}
