// SPDX-License-Identifier: GPL-3.0-or-later
// The commands every game window has, in three places: the toolbar of six
// picture buttons on the score panel, the popup menu, and the keys desktop
// programs use for them (Ctrl+Z, F2, Ctrl+Q, Ctrl+I, Ctrl+comma; H for the
// hint).  Each entry runs the window's handler for it.
#pragma once

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

class TGameCommands : public QObject {
    Q_OBJECT
public:
    // What each command does.  An empty Hint: the game has no hint.
    struct THandlers {
        std::function<void()> NewHand, RedealHand, SelectHand, Undo, Statistics, Options, Exit,
            Help, Hint;
    };

    // toolbar: the raised panel the six buttons go in; window: where the
    // keys work and the menu pops up.
    TGameCommands(QWidget* window, QWidget* toolbar, THandlers handlers);

    // Puts the six buttons at these lefts in a toolbar this wide
    // (standard: 8, 54, 99, 145, 190, 236 in 269).
    void PlaceToolbar(const std::array<int, 6>& lefts, int width);
    void SetUndoEnabled(bool enabled);

    QToolButton* btnNewHand() const { return buttons_[0]; }
    QToolButton* btnUndo() const { return buttons_[1]; }
    QToolButton* btnStats() const { return buttons_[2]; }
    QToolButton* btnOptions() const { return buttons_[3]; }
    QToolButton* btnExit() const { return buttons_[4]; }
    QToolButton* btnHelp() const { return buttons_[5]; }
    QWidget* Toolbar() const { return toolbar_; } // Panel2
    QMenu* PopupMenu1() const { return menu_; }
    QAction* mnuUndo() const { return mnuUndo_; }
    QAction* mnuNewHand() const { return mnuNewHand_; }
    QAction* mnuRedealHand() const { return mnuRedealHand_; }
    QAction* mnuSelectHand() const { return mnuSelectHand_; }
    QAction* mnuHint() const { return mnuHint_; } // null without a hint
    QAction* mnuExit() const { return mnuExit_; }

private:
    void BuildToolbar(QWidget* toolbar);
    void BuildPopupMenu();
    void AddCommandKeys();

    QWidget* window_;
    QWidget* toolbar_;
    THandlers handlers_;
    std::array<QToolButton*, 6> buttons_{};
    QMenu* menu_;
    QAction* mnuUndo_ = nullptr;
    QAction* mnuNewHand_ = nullptr;
    QAction* mnuRedealHand_ = nullptr;
    QAction* mnuSelectHand_ = nullptr;
    QAction* mnuHint_ = nullptr;
    QAction* mnuExit_ = nullptr;
};
