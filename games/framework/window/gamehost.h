// SPDX-License-Identifier: GPL-3.0-or-later
// What the game windows need from the rest of the program: the sounds, the
// options and statistics windows, help, the shared wallpaper and the toolbar
// pictures.  The launcher installs its own host with
// SetGameHost; until then a plain stand-in serves (silent, no options or
// statistics window, a drawn wallpaper and drawn toolbar pictures).
#pragma once

#include "games/framework/gameoutside.h"

#include <QIcon>
#include <QPixmap>

#include <memory>

class QString;
class QWidget;

enum class ToolbarButton { NewHand, Undo, Stats, Options, Exit, Help };
// The large picture buttons on the table of the draw games.
enum class TableButton { Deal, CashIn };

class TGameHost {
public:
    virtual ~TGameHost() = default;

    virtual void PlaySound(GameSound sound);
    // A question with the buttons Yes and No, modal over parent; true only
    // for Yes.  Window tests answer it here instead of through a message box.
    virtual bool Confirm(QWidget* parent, const QString& question);
    // A store write was refused: its text ("Unable to write to ...") in a
    // message box; play goes on.
    virtual void ReportError(QWidget* parent, const QString& message);
    // The options window, modal; returns OptionsAppearanceChanged.
    virtual bool ShowOptions(QWidget* parent);
    // The statistics window, modal.
    virtual void ShowStatistics(QWidget* parent);
    // The help viewer at a topic number.
    virtual void ShowHelp(QWidget* parent, int topic);
    // The Select Hand dialog, modal over the game window, on the current
    // hand number; the chosen number, or -1 when cancelled.  The stand-in
    // makes a dialog for each question; the program keeps one for the run.
    virtual int SelectHand(QWidget* gameWindow, int currentHand);
    // The screen-sized table picture (WallpaperBitmap) and its rebuild from
    // the store (RebuildWallpaper).
    virtual const QPixmap* Wallpaper();
    virtual void RebuildWallpaper();
    // A toolbar picture; Undo, Options and Help also have a disabled picture.
    virtual QIcon ToolbarIcon(ToolbarButton button);
    // The 32 x 32 picture of a table button, with its greyed form.
    virtual QIcon TableButtonIcon(TableButton button);

protected:
    // The stand-in's own wallpaper, let go before the application ends.
    std::unique_ptr<QPixmap> wallpaper_;
};

// The host in force; SetGameHost(nullptr) goes back to the stand-in.  The
// host is not owned and must outlive the game windows.
TGameHost& GameHost();
void SetGameHost(TGameHost* host);
