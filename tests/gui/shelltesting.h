// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers every window test shares: a store of its own in a temporary
// folder, waiting for a modal window with a deadline, and answers to message
// boxes.
#pragma once

#include "ui/application.h"
#include "store/gamedata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A fresh store file per test, on a 1024 x 768 display at 16 bits.
class TShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SetDisplayInfo({1024, 768, 16, 1});
        SetApplicationTitle(QStringLiteral("Tressalo"));
    }
    void TearDown() override { CloseGameData(); }

    std::filesystem::path StoreFile() const {
        return std::filesystem::path(folder_.path().toStdString()) / "Tressalo.INI";
    }
    QString FolderPath() const { return folder_.path(); }
    void OpenStore() { InitGameData(StoreFile()); }

private:
    QTemporaryDir folder_;
};

// Runs `then` once a modal window of type T is active (polling, so it also
// works from inside another modal loop).  When none shows within the
// deadline the test fails and the modal window in the way is closed, so the
// test ends instead of hanging.
template <typename T> void WhenModal(std::function<void(T*)> then, int deadlineMs = 5000) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, clock, then, deadlineMs] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            then(modal);
        } else if (clock->elapsed() > deadlineMs) {
            poll->deleteLater();
            ADD_FAILURE() << "no modal window of the expected kind showed in time";
            if (QWidget* stray = QApplication::activeModalWidget())
                stray->close();
        }
    });
    poll->start();
}

// Answers the next message box with the button, noting its text.
inline void AnswerMessageBox(QMessageBox::StandardButton answer, QString* text = nullptr) {
    WhenModal<QMessageBox>([answer, text](QMessageBox* box) {
        if (text)
            *text = box->text();
        box->button(answer)->click();
    });
}
