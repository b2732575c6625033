// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shellgamehost.h"

#include "ui/application.h"
#include "ui/dialogframe.h"
#include "ui/helpviewer.h"
#include "store/gamedata.h"
#include "shell/catalogue.h"
#include "shell/optionsdialog.h"
#include "shell/replay.h"
#include "resources/programresources.h"
#include "games/framework/window/selecthand.h"
#include "shell/sharedforms.h"
#include "store/sound/sound.h"
#include "shell/statsdialog.h"
#include "shell/wallpaper.h"
#include "ui/windowplacement.h"

namespace {

// The one host object, installed by ConnectGameWindows; being file-static it lives for the whole
// program.
TShellGameHost host;

} // namespace

void TShellGameHost::PlaySound(GameSound sound) {
    PlaySoundClip(sound);
}

bool TShellGameHost::ShowOptions(QWidget* gameWindow) {
    TOptionsDialogForm* options = SharedOptionsDialog();
    if (options == nullptr)
        return false;
    ExecOver(*options, gameWindow);
    // The answer is the options window's OptionsAppearanceChanged flag, read after ExecOver
    // returns; with no shared options window the answer is false.
    return OptionsAppearanceChanged;
}

void TShellGameHost::ShowStatistics(QWidget* gameWindow) {
    if (TStatsDialogForm* stats = SharedStatsDialog())
        ExecOver(*stats, gameWindow);
    // A deal chosen in the history is played by the launcher once this game
    // window has closed (after its question about a hand in play); a window
    // the player keeps open drops the choice.
    if (ReplayRequested() && (gameWindow == nullptr || !gameWindow->close()))
        TakeReplayRequest();
}

void TShellGameHost::ShowHelp(QWidget*, int topic) {
    ShowHelpTopic(topic);
}

const QPixmap* TShellGameHost::Wallpaper() {
    // Made the first time a window needs it, at the screen's size.
    if (!WallpaperBitmap) {
        const TDisplayInfo& display = GetDisplayInfo();
        // The bitmap is sized in screen pixels from the display info and scaled by ScreenScale,
        // then painted with the stored colour and tile; later calls return the same bitmap.
        CreateWallpaperBitmap(QSize(display.Width, display.Height), ScreenScale(nullptr));
        ::RebuildWallpaper();
    }
    return WallpaperBitmap;
}

void TShellGameHost::RebuildWallpaper() {
    ::RebuildWallpaper();
}

QIcon TShellGameHost::ToolbarIcon(ToolbarButton button) {
    switch (button) {
    case ToolbarButton::NewHand: return LoadProgramIcon(QStringLiteral("TB_NEWHAND"));
    case ToolbarButton::Undo: return LoadProgramIcon(QStringLiteral("TB_UNDO"));
    case ToolbarButton::Stats: return LoadProgramIcon(QStringLiteral("TB_STATS"));
    case ToolbarButton::Options: return LoadProgramIcon(QStringLiteral("TB_OPTIONS"));
    case ToolbarButton::Exit: return LoadProgramIcon(QStringLiteral("TB_EXIT"));
    // Any other button gets the TB_HELP icon.
    default: return LoadProgramIcon(QStringLiteral("TB_HELP"));
    }
}

QIcon TShellGameHost::TableButtonIcon(TableButton button) {
    // Every button other than Deal gets the cash-in picture.
    return LoadProgramIcon(button == TableButton::Deal ? QStringLiteral("BTN_DEAL")
                                                       : QStringLiteral("BTN_CASHIN"));
}

int TShellGameHost::SelectHand(QWidget* gameWindow, int currentHand) {
    if (TSelectHandForm* shared = SharedSelectHandDialog()) {
        // The hook is set again on each call because every game window shares this one dialog; it
        // opens the dialog's own help topic.
        shared->HelpRequested = [this, shared] {
            ShowHelp(shared, TSelectHandForm::HelpContext);
        };
        return SelectHandNumber(*shared, currentHand, gameWindow);
    }
    // Without a live TSharedForms, the base host's own hand selection answers.
    return TGameHost::SelectHand(gameWindow, currentHand);
}

void ConnectGameWindows() {
    // Games are registered with the store first; only then does the file's single host become the
    // one the game windows call.
    RegisterGamesWithStore();
    SetGameHost(&host);
}
