// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"
#include "tools/gameshots/shots.h"

#include "store/gamedata.h"
#include "translations/translations.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

// The name joins the two fields, e.g. CardSize 1 and BackgroundType 0 give "large-colour"; any
// CardSize but 0 reads as "large" and any BackgroundType but 0 as "wallpaper".
QString TLook::Name() const {
    return QStringLiteral("%1-%2").arg(Small() ? "small" : "large",
                                       BackgroundType == 0 ? "colour" : "wallpaper");
}

// The QApplication is made first, so that the translations, widgets and store below all have an
// application; argc is taken by reference because QApplication may take its own options out of it.
TShotSession::TShotSession(int& argc, char** argv, const char* tool)
    : app_(std::make_unique<QApplication>(argc, argv)) {
    // The windows speak the locale's language, as the program's do.
    InstallTranslations(ChooseLanguage(ProcessEnvironment, TranslatedLanguages()));
    // With no folder, folder_ stays empty, so Ready() is false and the destructor leaves the
    // unopened store alone.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", tool);
        return;
    }
    folder_ = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder_);
    RegisterGamesWithStore();
    // A fresh INI in the output folder holds every setting the tools write.
    InitGameData((folder_ + "/Tressalo.INI").toStdString());
}

TShotSession::~TShotSession() {
    if (Ready())
        CloseGameData();
}

void TShotSession::EachLook(const std::function<void(const TLook&)>& shoot) const {
    // Four calls in order: small-colour, small-wallpaper, large-colour, large-wallpaper; both
    // options are stored before shoot runs, so the window it opens finds them.
    for (int cardSize : {0, 1})
        for (int background : {0, 1}) {
            WriteIniInteger("Options", "CardSize", cardSize);
            WriteIniInteger("Options", "BackgroundType", background);
            shoot(TLook{cardSize, background});
        }
}

// Callers run this before the game's form is made, so the window opens with these values.
void PlaceShotWindow(const char* section, int width, int height) {
    WriteIniInteger(section, "State", 0);
    WriteIniInteger(section, "Left", 20);
    WriteIniInteger(section, "Top", 40);
    WriteIniInteger(section, "Width", width);
    WriteIniInteger(section, "Height", height);
}

void ShowForShots(QWidget* window) {
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    // The extra wait lets layout and paint events queued after exposure run before the size is
    // printed or a shot taken.
    QTest::qWait(100);
    std::printf("%d dots per inch, minimum size %d x %d\n", window->logicalDpiY(),
                window->minimumWidth(), window->minimumHeight());
}

void SaveShot(QWidget* window, const QString& file, bool screenToo) {
    window->grab().save(file);
    // The screen is grabbed only when there is a primary screen and screenToo is set;
    // "x-1-dealt.png" becomes "x-1-dealt-screen.png".
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screenToo)
        screen->grabWindow(0).save(QString(file).replace(".png", "-screen.png"));
    std::printf("%s\n", qPrintable(file));
}
