// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"
#include "ui/colorvalue.h"
#include "shell/optionsdialog.h"
#include "tests/gui/shelltesting.h"
#include "store/sound/sound.h"
#include "shell/wallpaper.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Each test starts from the store as a first run writes it. TearDown removes the injected colour
// chooser, file chooser and sound recorder before the base TearDown, because those hooks capture
// locals of the test that set them and must not outlive it.
class OptionsDialog : public TShellTest {
protected:
    void SetUp() override {
        TShellTest::SetUp();
        OpenStore(); // first run at 16 bits: large cards, wallpaper "Gray Fleck"
    }
    void TearDown() override {
        TOptionsDialogForm::SetColorChooser(nullptr);
        TOptionsDialogForm::SetFileChooser(nullptr);
        SetSoundRecorder(nullptr);
        TShellTest::TearDown();
    }

    // Every option the window writes, as the store holds it.
    static std::vector<std::string> StoredOptions() {
        std::vector<std::string> values;
        for (const char* key :
             {"BGColor", "ScoreSystem", "CardSize", "SoundEnable", "BackgroundType", "ImageNum"})
            values.push_back(key + std::string("=") +
                             std::to_string(ReadIniInteger("Options", key, -99)));
        values.push_back("Bitmap=" + ReadIniString("Options", "Bitmap", "<none>"));
        return values;
    }
};

// The sample picture agrees with the wallpaper tile at a few points.
void ExpectSampleShows(const TOptionsDialogForm& form, int wallpaper) {
    // One point lies past the tile's right edge and one past its bottom edge. Through the modulo
    // lookup, the sample must repeat the tile there, not only match it near the origin.
    ASSERT_FALSE(form.ImageWallpaper->isHidden());
    const QImage sample = form.ImageWallpaper->pixmap().toImage();
    const QImage tile = WallpaperTile(wallpaper);
    for (QPoint at : {QPoint(0, 0), QPoint(tile.width() + 3, 5), QPoint(17, tile.height() + 9)})
        EXPECT_EQ(sample.pixel(at), tile.pixel(at.x() % tile.width(), at.y() % tile.height()));
}

// Checks the first-run state from SetUp: Large cards, the Wild score radio, and every sound switch
// on. Wallpaper 5, "Gray Fleck", is selected among 12 rows. The three-card sample pile has only
// its top card face up and is drawn on the bitmap background.
TEST_F(OptionsDialog, ShowsTheFirstRunValues) {
    TOptionsDialogForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(form.RadioLargeCards->isChecked());
    EXPECT_TRUE(form.RadioWild->isChecked());
    for (QCheckBox* box : {form.CheckBoxSound, form.chkSoundShuffle, form.chkSoundCardUp,
                           form.chkSoundCardDown, form.chkSoundCashIn, form.chkSoundUndo})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(form.RadioButtonWallpaper->isChecked());
    ASSERT_EQ(form.ListBoxWallpaper->count(), 12);
    EXPECT_EQ(form.ListBoxWallpaper->currentItem()->text(), QStringLiteral("Gray Fleck"));
    ExpectSampleShows(form, 5);
    // 6729762 is the green (34, 176, 102), as the ColorValue table at the end pins.
    EXPECT_EQ(form.PanelColorValue(), 6729762);
    EXPECT_EQ(form.CardPileView1->Pile.Cards.size(), 3u);
    EXPECT_TRUE(form.CardPileView1->Pile.Cards.back()->FaceUp);
    EXPECT_FALSE(form.CardPileView1->Pile.Cards.front()->FaceUp);
    EXPECT_EQ(form.CardPileView1->BackgroundMode(), FS_BITMAP);
    // Opening the window alone must not mark the appearance as changed.
    EXPECT_FALSE(OptionsAppearanceChanged);
    form.hide();
}

// The score system and a bitmap path that does not exist are moved off the first-run values before
// opening. The snapshot then shows that OK writes back what the form read, not what a first run
// holds.
TEST_F(OptionsDialog, OkWithoutChangesRewritesTheSameValuesAndLeavesTheFlagClear) {
    WriteIniInteger("Options", "ScoreSystem", 1);
    WriteIniString("Options", "Bitmap", "/nowhere/felt.bmp");
    const auto before = StoredOptions();
    TOptionsDialogForm form;
    form.show();
    // OK hides the window; the form object stays alive for the checks.
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(StoredOptions(), before);
    EXPECT_FALSE(OptionsAppearanceChanged);
}

TEST_F(OptionsDialog, ChoosingChalkSetsTheFlagAndCancelForgetsIt) {
    // BackgroundType 0 opens under a solid colour, so the wallpaper sample starts hidden.
    WriteIniInteger("Options", "BackgroundType", 0);
    const auto before = StoredOptions();
    TOptionsDialogForm form;
    form.show();
    form.pageBackground->setCurrentWidget(form.tabBackground);
    EXPECT_TRUE(form.ImageWallpaper->isHidden());
    QListWidget* list = form.ListBoxWallpaper;
    // The click lands on the row's centre in viewport coordinates, as a user's would, rather than
    // setting the current row directly.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(form.RadioButtonWallpaper->isChecked());
    EXPECT_FALSE(form.RadioButtonSolid->isChecked());
    ExpectSampleShows(form, 1);
    EXPECT_TRUE(OptionsAppearanceChanged);
    // Cancel clears the flag the click set and writes nothing; the snapshot comparison below
    // checks the store.
    QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(OptionsAppearanceChanged);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(StoredOptions(), before);
}

// The stored wallpaper is already selected under a solid colour: clicking it
// must still pick "Wallpaper".
TEST_F(OptionsDialog, ClickingTheWallpaperAlreadySelectedChecksWallpaper) {
    // With ImageNum 0, row 0 is already current when the list opens, so the click changes no
    // selection. The click alone must still switch to Wallpaper, which OK stores as BackgroundType
    // 1.
    WriteIniInteger("Options", "BackgroundType", 0);
    WriteIniInteger("Options", "ImageNum", 0);
    TOptionsDialogForm form;
    form.show();
    form.pageBackground->setCurrentWidget(form.tabBackground);
    QListWidget* list = form.ListBoxWallpaper;
    ASSERT_EQ(list->currentRow(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(form.RadioButtonWallpaper->isChecked());
    ExpectSampleShows(form, 0);
    EXPECT_TRUE(OptionsAppearanceChanged);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniInteger("Options", "BackgroundType", -1), 1);
}

TEST_F(OptionsDialog, EveryPreviewPlaysWithSoundOffAndTheMaskComesBack) {
    // Sound is off in the store. Each preview picture must still play its one clip. The recorder
    // captures SoundEnableMask at the moment of playing, so the test sees the preview's own mask,
    // and the mask must be back at 0 afterwards.
    WriteIniInteger("Options", "SoundEnable", 0);
    std::vector<std::pair<TSoundClip, int>> played;
    // Each clip passes the switches, with the preview's own mask in force.
    SetSoundRecorder([&](TSoundClip clip) { played.emplace_back(clip, SoundEnableMask); });
    TOptionsDialogForm form;
    form.show();
    // Each expected mask is 32768 plus one distinct low value: 1, 16, 256, 64 and 4. The undo and
    // card-up values are the 0x0001 and 0x0100 subtracted in SwitchesAndChoicesAreWrittenOnOk.
    const std::vector<std::pair<QLabel*, std::pair<TSoundClip, int>>> previews = {
        {form.imgSoundUndo, {TSoundClip::Undo, 32769}},
        {form.imgSoundShuffle, {TSoundClip::Shuffle, 32784}},
        {form.imgCardUp, {TSoundClip::CardUp, 33024}},
        {form.imgSoundCardDown, {TSoundClip::CardDown, 32832}},
        {form.imgSoundCashIn, {TSoundClip::CashIn, 32772}}};
    for (const auto& [picture, expected] : previews) {
        played.clear();
        QTest::mouseClick(picture, Qt::LeftButton);
        ASSERT_EQ(played.size(), 1u) << picture->objectName().toStdString();
        EXPECT_EQ(played[0], expected);
        EXPECT_EQ(SoundEnableMask, 0);
    }
    // The recorder captures the local vector, so it is dropped before that vector goes out of
    // scope.
    SetSoundRecorder(nullptr);
    EXPECT_FALSE(form.CheckBoxSound->isChecked());
    EXPECT_FALSE(OptionsAppearanceChanged);
    form.hide();
}

// Writes a real 40 x 30 green bitmap under the store's folder. The stub chooser returns its path
// and records the filter string it was handed.
TEST_F(OptionsDialog, AChosenPictureShowsItsShortNameAndStoresItsFullPath) {
    const QString folder = FolderPath() + QStringLiteral("/Pictures/Felt");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/green.bmp");
    QImage green(40, 30, QImage::Format_RGB32);
    green.fill(QColor(0, 140, 60));
    ASSERT_TRUE(green.save(file));
    QString filter;
    TOptionsDialogForm::SetFileChooser([&](QWidget*, const QString&, const QString& f) {
        filter = f;
        return std::optional<QString>(file);
    });
    TOptionsDialogForm form;
    form.show();
    QTest::mouseClick(form.btnBitmapBrowse, Qt::LeftButton);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Bitmaps (*.bmp);;")));
    EXPECT_EQ(form.lblBitmapFilenameShort->text(), QStringLiteral("green.bmp"));
    EXPECT_TRUE(form.RadioButtonBitmap->isChecked());
    EXPECT_TRUE(OptionsAppearanceChanged);
    // Point (50, 40) lies past the picture's own 40 x 30 pixels, so the sample must fill more than
    // the picture's area with its colour.
    EXPECT_EQ(form.ImageWallpaper->pixmap().toImage().pixelColor(50, 40), QColor(0, 140, 60));
    EXPECT_EQ(form.CardPileView1->BackgroundMode(), FS_BITMAP);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniString("Options", "Bitmap", ""), file.toStdString());
    EXPECT_EQ(ReadIniInteger("Options", "BackgroundType", -1), 2);
    EXPECT_TRUE(OptionsAppearanceChanged); // OK leaves the flag as the changes set it
}

TEST_F(OptionsDialog, MissingPictureTurnsThePanelButtonFaceAndSolidColourBringsTheColourBack) {
    // The store names a missing bitmap under BackgroundType 2 and keeps the solid colour 32768
    // beside it.
    WriteIniInteger("Options", "BackgroundType", 2);
    WriteIniInteger("Options", "BGColor", 32768);
    WriteIniString("Options", "Bitmap", "/nowhere/gone.bmp");
    // The stub returns an empty optional, the chooser's result when nothing is picked.
    TOptionsDialogForm::SetFileChooser([](QWidget*, const QString& start, const QString&) {
        EXPECT_TRUE(start.isEmpty()); // a missing file is not offered as the start
        return std::optional<QString>();
    });
    TOptionsDialogForm form;
    form.show();
    // With the picture missing, the panel shows the button-face system value and the sample pile
    // drops to FS_NORMAL. The short name of the missing file is still shown.
    EXPECT_EQ(form.PanelColorValue(), ColorButtonFace);
    EXPECT_TRUE(form.ImageWallpaper->isHidden());
    EXPECT_EQ(form.CardPileView1->BackgroundMode(), FS_NORMAL);
    EXPECT_EQ(form.lblBitmapFilenameShort->text(), QStringLiteral("gone.bmp"));
    // Cancelling the chooser still selects "Bitmap".
    QTest::mouseClick(form.btnBitmapBrowse, Qt::LeftButton);
    EXPECT_TRUE(form.RadioButtonBitmap->isChecked());
    form.pageBackground->setCurrentWidget(form.tabBackground);
    // Choosing Solid brings back the stored 32768, which the palette shows as (0, 128, 0).
    QTest::mouseClick(form.RadioButtonSolid, Qt::LeftButton);
    EXPECT_EQ(form.PanelColorValue(), 32768);
    EXPECT_EQ(form.PanelBackground->palette().color(QPalette::Window), QColor(0, 128, 0));
    // OK with "Bitmap" and a missing file stores the button face.
    QTest::mouseClick(form.RadioButtonBitmap, Qt::LeftButton);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    // ColorFromValue turns -2147483633 into the palette's button colour, as the ColorValue test
    // shows. The stored colour is therefore that system value, not 32768.
    EXPECT_EQ(ReadIniInteger("Options", "BGColor", 0), -2147483633);
}

TEST_F(OptionsDialog, EditColourChecksSolidAndStoresTheChosenColour) {
    QColor offered;
    // The chooser is offered (34, 176, 102), the first-run 6729762, and returns (10, 20, 30). That
    // colour is stored as 0x001E140A, with red in the low byte and blue in the third.
    TOptionsDialogForm::SetColorChooser([&](QWidget*, const QColor& start) {
        offered = start;
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    TOptionsDialogForm form;
    form.show();
    form.pageBackground->setCurrentWidget(form.tabBackground);
    QTest::mouseClick(form.btnColorEdit, Qt::LeftButton);
    EXPECT_EQ(offered, QColor(34, 176, 102));
    EXPECT_TRUE(form.RadioButtonSolid->isChecked());
    EXPECT_TRUE(form.ImageWallpaper->isHidden());
    EXPECT_TRUE(OptionsAppearanceChanged);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniInteger("Options", "BGColor", 0), 0x001E140A);
    EXPECT_EQ(ReadIniInteger("Options", "BackgroundType", -1), 0);
}

// Starting from every sound switch on, clearing card-up and undo takes their values off the
// first-run mask 33109. After OK, the store and the live SoundEnableMask must agree.
TEST_F(OptionsDialog, SwitchesAndChoicesAreWrittenOnOk) {
    TOptionsDialogForm form;
    form.show();
    QTest::mouseClick(form.RadioSmallCards, Qt::LeftButton);
    EXPECT_TRUE(OptionsAppearanceChanged); // the card size counts as appearance
    QTest::mouseClick(form.RadioEnglish, Qt::LeftButton);
    QTest::mouseClick(form.chkSoundCardUp, Qt::LeftButton);
    QTest::mouseClick(form.chkSoundUndo, Qt::LeftButton);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", -1), 0);
    EXPECT_EQ(ReadIniInteger("Options", "ScoreSystem", -1), 0);
    EXPECT_EQ(ReadIniInteger("Options", "SoundEnable", -1), 33109 - 0x0100 - 0x0001);
    EXPECT_EQ(SoundEnableMask, 33109 - 0x0100 - 0x0001);
}

TEST_F(OptionsDialog, OutOfRangeValuesLeaveTheGroupsAndSelectNoWallpaper) {
    // The store gets score system 7 and image number 12 between two showings of the same form; the
    // list has rows 0 to 11. The form keeps the radio it had, selects no row, and draws wallpaper
    // 0.
    TOptionsDialogForm form;
    form.show();
    QTest::mouseClick(form.RadioAmerican, Qt::LeftButton);
    form.hide();
    WriteIniInteger("Options", "ScoreSystem", 7);
    WriteIniInteger("Options", "ImageNum", 12);
    form.show();
    EXPECT_TRUE(form.RadioAmerican->isChecked());
    EXPECT_EQ(form.ListBoxWallpaper->currentRow(), -1);
    ExpectSampleShows(form, 0); // no selection draws the first wallpaper
    form.hide();
}

// Fit to Window is stored as 2. Choosing Large stores 1, and a stored 3 reads back as Large with
// Fit cleared.
TEST_F(OptionsDialog, FitToWindowIsStoredAsTwoAndReadBack) {
    TOptionsDialogForm form;
    form.show();
    EXPECT_EQ(form.RadioFitCards->text(), QStringLiteral("Fit to Window"));
    // Beside the other two, inside the group, clear of the scoring group.
    EXPECT_EQ(form.RadioFitCards->parentWidget(), form.GroupBox2);
    EXPECT_TRUE(form.GroupBox2->rect().contains(form.RadioFitCards->geometry()));
    EXPECT_FALSE(form.GroupBox2->geometry().intersects(form.GroupBox1->geometry()));
    QTest::mouseClick(form.RadioFitCards, Qt::LeftButton);
    EXPECT_TRUE(OptionsAppearanceChanged);
    EXPECT_FALSE(form.RadioLargeCards->isChecked());
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", -1), 2);
    form.show();
    EXPECT_TRUE(form.RadioFitCards->isChecked());
    // Other stored values stay as they were: Large for the games.
    QTest::mouseClick(form.RadioLargeCards, Qt::LeftButton);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadIniInteger("Options", "CardSize", -1), 1);
    WriteIniInteger("Options", "CardSize", 3);
    form.show();
    EXPECT_TRUE(form.RadioLargeCards->isChecked());
    EXPECT_FALSE(form.RadioFitCards->isChecked());
    // Opened from a game with fitted cards, the sample keeps large cards.
    TCardImages::SetFittedCardSize(QSize(130, 181), 1.0);
    EXPECT_EQ(form.CardPileView1->CardSize(), QSize(72, 100));
    const QImage sample = form.CardPileView1->grab().toImage();
    EXPECT_EQ(sample.size(), form.CardPileView1->size());
    TCardImages::SetCardSize(1);
    form.hide();
}

TEST(ColorValue, StoredValuesBecomeColoursAndBack) {
    const struct {
        int Value;
        QColor Color;
    } cases[] = {{6729762, QColor(34, 176, 102)},
                 {32768, QColor(0, 128, 0)},
                 {0, QColor(0, 0, 0)},
                 {0x00FFFFFF, QColor(255, 255, 255)},
                 {0x001E140A, QColor(10, 20, 30)}};
    // Each case is checked both ways. The values hold red in the low byte, green in the next and
    // blue in the third; for example, 32768 is 0x008000, green 128.
    for (const auto& c : cases) {
        EXPECT_EQ(ColorFromValue(c.Value), c.Color) << c.Value;
        EXPECT_EQ(ValueFromColor(c.Color), c.Value);
    }
    EXPECT_EQ(ColorFromValue(-2147483633), QApplication::palette().color(QPalette::Button));
    // Any system colour index reads as a real palette colour, never garbage.
    for (int index = 0; index < 256; ++index)
        EXPECT_TRUE(ColorFromValue(SystemColorFlag | index).isValid());
    // The button-face value counts as a system value; an ordinary colour value does not.
    EXPECT_TRUE(IsSystemColorValue(ColorButtonFace));
    EXPECT_FALSE(IsSystemColorValue(6729762));
}

} // namespace
