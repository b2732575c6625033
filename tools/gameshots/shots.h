// SPDX-License-Identifier: GPL-3.0-or-later
// What the screenshot tools share: the application, the folder and the store
// they write to, the four looks (small and large cards, solid colour and
// wallpaper), placing and showing a window, and saving what it shows.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QApplication;
class QWidget;

struct TLook {
    int CardSize;       // 0 small, 1 large
    int BackgroundType; // 0 solid colour, 1 wallpaper
    bool Small() const { return CardSize == 0; }
    // "small-colour", "large-wallpaper", ...
    QString Name() const;
};

class TShotSession {
public:
    // tool OUTDIR: makes the application, the folder and a store in it.
    TShotSession(int& argc, char** argv, const char* tool);
    ~TShotSession();
    TShotSession(const TShotSession&) = delete;
    TShotSession& operator=(const TShotSession&) = delete;

    // False (after the usage was printed) when no folder was given.
    bool Ready() const { return !folder_.isEmpty(); }
    const QString& Folder() const { return folder_; }
    // Stores each look in turn and calls `shoot` with it.
    void EachLook(const std::function<void(const TLook&)>& shoot) const;

private:
    std::unique_ptr<QApplication> app_;
    QString folder_;
};

// A normal window at (20, 40) with this client size, for the game's section.
void PlaceShotWindow(const char* section, int width, int height);
// Shows the window, waits for it on screen and prints its density and its
// smallest size.
void ShowForShots(QWidget* window);
// Saves the window's picture as `file`, and with `screenToo` the whole screen
// beside it ("-screen.png"), so that drag pictures and menus show.
void SaveShot(QWidget* window, const QString& file, bool screenToo = true);
