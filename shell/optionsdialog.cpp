// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/optionsdialog.h"

#include "ui/application.h"
#include "ui/dialogframe.h"
#include "ui/helpviewer.h"
#include "cards/cardpile.h"
#include "cards/views/cardpileview.h"
#include "ui/colorvalue.h"
#include "ui/picturefile.h"
#include "store/gamedata.h"
#include "resources/programresources.h"
#include "store/sound/sound.h"
#include "shell/wallpaper.h"
#include "ui/focusmark.h"

#include <QCheckBox>
#include <algorithm>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

// Set by each background and card-size handler and by Edit and Browse; cleared when the window is
// shown and on Cancel. The scoring and sound controls never set it.
bool OptionsAppearanceChanged = false;
TOptionsDialogForm* OptionsDialogForm = nullptr;

namespace {

// The preview pictures and switches, top to bottom.
constexpr std::array<TSoundClip, 5> Previews = {TSoundClip::Shuffle, TSoundClip::CardUp,
                                                TSoundClip::CardDown, TSoundClip::CashIn,
                                                TSoundClip::Undo};
// The sound mask bit that switches all sounds on or off; Sound Enabled shows it, and OK adds it to
// the stored mask.
constexpr int MasterSwitch = SoundMasterBit;

// Each clip's own switch bit in SoundEnableMask, taken from the clip's effect entry.
constexpr int Bit(TSoundClip clip) {
    return SoundEffect(clip).EnableBit;
}

// QColorDialog::getColor returns an invalid colour when the player cancels, so a cancel becomes
// nullopt and the panel colour stays.
std::optional<QColor> AskColor(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent, TOptionsDialogForm::tr("Color"));
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

// getOpenFileName gives an empty string on cancel; that becomes nullopt and the stored path stays.
std::optional<QString> AskFile(QWidget* parent, const QString& start, const QString& filter) {
    const QString chosen =
        QFileDialog::getOpenFileName(parent, TOptionsDialogForm::tr("Open"), start, filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

// These choosers sit at namespace level, so a replacement set by SetColorChooser or SetFileChooser
// serves every options window until it is reset.
TOptionsDialogForm::TColorChooser colorChooser = AskColor;
TOptionsDialogForm::TFileChooser fileChooser = AskFile;

// Gives the widget its object name and fixed place, then returns the same pointer so that
// creating, naming and placing fit in one expression.
template <typename T> T* Named(T* widget, const char* name, QRect place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// Radio buttons are all 17 pixels high; only the width varies.
QRadioButton* Radio(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width) {
    return Named(new QRadioButton(caption, parent), name, QRect(left, top, width, 17));
}

// Sound check boxes share one size, 80 by 17; the pictures at x 102 sit just past their right
// edge.
QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    return Named(new QCheckBox(caption, parent), name, QRect(left, top, 80, 17));
}

} // namespace

TOptionsDialogForm::TOptionsDialogForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptionsDialogForm"));
    setWindowTitle(tr("Options"));
    // Every child is placed in absolute pixels, so the window cannot grow or shrink.
    setFixedSize(394, 293);
    SetDialogFrame(this);

    pageBackground = Named(new QTabWidget(this), "pageBackground", QRect(9, 8, 376, 241));
    tabGeneral = new QWidget;
    tabGeneral->setObjectName(QStringLiteral("tabGeneral"));
    tabBackground = new QWidget;
    tabBackground->setObjectName(QStringLiteral("tabBackground"));
    pageBackground->addTab(tabGeneral, tr("General"));
    pageBackground->addTab(tabBackground, tr("Background"));
    BuildGeneralPage();
    BuildBackgroundPage();

    OKBtn = Named(new QPushButton(tr("OK"), this), "OKBtn", QRect(150, 260, 75, 25));
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(tr("Cancel"), this), "CancelBtn", QRect(230, 260, 75, 25));
    // With auto-default off, Enter still means OK while Cancel or Help has the focus.
    CancelBtn->setAutoDefault(false);
    HelpBtn = Named(new QPushButton(tr("&Help"), this), "HelpBtn", QRect(310, 260, 75, 25));
    HelpBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    // Help and F1 both open the same topic, HelpContext.
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
}

TOptionsDialogForm::~TOptionsDialogForm() {
    // The sample cards are the window's own.
    CardPileView1->Pile.Empty(true);
}

// Builds the General tab: card size, scoring system and sound groups. Card-size clicks only raise
// the appearance flag. The scoring radios have no handler; OK reads which one is checked.
void TOptionsDialogForm::BuildGeneralPage() {
    GroupBox2 =
        Named(new QGroupBox(tr("Card Size"), tabGeneral), "GroupBox2", QRect(12, 12, 161, 89));
    RadioSmallCards = Radio(GroupBox2, "RadioSmallCards", tr("Small Cards (45 x 63)"), 8, 20, 150);
    RadioLargeCards = Radio(GroupBox2, "RadioLargeCards", tr("Large Cards (72 x 100)"), 8, 40, 150);
    connect(RadioSmallCards, &QRadioButton::clicked, this, [this] { CardSizeChange(); });
    // Cards drawn at the largest size the game window has room for.
    RadioFitCards = Radio(GroupBox2, "RadioFitCards", tr("Fit to Window"), 8, 60, 150);
    connect(RadioLargeCards, &QRadioButton::clicked, this, [this] { CardSizeChange(); });
    connect(RadioFitCards, &QRadioButton::clicked, this, [this] { CardSizeChange(); });

    GroupBox1 = Named(new QGroupBox(tr("Scoring System"), tabGeneral), "GroupBox1",
                      QRect(12, 112, 161, 77));
    RadioWild = Radio(GroupBox1, "RadioWild", tr("Wild"), 10, 20, 80);
    RadioAmerican = Radio(GroupBox1, "RadioAmerican", tr("American"), 10, 36, 80);
    RadioEnglish = Radio(GroupBox1, "RadioEnglish", tr("English"), 10, 52, 80);
    // Wild is only the starting state; FormShow replaces it when the stored ScoreSystem is 0, 1 or
    // 2.
    RadioWild->setChecked(true);
    btnExplain =
        Named(new QPushButton(tr("Explain ..."), GroupBox1), "btnExplain", QRect(96, 48, 57, 21));
    btnExplain->setAutoDefault(false);
    connect(btnExplain, &QPushButton::clicked, this,
            [] { ShowHelpTopic(HelpTopic::ScoringSystems); });

    GroupBox3 = Named(new QGroupBox(tr("Sound Options"), tabGeneral), "GroupBox3",
                      QRect(188, 12, 169, 129));
    CheckBoxSound = Named(new QCheckBox(tr("Sound Enabled"), GroupBox3), "CheckBoxSound",
                          QRect(12, 20, 140, 17));
    chkSoundShuffle = Check(GroupBox3, "chkSoundShuffle", tr("Shuffle"), 20, 40);
    chkSoundCardUp = Check(GroupBox3, "chkSoundCardUp", tr("Card Up"), 20, 56);
    chkSoundCardDown = Check(GroupBox3, "chkSoundCardDown", tr("Card Down"), 20, 72);
    chkSoundCashIn = Check(GroupBox3, "chkSoundCashIn", tr("Cash In"), 20, 88);
    chkSoundUndo = Check(GroupBox3, "chkSoundUndo", tr("Undo"), 20, 104);

    // Same order as Previews and the check boxes: picture i plays Previews[i] and follows box i in
    // the tab order.
    const char* names[5] = {"imgSoundShuffle", "imgCardUp", "imgSoundCardDown", "imgSoundCashIn",
                            "imgSoundUndo"};
    const QPixmap speaker = LoadProgramPixmap(QStringLiteral("SPEAKER"));
    for (int i = 0; i < 5; ++i) {
        // Each picture sits 3 pixels below its box's top, 16 pixels apart. For example, i = 2
        // gives y 75 beside Card Down at y 72.
        auto* picture = Named(new QLabel(GroupBox3), names[i], QRect(102, 43 + 16 * i, 10, 11));
        picture->setPixmap(speaker);
        picture->setCursor(Qt::PointingHandCursor);
        picture->setToolTip(tr("Play this sound"));
        // Clicks, Space and focus changes on the pictures are handled in eventFilter, since a
        // QLabel has no clicked signal.
        picture->installEventFilter(this);
        // Space plays it too: Tab reaches it right after its box.
        picture->setFocusPolicy(Qt::TabFocus);
        previews_[static_cast<std::size_t>(i)] = picture;
    }
    QCheckBox* const boxes[5] = {chkSoundShuffle, chkSoundCardUp, chkSoundCardDown, chkSoundCashIn,
                                 chkSoundUndo};
    // Chains the tab order Sound Enabled, Shuffle box, Shuffle picture, Card Up box, and so on, so
    // each picture comes straight after its box.
    QWidget* previous = CheckBoxSound;
    for (int i = 0; i < 5; ++i) {
        QLabel* picture = previews_[static_cast<std::size_t>(i)];
        picture->setAccessibleName(tr("Play the %1 sound").arg(boxes[i]->text()));
        QWidget::setTabOrder(previous, boxes[i]);
        QWidget::setTabOrder(boxes[i], picture);
        previous = picture;
    }
    // One mark serves all five pictures; eventFilter moves it to the focused one and hides it on
    // focus loss.
    previewMark_ = new TFocusMark(GroupBox3);
    previewMark_->hide();
    // The named members alias the array entries; both point to the same five labels.
    imgSoundShuffle = previews_[0];
    imgCardUp = previews_[1];
    imgSoundCardDown = previews_[2];
    imgSoundCashIn = previews_[3];
    imgSoundUndo = previews_[4];
}

// Builds the Background tab. The Bitmap radio shares the Wallpaper radio's handler, because the
// sample refresh picks its source by whichever radio is checked.
void TOptionsDialogForm::BuildBackgroundPage() {
    PanelBackground = Named(new QFrame(tabBackground), "PanelBackground", QRect(8, 12, 197, 189));
    PanelBackground->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelBackground->setAutoFillBackground(true);
    // Inset one pixel on each side inside the raised frame. The 197 by 189 panel gives a 195 by
    // 187 picture.
    ImageWallpaper =
        Named(new QLabel(PanelBackground), "ImageWallpaper",
              QRect(1, 1, PanelBackground->width() - 2, PanelBackground->height() - 2));
    CardPileView1 =
        Named(new TCardPileView(PanelBackground), "CardPileView1", QRect(80, 52, 109, 129));
    CardPileView1->SetBuiltInSizes(true); // the sample keeps its size whatever the games show
    CardPileView1->SetXOffset(12);
    CardPileView1->SetYOffset(12);
    CardPileView1->SetState(FS_RECYCLE);
    Label1 = Named(new QLabel(tr("Sample Background"), PanelBackground), "Label1",
                   QRect(13, 12, 150, 13));
    // Dark text on a light plate reads on every sample, light or dark.
    Label1->setStyleSheet(QStringLiteral(
        "QLabel { color: black; background: rgba(255, 255, 255, 190); border-radius: 2px;"
        " padding: 0px 3px; }"));
    // Shrinks the plate to the text's width so the light backing hugs the words; the height stays
    // 13.
    Label1->resize(Label1->sizeHint().width(), Label1->height());
    ImageWallpaper->setAccessibleName(Label1->text());

    RadioButtonSolid = Radio(tabBackground, "RadioButtonSolid", tr("Solid Color"), 216, 16, 80);
    btnColorEdit = Named(new QPushButton(tr("Edit ..."), tabBackground), "btnColorEdit",
                         QRect(300, 12, 57, 21));
    RadioButtonWallpaper =
        Radio(tabBackground, "RadioButtonWallpaper", tr("Wallpaper"), 216, 36, 100);
    ListBoxWallpaper =
        Named(new QListWidget(tabBackground), "ListBoxWallpaper", QRect(236, 52, 121, 113));
    ListBoxWallpaper->setAccessibleName(tr("Wallpaper"));
    RadioButtonBitmap = Radio(tabBackground, "RadioButtonBitmap", tr("Bitmap"), 220, 176, 76);
    btnBitmapBrowse = Named(new QPushButton(tr("Browse ..."), tabBackground), "btnBitmapBrowse",
                            QRect(300, 172, 57, 21));
    // The short and long labels share one place. The hidden long one holds the full path that
    // BitmapFileExists, the sample and OK read; the short one shows just the file name.
    lblBitmapFilenameShort =
        Named(new QLabel(tabBackground), "lblBitmapFilenameShort", QRect(240, 196, 117, 13));
    lblBitmapFilenameLong =
        Named(new QLabel(tabBackground), "lblBitmapFilenameLong", QRect(240, 196, 117, 13));
    lblBitmapFilenameLong->hide();
    btnColorEdit->setAutoDefault(false);
    btnBitmapBrowse->setAutoDefault(false);

    connect(RadioButtonSolid, &QRadioButton::clicked, this, [this] { RadioButtonSolidClick(); });
    connect(RadioButtonWallpaper, &QRadioButton::clicked, this,
            [this] { RadioButtonWallpaperClick(); });
    connect(RadioButtonBitmap, &QRadioButton::clicked, this,
            [this] { RadioButtonWallpaperClick(); });
    // A click counts even on the wallpaper already selected (it still picks
    // "Wallpaper"); the keys move the selection and count as well.
    connect(ListBoxWallpaper, &QListWidget::currentRowChanged, this,
            [this] { ListBoxWallpaperClick(); });
    connect(ListBoxWallpaper, &QListWidget::itemClicked, this, [this] { ListBoxWallpaperClick(); });
    connect(btnColorEdit, &QPushButton::clicked, this, [this] { btnColorEditClick(); });
    connect(btnBitmapBrowse, &QPushButton::clicked, this, [this] { btnBitmapBrowseClick(); });
}

// An empty function restores the real colour dialog.
void TOptionsDialogForm::SetColorChooser(TColorChooser chooser) {
    colorChooser = chooser ? std::move(chooser) : TColorChooser(AskColor);
}

// An empty function restores the real file dialog.
void TOptionsDialogForm::SetFileChooser(TFileChooser chooser) {
    fileChooser = chooser ? std::move(chooser) : TFileChooser(AskFile);
}

QString TOptionsDialogForm::PictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (format != "bmp")
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return tr("Bitmaps (*.bmp);;Other pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void TOptionsDialogForm::showEvent(QShowEvent* event) {
    // Only a show the program asks for reloads the settings. A spontaneous show, such as restoring
    // from minimised, keeps unsaved choices.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// panelColor_ is the value OK stores as BGColor, and it is also what Edit starts the colour dialog
// with.
void TOptionsDialogForm::SetPanelColor(int value) {
    panelColor_ = value;
    QPalette palette = PanelBackground->palette();
    palette.setColor(QPalette::Window, ColorFromValue(value));
    PanelBackground->setPalette(palette);
}

// setChecked emits no clicked signal, so the click handler runs explicitly, and only when the
// radio was not already on.
void TOptionsDialogForm::CheckRadio(QRadioButton* radio, void (TOptionsDialogForm::*handler)()) {
    if (radio->isChecked())
        return;
    radio->setChecked(true);
    (this->*handler)();
}

// An empty path, a missing file or a folder all count as no file.
bool TOptionsDialogForm::BitmapFileExists() const {
    const QString file = lblBitmapFilenameLong->text();
    return !file.isEmpty() && QFileInfo(file).isFile();
}

void TOptionsDialogForm::FormShow() {
    // 2: the window stands centred over the window that opened it (ExecOver).
    // 3: the sound switches; mute bits are not shown.
    LoadSoundSettings();
    const int mask = SoundEnableMask;
    CheckBoxSound->setChecked((mask & MasterSwitch) != 0);
    chkSoundShuffle->setChecked((mask & Bit(TSoundClip::Shuffle)) != 0);
    chkSoundCardUp->setChecked((mask & Bit(TSoundClip::CardUp)) != 0);
    chkSoundCardDown->setChecked((mask & Bit(TSoundClip::CardDown)) != 0);
    chkSoundCashIn->setChecked((mask & Bit(TSoundClip::CashIn)) != 0);
    chkSoundUndo->setChecked((mask & Bit(TSoundClip::Undo)) != 0);
    // 4: the colour.
    colorDialogColor_ = ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor);
    SetPanelColor(colorDialogColor_);
    // 5, 6: scoring system and card size; other values leave the groups alone.
    switch (ReadIniInteger("Options", "ScoreSystem", OptionDefaults::ScoreSystem)) {
    case 0: RadioEnglish->setChecked(true); break;
    case 1: RadioAmerican->setChecked(true); break;
    case 2: RadioWild->setChecked(true); break;
    default: break;
    }
    switch (ReadIniInteger("Options", "CardSize", OptionDefaults::CardSize)) {
    case 0: RadioSmallCards->setChecked(true); break;
    case 1: RadioLargeCards->setChecked(true); break;
    case 2: RadioFitCards->setChecked(true); break;
    default: break;
    }
    // 7: the wallpapers.
    {
        // Refilling and selecting would emit currentRowChanged, which would check Wallpaper and
        // raise the flag; blocking the list's signals prevents that.
        const QSignalBlocker quiet(ListBoxWallpaper);
        ListBoxWallpaper->clear();
        for (int n = 0; n < WallpaperCount; ++n)
            ListBoxWallpaper->addItem(WallpaperName(n));
        const int imageNum = ReadIniInteger("Options", "ImageNum", OptionDefaults::ImageNum);
        // A stored index out of range selects no row. For example, ImageNum 7 with five wallpapers
        // leaves the list without a selection.
        ListBoxWallpaper->setCurrentRow(imageNum >= 0 && imageNum < WallpaperCount ? imageNum : -1);
    }
    // 8: the background kind.
    switch (ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType)) {
    case 0: RadioButtonSolid->setChecked(true); break;
    case 1: RadioButtonWallpaper->setChecked(true); break;
    case 2: RadioButtonBitmap->setChecked(true); break;
    default: break;
    }
    // 9: the picture file.
    lblBitmapFilenameLong->setText(
        QString::fromStdString(ReadIniString("Options", "Bitmap", OptionDefaults::Bitmap)));
    ShowShortBitmapName();
    // 10: the sample background.
    ImageWallpaper->setGeometry(1, 1, PanelBackground->width() - 2, PanelBackground->height() - 2);
    // Must run before UpdateSampleCards, which reads whether the picture is hidden and uses
    // panelWallpaper_ as built here.
    UpdateSampleBackground();
    // 11: three new sample cards, the top one face up.
    CardPileView1->Pile.Empty(true);
    CardPileView1->Pile.CreateAndShufflePile(-2, 3);
    // CardAt may give null, so the top card is turned only when one exists.
    if (TCard* top = CardPileView1->Pile.CardAt(TCardPile::TopIndex))
        top->FaceUp = true;
    UpdateSampleCards();
    // 12: last, so that nothing above leaves the flag set.
    OptionsAppearanceChanged = false;
}

// Keeps only the part after the last separator. For example, "pics/felt.bmp" shows "felt.bmp", and
// a name without any separator is shown whole.
void TOptionsDialogForm::ShowShortBitmapName() {
    QString name = lblBitmapFilenameLong->text();
    // Folders end at a backslash or, on this system, a slash.
    const qsizetype cut =
        std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (cut >= 0)
        name = name.mid(cut + 1);
    lblBitmapFilenameShort->setText(name);
}

// Solid hides the picture and leaves the panel colour showing. With no background radio checked,
// nothing changes. An unreadable bitmap hides the picture and falls back to the button face
// colour.
void TOptionsDialogForm::UpdateSampleBackground() {
    QImage tile;
    if (RadioButtonSolid->isChecked()) {
        ImageWallpaper->hide();
        return;
    }
    if (RadioButtonWallpaper->isChecked()) {
        tile = WallpaperTile(ListBoxWallpaper->currentRow());
    } else if (RadioButtonBitmap->isChecked()) {
        tile = LoadPictureFile(lblBitmapFilenameLong->text());
        if (tile.isNull()) {
            ImageWallpaper->hide();
            SetPanelColor(ColorButtonFace);
            return;
        }
    } else {
        return;
    }
    // In screen pixels, as the table's wallpaper is drawn.
    const qreal scale = devicePixelRatioF();
    sampleWallpaper_ = QPixmap(ImageWallpaper->size() * scale);
    // White shows through any transparent parts of the tile.
    sampleWallpaper_.fill(Qt::white);
    sampleWallpaper_.setDevicePixelRatio(scale);
    TileImage(sampleWallpaper_, tile);
    ImageWallpaper->setPixmap(sampleWallpaper_);
    // A panel-sized copy holds the sample at the picture's offset (1, 1) with a transparent frame,
    // for the card view to use as its background.
    panelWallpaper_ = QPixmap(PanelBackground->size() * scale);
    panelWallpaper_.setDevicePixelRatio(scale);
    panelWallpaper_.fill(Qt::transparent);
    QPainter(&panelWallpaper_).drawPixmap(ImageWallpaper->pos(), sampleWallpaper_);
    ImageWallpaper->show();
}

// Cards draw over the picture for Wallpaper, and for Bitmap only when the file exists and its
// picture is shown; otherwise they use the normal mode, as with Solid.
void TOptionsDialogForm::UpdateSampleCards() {
    bool picture = false;
    if (RadioButtonWallpaper->isChecked()) {
        picture = true;
    } else if (RadioButtonBitmap->isChecked()) {
        picture = BitmapFileExists() && !ImageWallpaper->isHidden();
        if (!picture)
            SetPanelColor(ColorButtonFace);
    }
    CardPileView1->BackgroundBitmap = picture ? &panelWallpaper_ : nullptr;
    CardPileView1->SetBackgroundMode(picture ? FS_BITMAP : FS_NORMAL);
    CardPileView1->update();
}

void TOptionsDialogForm::RadioButtonSolidClick() {
    SetPanelColor(colorDialogColor_);
    UpdateSampleBackground();
    UpdateSampleCards();
    OptionsAppearanceChanged = true;
}

void TOptionsDialogForm::RadioButtonWallpaperClick() {
    UpdateSampleBackground();
    UpdateSampleCards();
    OptionsAppearanceChanged = true;
}

// Any choice in the list also selects the Wallpaper radio, directly and without its click handler,
// then refreshes the sample here.
void TOptionsDialogForm::ListBoxWallpaperClick() {
    RadioButtonWallpaper->setChecked(true);
    UpdateSampleBackground();
    UpdateSampleCards();
    OptionsAppearanceChanged = true;
}

// Switches to Solid first, then opens the chooser on the panel's current colour. A cancel keeps
// the colour, but the appearance flag is still raised.
void TOptionsDialogForm::btnColorEditClick() {
    CheckRadio(RadioButtonSolid, &TOptionsDialogForm::RadioButtonSolidClick);
    if (const std::optional<QColor> chosen = colorChooser(this, ColorFromValue(panelColor_))) {
        colorDialogColor_ = ValueFromColor(*chosen);
        SetPanelColor(colorDialogColor_);
    }
    UpdateSampleBackground();
    UpdateSampleCards();
    OptionsAppearanceChanged = true;
}

void TOptionsDialogForm::btnBitmapBrowseClick() {
    // The dialog starts at the current file only when it still exists.
    const QString start = BitmapFileExists() ? lblBitmapFilenameLong->text() : QString();
    if (const std::optional<QString> chosen = fileChooser(this, start, PictureFilter()))
        lblBitmapFilenameLong->setText(*chosen);
    if (BitmapFileExists()) {
        ShowShortBitmapName();
        // The sample follows the new file once "Bitmap" is checked below.
        if (RadioButtonBitmap->isChecked()) {
            UpdateSampleBackground();
            UpdateSampleCards();
        }
    }
    // When Bitmap was off, checking it here runs the refresh with the new path; when it was on,
    // the refresh above has already run.
    CheckRadio(RadioButtonBitmap, &TOptionsDialogForm::RadioButtonWallpaperClick);
    OptionsAppearanceChanged = true;
}

void TOptionsDialogForm::CardSizeChange() {
    OptionsAppearanceChanged = true;
}

// For the one preview, the mask holds only the master bit and this clip's bit, so the sound plays
// even if it is switched off; the player's mask then comes back. An index outside 0 to 4 makes
// at() throw.
void TOptionsDialogForm::SoundPreviewClick(int sound) {
    const TSoundClip clip = Previews.at(static_cast<std::size_t>(sound));
    const int saved = SoundEnableMask;
    SoundEnableMask = MasterSwitch | Bit(clip);
    PlaySoundClip(clip);
    SoundEnableMask = saved;
}

// Writes every option from the controls. The sound mask adds each checked switch's bit; for
// example, Sound Enabled with only Shuffle stores MasterSwitch + Bit(Shuffle). ImageNum is -1 when
// no wallpaper row is selected.
void TOptionsDialogForm::OKBtnClick() {
    const bool written = RunReportingErrors([this] {
        WriteIniInteger("Options", "BGColor", panelColor_);
        if (RadioEnglish->isChecked())
            WriteIniInteger("Options", "ScoreSystem", 0);
        else if (RadioAmerican->isChecked())
            WriteIniInteger("Options", "ScoreSystem", 1);
        else if (RadioWild->isChecked())
            WriteIniInteger("Options", "ScoreSystem", 2);
        if (RadioSmallCards->isChecked())
            WriteIniInteger("Options", "CardSize", 0);
        else if (RadioLargeCards->isChecked())
            WriteIniInteger("Options", "CardSize", 1);
        else if (RadioFitCards->isChecked())
            WriteIniInteger("Options", "CardSize", 2);
        int sound = 0;
        if (CheckBoxSound->isChecked())
            sound += MasterSwitch;
        if (chkSoundShuffle->isChecked())
            sound += Bit(TSoundClip::Shuffle);
        if (chkSoundCardUp->isChecked())
            sound += Bit(TSoundClip::CardUp);
        if (chkSoundCardDown->isChecked())
            sound += Bit(TSoundClip::CardDown);
        if (chkSoundCashIn->isChecked())
            sound += Bit(TSoundClip::CashIn);
        if (chkSoundUndo->isChecked())
            sound += Bit(TSoundClip::Undo);
        WriteIniInteger("Options", "SoundEnable", sound);
        if (RadioButtonSolid->isChecked())
            WriteIniInteger("Options", "BackgroundType", 0);
        else if (RadioButtonWallpaper->isChecked())
            WriteIniInteger("Options", "BackgroundType", 1);
        else if (RadioButtonBitmap->isChecked())
            WriteIniInteger("Options", "BackgroundType", 2);
        WriteIniInteger("Options", "ImageNum", ListBoxWallpaper->currentRow());
        WriteIniString("Options", "Bitmap", lblBitmapFilenameLong->text().toStdString());
    });
    // Runs whether or not the writes succeeded, after the last preview has changed the mask.
    LoadSoundSettings();
    // A refused write keeps the window open, so nothing seems saved that is not.
    if (written)
        accept();
}

// Clearing the flag tells the program's code that no appearance change is to be applied.
void TOptionsDialogForm::CancelBtnClick() {
    LoadSoundSettings();
    OptionsAppearanceChanged = false;
    QDialog::reject();
}

// Escape and the close box come here, so they reload sounds and clear the flag just as Cancel
// does. CancelBtnClick calls QDialog::reject, not this override, so the two do not loop.
void TOptionsDialogForm::reject() {
    CancelBtnClick();
}

void TOptionsDialogForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Focus in and out moves the shared mark. Space or a left-button release on a picture plays its
// clip and is consumed, so the label does nothing further with it.
bool TOptionsDialogForm::eventFilter(QObject* watched, QEvent* event) {
    const auto preview = std::find(previews_.begin(), previews_.end(), watched);
    if (preview != previews_.end()) {
        QLabel* picture = *preview;
        // A picture has no focus frame of its own: the keyboard's mark of
        // the game tables shows where the keys are.
        if (event->type() == QEvent::FocusIn) {
            previewMark_->Surround(picture->geometry());
            previewMark_->show();
            previewMark_->raise();
        } else if (event->type() == QEvent::FocusOut) {
            previewMark_->hide();
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            // The picture's place in previews_ is its index into Previews.
            SoundPreviewClick(static_cast<int>(preview - previews_.begin()));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < previews_.size(); ++i) {
            if (watched == previews_[i]) {
                SoundPreviewClick(static_cast<int>(i));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
