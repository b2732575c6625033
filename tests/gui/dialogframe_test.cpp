// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/selecthand.h"
#include "shell/optionsdialog.h"
#include "shell/sharedforms.h"
#include "shell/shellgamehost.h"
#include "shell/statsdialog.h"
#include "tests/gui/shelltesting.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <functional>

namespace {

// DialogFrame adds nothing to TShellTest; it only names the suite.
class DialogFrame : public TShellTest {};

// Every dialog a game window opens, each the way the window opens it: the
// statistics, Select Hand and options windows, a question and an error.
TEST_F(DialogFrame, EveryDialogHasOnlyACloseBoxAndStandsCentredOverItsOpener) {
    OpenStore();
    TSharedForms forms;
    TShellGameHost host;
    // Each entry pairs a trace name with a call that opens one dialog through the host the way a
    // game window does, so the same checks run on all five.
    struct Dialog {
        const char* name;
        std::function<void(QWidget* opener)> open;
    };
    const Dialog dialogs[] = {
        {"statistics", [&](QWidget* opener) { host.ShowStatistics(opener); }},
        {"select hand", [&](QWidget* opener) { host.SelectHand(opener, 12); }},
        {"options", [&](QWidget* opener) { host.ShowOptions(opener); }},
        {"question", [&](QWidget* opener) { host.Confirm(opener, QStringLiteral("Sure?")); }},
        {"error", [&](QWidget* opener) { host.ReportError(opener, QStringLiteral("Unable")); }},
    };
    // availableGeometry leaves out the parts of the screen the desktop reserves, so a frame inside
    // it is wholly usable.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // In the middle of the screen, and so near its corner that a dialog
    // centred over it would pass the screen's edges.
    const QRect openers[] = {{screen.left() + 100, screen.top() + 80, 500, 400},
                             {screen.right() - 160, screen.bottom() - 120, 150, 110}};
    // The first opener is in open space, so its dialogs must centre on it; the second opener's
    // centre lies about 85 pixels from the right edge and 65 from the bottom, so a centred dialog
    // would spill off and only the on-screen check applies.
    for (const QRect& place : openers) {
        QWidget opener;
        opener.setGeometry(place);
        opener.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
        for (const Dialog& dialog : dialogs) {
            SCOPED_TRACE(dialog.name);
            bool seen = false;
            // The handler is set before open is called: it checks the dialog while it is shown,
            // then rejects it so that the open call can return.
            WhenModal<QDialog>([&](QDialog* shown) {
                seen = true;
                const Qt::WindowFlags flags = shown->windowFlags();
                // CustomizeWindowHint makes the title bar show only the buttons whose hints are
                // set, so together with the checks below it leaves the close box alone.
                EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
                EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
                EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
                EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
                EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
                const QRect frame = shown->frameGeometry();
                EXPECT_TRUE(screen.contains(frame)) << frame.x() << ", " << frame.y();
                // The expected place is the dialog's frame size centred on the opener's frame.
                QRect centred(QPoint(0, 0), frame.size());
                centred.moveCenter(opener.frameGeometry().center());
                // Centring is demanded only when that place fits the screen. The one-pixel
                // allowance covers QRect centres, which halve odd widths and heights by integer
                // division.
                if (screen.contains(centred)) {
                    EXPECT_LE(std::abs(frame.center().x() - centred.center().x()), 1);
                    EXPECT_LE(std::abs(frame.center().y() - centred.center().y()), 1);
                }
                shown->reject();
            });
            dialog.open(&opener);
            // seen stays false if the host showed no modal QDialog.
            EXPECT_TRUE(seen);
        }
    }
}

} // namespace
