// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: a QApplication, headless unless told
// otherwise, around GoogleTest.
#include "shell/catalogue.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The store keeps statistics for the catalogue's games, as in the program.
    RegisterGamesWithStore();
    return RUN_ALL_TESTS();
}
