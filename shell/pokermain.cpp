// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pokermain.h"

#include "cards/views/cardimages.h"
#include "resources/programresources.h"
#include "shell/aboutbox.h"
#include "shell/catalogue.h"
#include "shell/fittedtextlabel.h"
#include "shell/gamewindows.h"
#include "shell/historywindow.h"
#include "shell/optionsdialog.h"
#include "shell/replay.h"
#include "shell/sharedforms.h"
#include "shell/statsdialog.h"
#include "shell/wallpaper.h"
#include "store/gamedata.h"
#include "store/history/history.h"
#include "store/sound/sound.h"
#include "ui/application.h"
#include "ui/colorvalue.h"
#include "ui/dialogframe.h"
#include "ui/helpviewer.h"
#include "ui/windowplacement.h"
#include "games/framework/window/gameform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

// Set by the constructor and cleared by the destructor, but only while it still points at the
// window being destroyed.
TPokerMainForm* PokerMainForm = nullptr;

namespace {

// The title and panel sizes are used both to build the widgets and by FormResize to centre them in
// the client.
constexpr int TitleWidth = 490;
constexpr int TitleHeight = 93;
constexpr int PanelWidth = 497;
constexpr int PanelHeight = 205;

// Creates a child label with a fixed place and alignment; the parent widget owns it, so callers
// keep only the pointer.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

// Light text on the dark grey field, as the statistics are shown.
QLabel* NumberLabel(QWidget* parent, const char* name, const QString& text, int top) {
    // All three figures share the column at x 424, 57 wide; only the top differs (148, 164 and 180
    // below, level with their captions).
    QLabel* label = MakeLabel(parent, name, text, QRect(424, top, 57, 13), Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ColorFromValue(ColorGrayText));
    palette.setColor(QPalette::WindowText, ColorFromValue(ColorButtonFace));
    label->setPalette(palette);
    return label;
}

// A flat tool button with a 16 by 16 icon and its caption beside it, placed at a fixed rectangle.
QToolButton* SpeedButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& picture, QRect place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setIcon(LoadProgramIcon(picture));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setGeometry(place);
    return button;
}

// The cast truncates toward zero with no rounding, so an average of 12.9 shows as "12".
QString WholeNumber(float value) {
    return QString::number(static_cast<long long>(value));
}

// The placement is kept only when some of it can be seen on a screen.
bool OnSomeScreen(const QRect& bounds) {
    // Any overlap with a screen's available area counts, however small.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(bounds))
            return true;
    return false;
}

} // namespace

// The automatic fill paints the palette's Window colour, set by SetWindowColor, before paintEvent
// runs.
TLauncherClient::TLauncherClient(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Client"));
    setAutoFillBackground(true);
}

// With no OnPaint hooked, only the automatic background fill shows.
void TLauncherClient::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (OnPaint)
        OnPaint(canvas);
}

void TLauncherClient::resizeEvent(QResizeEvent*) {
    if (OnResize)
        OnResize();
}

// The menu and client widgets must exist before FormCreate fills the list and reads the store, so
// the order of these calls matters.
TPokerMainForm::TPokerMainForm(const std::filesystem::path& storeFile, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("PokerMainForm"));
    PokerMainForm = this;
    SetLauncherWindow(this);
    BuildMenu();
    BuildClient();
    resize(540, 407);
    FormCreate(storeFile);
}

// After a close, FormClose has already freed the wallpaper; otherwise it is freed here.
TPokerMainForm::~TPokerMainForm() {
    if (!closed_)
        FreeWallpaperBitmap();
    if (PokerMainForm == this)
        PokerMainForm = nullptr;
}

void TPokerMainForm::BuildMenu() {
    Game1 = menuBar()->addMenu(tr("&Game"));
    // Each action calls its handler through a lambda, so tests can call the same handlers
    // directly.
    mnuOptions = Game1->addAction(tr("&Options..."), this, [this] { mnuOptionsClick(); });
    mnuStatistics = Game1->addAction(tr("Statistics..."), this, [this] { mnuStatisticsClick(); });
    mnuHistory = Game1->addAction(tr("History..."), this, [this] { mnuHistoryClick(); });
    Game1->addSeparator();
    Exit1 = Game1->addAction(tr("E&xit"), this, [this] { Exit1Click(); });
    Exit1->setShortcut(QKeySequence(Qt::Key_F10));

    Help1 = menuBar()->addMenu(tr("&Help"));
    Contents1 = Help1->addAction(tr("&Contents"), this, [this] { Contents1Click(); });
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    mnuVisitBrenvikOnTheWeb = Help1->addAction(tr("Visit Brenvik On The Web"), this,
                                               [this] { mnuVisitBrenvikOnTheWebClick(); });
    Help1->addSeparator();
    About1 = Help1->addAction(tr("&About..."), this, [this] { About1Click(); });
    // The shortcuts work while the menus are closed, too.
    addAction(Exit1);
    addAction(Contents1);
}

void TPokerMainForm::BuildClient() {
    Client = new TLauncherClient(this);
    setCentralWidget(Client);
    Client->OnPaint = [this](QPainter& canvas) { FormPaint(canvas); };
    Client->OnResize = [this] { FormResize(); };

    Bevel1 = new QFrame(Client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 0, Client->width(), 2);

    imgTitleBrenvik = new QLabel(Client);
    imgTitleBrenvik->setObjectName(QStringLiteral("imgTitleBrenvik"));
    imgTitleBrenvik->setPixmap(QPixmap::fromImage(TitlePicture()));
    imgTitleBrenvik->setGeometry(8, 8, TitleWidth, TitleHeight);
    imgTitleBrenvik->setAlignment(Qt::AlignCenter);
    imgTitleBrenvik->setAccessibleName(tr("Tressalo: seven poker solitaires"));

    PanelGameSelect = new QFrame(Client);
    PanelGameSelect->setObjectName(QStringLiteral("PanelGameSelect"));
    PanelGameSelect->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelGameSelect->setAutoFillBackground(true);
    QPalette face = PanelGameSelect->palette();
    face.setColor(QPalette::Window, ColorFromValue(ColorButtonFace));
    PanelGameSelect->setPalette(face);
    PanelGameSelect->setGeometry(10, 113, PanelWidth, PanelHeight);

    lstGames = new QListWidget(PanelGameSelect);
    lstGames->setObjectName(QStringLiteral("lstGames"));
    lstGames->setGeometry(12, 12, 113, 181);
    lstGames->setAccessibleName(tr("Games"));
    // currentRowChanged also fires on keyboard and programmatic changes, so the details follow
    // every row change; FormCreate blocks it while it fills the list.
    connect(lstGames, &QListWidget::currentRowChanged, this, [this] { lstGamesClick(); });
    connect(lstGames, &QListWidget::itemDoubleClicked, this, [this] { btnPlayClick(); });

    imgScreenShot = new QLabel(PanelGameSelect);
    imgScreenShot->setObjectName(QStringLiteral("imgScreenShot"));
    imgScreenShot->setGeometry(136, 12, 187, 143);
    imgScreenShot->setAlignment(Qt::AlignCenter);

    btnPlay = SpeedButton(PanelGameSelect, "btnPlay", tr("Play"), QStringLiteral("BTN_PLAY"),
                          QRect(156, 164, 65, 29));
    connect(btnPlay, &QToolButton::clicked, this, [this] { btnPlayClick(); });
    btnRules = SpeedButton(PanelGameSelect, "btnRules", tr("Rules"), QStringLiteral("BTN_RULES"),
                           QRect(236, 164, 65, 29));
    connect(btnRules, &QToolButton::clicked, this, [this] { btnRulesClick(); });

    lblGameName = MakeLabel(PanelGameSelect, "lblGameName", QString(), QRect(332, 8, 157, 17),
                            Qt::AlignCenter);
    // pixelSize is not positive when the font is sized in points, so whichever unit is in use is
    // scaled by a quarter: 12 px becomes 15 px in integers, 8 pt becomes 10 pt.
    QFont larger = lblGameName->font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() * 5 / 4);
    else
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
    larger.setBold(true);
    lblGameName->setFont(larger);

    Bevel2 = new QFrame(PanelGameSelect);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);
    Bevel2->setGeometry(332, 28, 153, 2);

    // The description box keeps its size; with a wide font the text is set
    // slightly smaller so that all of it shows.
    lblGameDescription = new TFittedTextLabel(PanelGameSelect);
    lblGameDescription->setObjectName(QStringLiteral("lblGameDescription"));
    lblGameDescription->setGeometry(332, 36, 153, 93);

    // The captions end at x 417, right aligned just left of the figure column at 424.
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Label11 =
        MakeLabel(PanelGameSelect, "Label11", tr("Games Played:"), QRect(335, 148, 82, 13), right);
    lblHand0 = MakeLabel(PanelGameSelect, "lblHand0", tr("Average Score:"), QRect(335, 164, 82, 13),
                         right);
    lblScore0 =
        MakeLabel(PanelGameSelect, "lblScore0", tr("Best Score:"), QRect(335, 180, 82, 13), right);
    lblNumGames = NumberLabel(PanelGameSelect, "lblNumGames", QStringLiteral("0"), 148);
    lblAvgScore = NumberLabel(PanelGameSelect, "lblAvgScore", QStringLiteral("-"), 164);
    lblBestScore = NumberLabel(PanelGameSelect, "lblBestScore", QStringLiteral("0"), 180);
}

// At 96 dpi the result is 540 wide plus two frame widths by 407 high; any other density gets 628
// by 444. A frame width of 4 at 96 dpi gives 548 by 407. Only the width includes the frame.
QSize TPokerMainForm::MinimumTrackingSize(int dotsPerInch, int frameWidth) {
    if (dotsPerInch == 96)
        return QSize(540 + 2 * frameWidth, 407);
    return QSize(628 + 2 * frameWidth, 444);
}

void TPokerMainForm::FormCreate(const std::filesystem::path& storeFile) {
    // Lowers the title from the y of 8 set in BuildClient; FormResize places it again whenever the
    // client is resized.
    imgTitleBrenvik->move(8, 20);
    SetApplicationTitle(QStringLiteral("Tressalo"));
    const QIcon icon = ProgramIcon();
    QApplication::setWindowIcon(icon);
    setWindowIcon(icon);
    // The store is opened inside RunReportingErrors, as the placement is saved in FormClose.
    RunReportingErrors([&] { InitGameData(storeFile); });
    LoadSoundSettings();
    SetApplicationHelpFile(DefaultHelpFilePath());
    {
        // The blocker stops clear and addItem from running lstGamesClick on a half-filled list; it
        // is called once by hand after the block, for row 0.
        const QSignalBlocker quiet(lstGames);
        lstGames->clear();
        for (int g = 0; g < GameCount(); ++g)
            lstGames->addItem(QString::fromStdString(GameInfo(g).Name()));
        lstGames->setCurrentRow(0);
    }
    lstGamesClick();
    // Set last, once the style's frame width and the layout density of this window can be read.
    setMinimumSize(MinimumTrackingSize(LayoutDotsPerInch(this),
                                       style()->pixelMetric(QStyle::PM_DefaultFrameWidth)));
}

// FormShow runs only when the window goes from hidden to shown, and before the base class shows
// it, so the placement and colour are in place when it appears.
void TPokerMainForm::setVisible(bool visible) {
    if (visible && !isVisible())
        FormShow();
    QMainWindow::setVisible(visible);
}

void TPokerMainForm::FormShow() {
    // 540 by 407 is the size used when no placement is stored, matching the size set in the
    // constructor.
    const TWindowPlacement placement = LoadPlacementOnScreen("Main", 540, 407, this);
    ApplyWindowPlacement(this, placement);
    // A placement stored on a screen that is no longer there would leave the
    // window out of reach: centre it on the screen instead.
    if (placement.State == 0 && !OnSomeScreen(frameGeometry()) && screen()) {
        const QRect area = screen()->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    // The screen-sized wallpaper picture is made when a game window first
    // needs it; until then the launcher paints its own client from the tile
    // alone.  One made earlier is brought up to date.
    RebuildWallpaper();
    // Background type 0 fills the client with the stored BGColor; any other type uses the button
    // face colour, and FormPaint draws the wallpaper over it.
    if (ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType) == 0)
        SetWindowColor(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor));
    else
        SetWindowColor(ColorButtonFace);
    setWindowTitle(ApplicationTitle());
}

void TPokerMainForm::RebuildWallpaper() {
    // Dropping the cached tile makes the next FormPaint read it again, so a changed tile shows.
    // The global RebuildWallpaper is named with :: so that this member does not call itself.
    wallpaperTile_.reset();
    ::RebuildWallpaper();
}

void TPokerMainForm::SetWindowColor(int colorValue) {
    QPalette palette = Client->palette();
    palette.setColor(QPalette::Window, ColorFromValue(colorValue));
    Client->setPalette(palette);
}

void TPokerMainForm::FormPaint(QPainter& canvas) {
    // With type 0 only the palette fill shows and the bevel line stays visible; with any other
    // type the wallpaper covers the client and the bevel is hidden.
    if (ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType) == 0) {
        Bevel1->setVisible(true);
        return;
    }
    // The screen-sized picture is drawn unscaled from the client's top-left corner.
    if (WallpaperBitmap) {
        canvas.drawPixmap(0, 0, *WallpaperBitmap);
    } else {
        // The same pixels the picture would hold: the tile repeated from the
        // top-left corner over the table colour.
        if (!wallpaperTile_) {
            wallpaperTile_ = QPixmap::fromImage(StoredWallpaperTile());
            // Copied to the screen pixel for pixel, as the picture would be.
            wallpaperTile_->setDevicePixelRatio(ScreenScale(this));
        }
        // The ground goes down first, so a null tile, or any area of the tile it does not cover,
        // shows the table colour.
        canvas.fillRect(Client->rect(), WallpaperGround());
        if (!wallpaperTile_->isNull())
            canvas.drawTiledPixmap(Client->rect(), *wallpaperTile_);
    }
    Bevel1->setVisible(false);
}

void TPokerMainForm::FormResize() {
    // For a client 380 high the gap is (380 - 93 - 205) / 3 = 27: the title sits at y 27 and the
    // panel at 140. For a width of 540 the title's x is 25 and the panel's x is 21.
    const int gap = (Client->height() - TitleHeight - PanelHeight) / 3;
    imgTitleBrenvik->move((Client->width() - TitleWidth) / 2, gap);
    PanelGameSelect->move((Client->width() - PanelWidth) / 2, 113 + gap);
    Bevel1->setGeometry(0, 0, Client->width(), 2);
    Client->update();
}

void TPokerMainForm::ShowGamePicture(int game) {
    // After the first call, each picture is set at once.
    if (firstPictureShown_) {
        imgScreenShot->setPixmap(QPixmap::fromImage(GameMiniature(game)));
        return;
    }
    firstPictureShown_ = true;
    // The zero-delay timer runs after pending events, including the first paint. It reads the row
    // current at that time rather than the argument, so a later selection wins, and a row out of
    // range is skipped.
    QTimer::singleShot(0, this, [this] {
        const int selected = lstGames->currentRow();
        if (selected >= 0 && selected < GameCount())
            imgScreenShot->setPixmap(QPixmap::fromImage(GameMiniature(selected)));
    });
}

void TPokerMainForm::lstGamesClick() {
    // The row is -1 when the list is empty or has no selection; nothing is shown then.
    const int i = lstGames->currentRow();
    if (i < 0 || i >= GameCount())
        return;
    const TGameInfo& game = GameInfo(i);
    ShowGamePicture(i);
    // Descriptions are read into a 200-character buffer.
    lblGameDescription->setText(
        QCoreApplication::translate("Catalogue", game.Description).left(199));
    // The statistics are loaded before GameStats is indexed, so the figures shown belong to this
    // game.
    LoadGameStats(i);
    const TGameStats& stats = GameStats[static_cast<std::size_t>(i)];
    lblGameName->setText(QString::fromStdString(game.Name()));
    lblNumGames->setText(QString::number(stats.Games));
    lblAvgScore->setText(WholeNumber(stats.Average));
    lblBestScore->setText(QString::number(stats.Best));
    // A screen reader hears each figure with its caption, and what the
    // picture shows.
    for (auto [caption, figure] : {std::pair{Label11, lblNumGames}, std::pair{lblHand0, lblAvgScore},
                                   std::pair{lblScore0, lblBestScore}})
        figure->setAccessibleName(caption->text() + QLatin1Char(' ') + figure->text());
    imgScreenShot->setAccessibleName(tr("A game of %1 in play").arg(lblGameName->text()));
}

void TPokerMainForm::btnPlayClick() {
    // The row may be -1; LaunchGame ignores it.
    LaunchGame(lstGames->currentRow());
}

void TPokerMainForm::LaunchGame(int index) {
    if (index < 0 || index >= GameCount())
        return;
    // If the game window does not open, nothing more happens. Otherwise the launcher is shown
    // again, the figures are re-read after play, and any deal requested meanwhile is played.
    if (!OpenGameWindow(index, this))
        return;
    show();
    lstGamesClick();
    PlayRequestedDeal();
}

void TPokerMainForm::PlayRequestedDeal() {
    // Each pass takes the request and clears it, so a deal requested while a replay is played
    // comes next. The loop stops at a game out of range or a window that fails to open; that
    // request is already taken and is dropped.
    while (const std::optional<TReplay> replay = TakeReplayRequest()) {
        if (replay->Game < 0 || replay->Game >= GameCount())
            return;
        // Selecting the row also runs lstGamesClick through currentRowChanged.
        lstGames->setCurrentRow(replay->Game);
        TGameForm::SetFirstHand(replay->HandNumber, replay->ScoreSystem);
        const bool opened = OpenGameWindow(replay->Game, this);
        // The chosen hand applies only to this one window. It is reset to NewRandomHand even when
        // opening fails, so a later Play deals afresh.
        TGameForm::SetFirstHand(NewRandomHand);
        if (!opened)
            return;
        show();
        lstGamesClick();
    }
}

void TPokerMainForm::btnRulesClick() {
    const int row = lstGames->currentRow();
    if (row >= 0 && row < GameCount())
        ShowHelpTopic(GameInfo(row).Traits.HelpTopic);
}

void TPokerMainForm::mnuOptionsClick() {
    // With no dialog, the wallpaper and colour are still refreshed; the client repaints only when
    // OptionsAppearanceChanged is set.
    if (TOptionsDialogForm* options = SharedOptionsDialog())
        ExecOver(*options, this);
    RebuildWallpaper();
    SetWindowColor(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor));
    if (OptionsAppearanceChanged)
        Client->update();
}

void TPokerMainForm::mnuStatisticsClick() {
    if (TStatsDialogForm* stats = SharedStatsDialog())
        ExecOver(*stats, this);
    // The figures are re-read after the dialog closes, and any deal chosen from it is then played.
    lstGamesClick();
    PlayRequestedDeal();
}

void TPokerMainForm::mnuHistoryClick() {
    // The history opens for the selected row, which may be -1.
    ShowHistory(this, lstGames->currentRow());
    PlayRequestedDeal();
}

void TPokerMainForm::Exit1Click() {
    close();
}

void TPokerMainForm::Contents1Click() {
    ShowHelpContents();
}

void TPokerMainForm::mnuVisitBrenvikOnTheWebClick() {
    OpenWebSite(this);
}

void TPokerMainForm::About1Click() {
    TAboutBoxForm about(this);
    ExecOver(about, this);
}

void TPokerMainForm::closeEvent(QCloseEvent* event) {
    // FormClose runs before the event is accepted and Closed is emitted, so the placement is saved
    // and resources are freed before the program ends.
    FormClose();
    event->accept();
    emit Closed();
}

void TPokerMainForm::FormClose() {
    // closed_ keeps a second call, such as a close event after a direct FormClose, from freeing or
    // saving twice; the destructor checks it as well.
    if (closed_)
        return;
    closed_ = true;
    FreeWallpaperBitmap();
    // The placement is read while the window still has its geometry, before anything is shut down.
    const TWindowPlacement placement = WindowPlacementOf(this);
    RunReportingErrors([&] { SaveWindowPlacement("Main", placement); });
    CloseHandHistory();
    CloseGameData();
    TCardImages::FreeCardBitmaps();
    THelpViewerForm::Release();
}
