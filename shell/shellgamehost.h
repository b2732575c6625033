// SPDX-License-Identifier: GPL-3.0-or-later
// Connects the game windows to the program: their sounds, the options and
// statistics windows, help, the shared Select Hand dialog, the shared
// wallpaper and the toolbar pictures come from the shell.
#pragma once

#include "games/framework/window/gamehost.h"

class TShellGameHost : public TGameHost {
public:
    void PlaySound(GameSound sound) override;
    bool ShowOptions(QWidget* parent) override;
    void ShowStatistics(QWidget* parent) override;
    void ShowHelp(QWidget* parent, int topic) override;
    const QPixmap* Wallpaper() override;
    void RebuildWallpaper() override;
    QIcon ToolbarIcon(ToolbarButton button) override;
    QIcon TableButtonIcon(TableButton button) override;
    int SelectHand(QWidget* gameWindow, int currentHand) override;
};

// Tells the store the catalogue's games and installs the shell's host for the
// game windows.  The program calls it once, before the launcher is created.
void ConnectGameWindows();
