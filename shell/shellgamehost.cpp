#include "shellgamehost.h"

#include "application.h"
#include "gamedata.h"
#include "gameregistry.h"
#include "gamewindows.h"
#include "optionsdialog.h"
#include "programresources.h"
#include "selecthand.h"
#include "sharedforms.h"
#include "soundport.h"
#include "statsdialog.h"
#include "wallpaper.h"
#include "windowplacement.h"

namespace {

TShellGameHost host;

} // namespace

void TShellGameHost::PlaySound(GameSound sound) {
    SoundPort::Play(sound);
}

bool TShellGameHost::ShowOptions(QWidget*) {
    TOptionsDialogForm* options = SharedOptionsDialog();
    if (options == nullptr)
        return false;
    options->exec();
    return OptionsAppearanceChanged;
}

void TShellGameHost::ShowStatistics(QWidget*) {
    if (TStatsDialogForm* stats = SharedStatsDialog())
        stats->exec();
}

void TShellGameHost::ShowHelp(QWidget*, int topic) {
    ShowHelpTopic(topic);
}

const QPixmap* TShellGameHost::Wallpaper() {
    // Made the first time a window needs it, at the screen's size.
    if (!WallpaperBitmap) {
        const TDisplayInfo& display = GetDisplayInfo();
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
    default: return LoadProgramIcon(QStringLiteral("TB_HELP"));
    }
}

QIcon TShellGameHost::TableButtonIcon(TableButton button) {
    return LoadProgramIcon(button == TableButton::Deal ? QStringLiteral("BTN_DEAL")
                                                       : QStringLiteral("BTN_CASHIN"));
}

void ConnectGameWindows() {
    SetGameHost(&host);
    for (int game = 0; game < GameCount; ++game)
        RegisterGameWindow(game, [](int g, QWidget* launcher) { OpenGameWindow(g, launcher); });
    SelectHandFormCreator = [] {
        CreateSelectHandForm(nullptr);
        return std::unique_ptr<QWidget>(SelectHandForm);
    };
}
