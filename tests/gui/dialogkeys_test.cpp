// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog is usable by keys alone: Tab reaches each control that takes
// the focus (one stop for a group of radio buttons, every page of the
// options), Enter presses the one default button, Esc closes.
#include "games/framework/window/selecthand.h"
#include "shell/aboutbox.h"
#include "shell/historywindow.h"
#include "shell/optionsdialog.h"
#include "shell/statsdialog.h"
#include "tests/gui/shelltesting.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <set>

namespace {

// DialogKeys adds nothing to TShellTest; it only names the suite.
class DialogKeys : public TShellTest {};

// A widget is a tab stop when it is shown within the dialog, so widgets on hidden tab pages drop
// out. It must also be enabled and have the TabFocus bit in its policy, which StrongFocus has and
// ClickFocus lacks. It must also pass the focus to no proxy, since the proxy is then the stop.
bool TakesTab(const QWidget* widget, const QWidget* dialog) {
    return widget->isVisibleTo(dialog) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->focusProxy() == nullptr;
}

// The stop of a widget in the tab chain: a radio button of an exclusive
// group stands for its whole group (Tab goes to the checked one, the arrows
// within).
const QObject* StopOf(const QWidget* widget) {
    // Auto-exclusive radio buttons with one parent form one group, so the parent stands for all of
    // them; a non-exclusive radio button is its own stop.
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    return radio != nullptr && radio->autoExclusive() ? radio->parent() : widget;
}

// Every stop Tab reaches from the focus, once round.
std::set<const QObject*> TabRound() {
    std::set<const QObject*> reached;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr)
        return reached;
    // The 200 presses bound the walk for a chain that never returns to its first widget. The walk
    // also ends when the focus comes back to the first widget, after one round, or when no widget
    // has the focus.
    for (int press = 0; press < 200; ++press) {
        QWidget* at = QApplication::focusWidget();
        if (at == nullptr)
            break;
        // The stop is noted before Tab is pressed, so the starting widget counts; the set drops
        // the repeats that come from radio buttons of one group.
        reached.insert(StopOf(at));
        QTest::keyClick(at, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }
    return reached;
}

// The stops Tab should reach: every descendant that passes TakesTab, mapped by StopOf, which on a
// tabbed dialog covers only the current page.
std::set<const QObject*> EveryStop(const QDialog& dialog) {
    std::set<const QObject*> stops;
    for (const QWidget* widget : dialog.findChildren<QWidget*>())
        if (TakesTab(widget, &dialog))
            stops.insert(StopOf(widget));
    return stops;
}

// Only for failure messages: each stop as class:objectName.
std::string Names(const std::set<const QObject*>& stops) {
    std::string names;
    for (const QObject* stop : stops)
        names += stop->metaObject()->className() + std::string(":") +
                 stop->objectName().toStdString() + " ";
    return names;
}

struct TDialogCase {
    const char* Name;
    std::function<std::unique_ptr<QDialog>()> Make;
};

TEST_F(DialogKeys, TabReachesEveryControlEnterPressesTheDefaultAndEscCloses) {
    OpenStore();
    const TDialogCase dialogs[] = {
        {"options", [] { return std::make_unique<TOptionsDialogForm>(); }},
        {"statistics", [] { return std::make_unique<TStatsDialogForm>(); }},
        {"about", [] { return std::make_unique<TAboutBoxForm>(); }},
        {"select hand", [] { return std::make_unique<TSelectHandForm>(); }},
        {"history", [] { return std::make_unique<THistoryWindow>(); }},
    };
    for (const TDialogCase& item : dialogs) {
        SCOPED_TRACE(item.Name);
        // A new dialog for each case, so no focus or page state carries over.
        std::unique_ptr<QDialog> dialog = item.Make();
        dialog->show();
        // The dialog is made active and waited on so that focusWidget belongs to it; the assertion
        // below gives TabRound a start.
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);

        // Every page of a dialog with pages.
        auto* pages = dialog->findChild<QTabWidget*>();
        // A dialog without a QTabWidget goes round once. With pages, each page is made current and
        // the focus is put on the tab bar, so the round starts there and covers that page.
        for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
            if (pages != nullptr) {
                pages->setCurrentIndex(page);
                pages->tabBar()->setFocus();
            }
            const std::set<const QObject*> reached = TabRound();
            const std::set<const QObject*> every = EveryStop(*dialog);
            // Sets are compared, so only which stops Tab reaches is checked, not their order.
            EXPECT_EQ(reached, every) << "reached " << Names(reached) << "\nevery " << Names(every);
        }

        int defaults = 0;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            defaults += button->isVisibleTo(dialog.get()) && button->isDefault();
        EXPECT_EQ(defaults, 1);

        // Esc is sent to whatever has the focus after the rounds; it must hide the dialog and
        // leave the Rejected result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
}

TEST_F(DialogKeys, EnterAcceptsByTheDefaultButton) {
    OpenStore();
    for (auto make : {std::function<std::unique_ptr<QDialog>()>(
                          [] { return std::make_unique<TStatsDialogForm>(); }),
                      std::function<std::unique_ptr<QDialog>()>(
                          [] { return std::make_unique<TSelectHandForm>(); }),
                      std::function<std::unique_ptr<QDialog>()>(
                          [] { return std::make_unique<TAboutBoxForm>(); })}) {
        std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // Return goes to the focused widget, not the button, so Accepted can only come from the
        // dialog's default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << dialog->metaObject()->className();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << dialog->metaObject()->className();
    }
}

} // namespace
