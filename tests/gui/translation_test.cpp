// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: chosen from the locale's variables as gettext does,
// and the launcher and a game window speaking German and French with the
// English left exactly as it was.
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/framework/window/scoresheet.h"
#include "shell/pokermain.h"
#include "tests/gui/gamewindowtesting.h"
#include "tests/gui/shelltesting.h"
#include "translations/translations.h"
#include "ui/helpviewer.h"
#include "ui/logictexts.h"
#include "resources/programresources.h"
#include "store/storeerror.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds the lookup from a fixed map of variables. A name missing from the map gives an empty
// QString, which the cases below treat the same as an unset variable. The map is captured by
// value, so the lookup outlives its argument.
TEnvironment Environment(const QMap<QString, QString>& variables) {
    return [variables](const char* name) { return variables.value(QString::fromLatin1(name)); };
}

TEST(Language, FollowsTheLocaleVariablesAsGettextDoes) {
    // Only German and French are offered, so a locale naming Italian or English can only end in
    // the empty result, which means the program's own English.
    const QStringList available = {QStringLiteral("de"), QStringLiteral("fr")};
    struct TCase {
        QMap<QString, QString> variables;
        const char* language;
    };
    // Going by the expected answers, only the language part of a value decides: "fr_CA.UTF-8@euro"
    // gives fr once the region, codeset and modifier are set aside. An empty LC_ALL counts as
    // unset, so LANG decides.
    const TCase cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
        {{{"LANG", "it_IT.UTF-8"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_ALL", ""}, {"LANG", "de_DE"}}, "de"},
        // LANGUAGE's list comes first, its first language the program speaks
        // wins; English in it is the program's own language.
        {{{"LANGUAGE", "it:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANGUAGE", "it"}, {"LANG", "de_DE.UTF-8"}}, "de"},
        // ... but not under the plain C locale.
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        {{{"LANGUAGE", "de"}}, ""},
    };
    // A failure prints every key and then every value in the map's order, so the failing case can
    // be picked out of the table.
    for (const TCase& c : cases)
        EXPECT_EQ(ChooseLanguage(Environment(c.variables), available),
                  QString::fromLatin1(c.language))
            << c.variables.keys().join(QLatin1Char(' ')).toStdString() << " = "
            << c.variables.values().join(QLatin1Char(' ')).toStdString();
}

TEST(Language, TheProgramCarriesGermanAndFrench) {
    // This is the same list SpokenLanguage's SetUp passes to ChooseLanguage, so a missing language
    // here would make that fixture fall back to English.
    const QStringList languages = TranslatedLanguages();
    EXPECT_TRUE(languages.contains(QStringLiteral("de")));
    EXPECT_TRUE(languages.contains(QStringLiteral("fr")));
}

// The texts a player sees first, in one language.
struct TSpoken {
    // A locale value given to the fixture as LANG; its first two letters also name the test
    // instance.
    const char* lang;
    const char* gameMenu;
    const char* play;
    const char* gamesPlayed;
    const char* descriptionStart;
    const char* newHand;
    const char* firstRow;
    // Expected both in the score panel and inside a cell of the help's table of points.
    const char* noHand;
    const char* scoring;
    const char* question;
    const char* caption;
    const char* helpCaption;
    const char* contents;
    const char* wildColumn;
};

// Test names and messages name the language, not the bytes.
void PrintTo(const TSpoken& spoken, std::ostream* out) {
    *out << spoken.lang;
}

// Literals are UTF-8 and are compared through Text, which decodes them as UTF-8.
const TSpoken German = {"de_DE.UTF-8",
                        "&Spiel",
                        "Spielen",
                        "Gespielt:",
                        "Legen Sie die Karten",
                        "&Neue Runde",
                        "Reihe 1",
                        "Nichts",
                        "Wilde Wertung",
                        "Wollen Sie diese Runde wirklich aufgeben und eine neue geben?",
                        "Poker Squares [Runde Nr. 1]",
                        "Tressalo Hilfe – Poker Squares",
                        "Inhalt",
                        "Wild (× Kartensumme)"};
const TSpoken French = {
    "fr_FR.UTF-8",
    "&Jeu",
    "Jouer",
    "Parties :",
    "Placez les cartes",
    "&Nouvelle donne",
    "Ligne 1",
    "Rien",
    "Barème sauvage",
    "Voulez-vous vraiment abandonner cette donne et en commencer une nouvelle ?",
    "Poker Squares [Donne n° 1]",
    "Aide de Tressalo – Poker Squares",
    "Sommaire",
    "Sauvage (× total des cartes)"};
// English goes through the same checks, so it also confirms that the source texts come out
// unchanged when no translation is chosen.
const TSpoken English = {"en_US.UTF-8",
                         "&Game",
                         "Play",
                         "Games Played:",
                         "Deal cards from the deck",
                         "&New Hand",
                         "Row 1",
                         "None",
                         "Wild Scoring",
                         "Are you sure you want to abandon this hand and deal a new one?",
                         "Poker Squares [Hand Number 1]",
                         "Tressalo Help - Poker Squares",
                         "Contents",
                         "Wild (× card total)"};

// Runs the Poker Squares window fixture with the language chosen from LANG alone, exactly as
// ChooseLanguage would choose it for a player.
class SpokenLanguage : public TGameWindowTest<TPokerSquaresForm>,
                       public ::testing::WithParamInterface<TSpoken> {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the translation is installed after it, before any
        // window this test creates.
        TGameWindowTest::SetUp();
        // The help caption expected below contains this application title.
        SetApplicationTitle(QStringLiteral("Tressalo"));
        InstallTranslations(ChooseLanguage(
            Environment({{QStringLiteral("LANG"), QString::fromUtf8(GetParam().lang)}}),
            TranslatedLanguages()));
    }
    void TearDown() override {
        // Windows are torn down before the translation is removed, and the empty language leaves
        // the next test in English.
        TGameWindowTest::TearDown();
        InstallTranslations(QString());
    }
    static QString Text(const char* text) { return QString::fromUtf8(text); }
};

TEST_P(SpokenLanguage, LauncherSpeaksIt) {
    const TSpoken& spoken = GetParam();
    TPokerMainForm launcher(StoreFile());
    // Selecting the first row fills the description and names the game that Play and Rules act on.
    launcher.lstGames->setCurrentRow(0);
    EXPECT_EQ(launcher.Game1->title(), Text(spoken.gameMenu));
    EXPECT_EQ(launcher.btnPlay->text(), Text(spoken.play));
    EXPECT_EQ(launcher.Label11->text(), Text(spoken.gamesPlayed));
    // Only the opening words of the description are fixed, so only its start is compared.
    EXPECT_TRUE(launcher.lblGameDescription->text().startsWith(Text(spoken.descriptionStart)))
        << launcher.lblGameDescription->text().toStdString();
    // The game's name is the same in every language: it names its section of
    // the settings file too.
    EXPECT_EQ(launcher.lstGames->item(0)->text(), QStringLiteral("Poker Squares"));
}

TEST_P(SpokenLanguage, GameWindowSpeaksIt) {
    const TSpoken& spoken = GetParam();
    // The single queued answer, false, is what the host returns to the question raised by New Hand
    // below.
    host.answers = {false};
    Open(1);
    // The caption expected names hand number 1.
    EXPECT_EQ(form->windowTitle(), Text(spoken.caption));
    EXPECT_EQ(form->Commands().mnuNewHand()->text(), Text(spoken.newHand));
    // Index 1 holds the label for the first row, as the expected text shows.
    EXPECT_EQ(form->Panel4->lblScorePosition[1]->text(), Text(spoken.firstRow));
    EXPECT_EQ(form->Panel4->lblHand[1]->text(), Text(spoken.noHand));
    EXPECT_EQ(form->ScoreModeLabel()->text(), Text(spoken.scoring));
    // A hand in progress: the game's own question, in the player's language.
    Click(form->CardPileView[0]);
    form->btnNewHandClick();
    // Exactly one question must be asked, and its text must be the game's own wording in the
    // player's language.
    ASSERT_EQ(host.questions.size(), 1);
    EXPECT_EQ(host.questions.front(), Text(spoken.question));
}

// Rules opens the game's topic in the language's own help file, with the
// program's table of points in the same language.
TEST_P(SpokenLanguage, HelpSpeaksIt) {
    const TSpoken& spoken = GetParam();
    TPokerMainForm launcher(StoreFile());
    // The launcher's own choice looks beside the test program; the sources'
    // folder holds every language's help.
    SetApplicationHelpFile(HelpFilePathFor(
        QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/help"), InstalledLanguage()));
    launcher.lstGames->setCurrentRow(0);
    // Clicking Rules should open the shared help viewer on the topic for the selected game.
    QTest::mouseClick(launcher.btnRules, Qt::LeftButton);
    THelpViewerForm* viewer = THelpViewerForm::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->CurrentTopic(), 185);
    EXPECT_EQ(viewer->windowTitle(), Text(spoken.helpCaption));
    ASSERT_FALSE(viewer->Topics().empty());
    EXPECT_EQ(viewer->Topics().front().Title, Text(spoken.contents));
    // The topic with this number is the one checked for the program's table of points.
    const auto scoring = std::find_if(viewer->Topics().begin(), viewer->Topics().end(),
                                      [](const THelpTopic& t) { return t.Number == 210; });
    ASSERT_NE(scoring, viewer->Topics().end());
    // Parsing the body and taking its plain text drops the markup, so the column heading is
    // matched whatever tags surround it.
    QTextDocument table;
    table.setHtml(scoring->Body);
    EXPECT_TRUE(table.toPlainText().contains(Text(spoken.wildColumn)));
    // The raw body must also hold the no-hand text as a whole table cell.
    EXPECT_TRUE(scoring->Body.contains(QStringLiteral("<td>%1</td>").arg(Text(spoken.noHand))));
    // The viewer is released and the help file cleared, so later tests start with neither.
    THelpViewerForm::Release();
    SetApplicationHelpFile(QString());
}

// The title picture keeps the program's name and cards as the build drew
// them; only the line under the name is the language's, and English is the
// build's picture itself.
TEST_P(SpokenLanguage, TitleLineSpeaksIt) {
    // Both pictures are converted to one format, so == compares their pixels rather than their
    // formats.
    const QImage built =
        LoadProgramPicture(QStringLiteral("TITLE")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown = TitlePicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), built.size());
    // The top band, 68 pixels tall across the full width, must match the build's picture in every
    // language.
    const QRect name(0, 0, built.width(), 68);
    EXPECT_EQ(shown.copy(name), built.copy(name));
    // The whole picture equals the build's one exactly when no language is installed.
    EXPECT_EQ(shown == built, InstalledLanguage().isEmpty());
}

// Instances are named de, fr and en from the first two letters of each locale.
INSTANTIATE_TEST_SUITE_P(Languages, SpokenLanguage, ::testing::Values(German, French, English),
                         [](const ::testing::TestParamInfo<TSpoken>& param) {
                             return std::string(param.param.lang).substr(0, 2);
                         });

// Qt's own buttons (Yes, No, Cancel) come from the system's Qt translations
// where they are installed.
TEST(Language, StandardButtonsSpeakItWhereQtHasTheTranslation) {
    // This is Qt's own German catalogue; without it the standard buttons cannot be expected in
    // German, so the test is skipped.
    const QString qtGerman = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                 .filePath(QStringLiteral("qtbase_de.qm"));
    if (!QFile::exists(qtGerman))
        GTEST_SKIP() << "no Qt translations on this system";
    // Installing German also brings in Qt's catalogue, as the "&Ja" label checked below shows.
    InstallTranslations(QStringLiteral("de"));
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    // Clearing the language makes a newly built box English again.
    InstallTranslations(QString());
    QMessageBox english(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(english.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

// The logic's texts are looked up with their numbers taken out and paths
// kept; a text without a translation, and English, stay as they are.
TEST(Language, LogicTextsKeepTheirNumbersAndPaths) {
    // A refusal message carrying a path and a number; with no translation installed it must come
    // back unchanged.
    const std::string refused = "Unable to write to /tmp/a1/Tressalo.INI\nIt is larger than 16 "
                                "MiB, so it is left as it is.";
    EXPECT_EQ(StoreMessageText(refused), QString::fromStdString(refused));
    // Numbers are lifted out for the lookup and put back, and the trailing "\rNew 7" survives, in
    // English as in German.
    EXPECT_EQ(LogicNumberText("Games", "Score 63 to earn a bonus of 35 points.\rNew 7"),
              QStringLiteral("Score 63 to earn a bonus of 35 points.\rNew 7"));
    InstallTranslations(QStringLiteral("de"));
    // In German the path moves to the front of the sentence while the number 16 is kept.
    EXPECT_EQ(StoreMessageText(refused),
              QStringLiteral("/tmp/a1/Tressalo.INI kann nicht geschrieben werden\n"
                             "Sie ist größer als 16 MiB und bleibt daher unverändert."));
    // The system's own wording after the colon is kept untranslated.
    EXPECT_EQ(StoreMessageText("Unable to write to /x\nThe system says: Broken pipe."),
              QStringLiteral("/x kann nicht geschrieben werden\nDas System meldet: Broken pipe."));
    EXPECT_EQ(LogicNumberText("Games", "Score 63 to earn a bonus of 35 points.\rNew 7"),
              QStringLiteral("Erzielen Sie 63 Punkte für einen Bonus von 35 Punkten.\rNew 7"));
    EXPECT_EQ(LogicNumberText("Games", "The deck contains 1 card"),
              QStringLiteral("Der Stapel enthält 1 Karte"));
    EXPECT_EQ(HandNameText(0), QStringLiteral("Fünfling"));
    // The history's report names two paths; either may hold the words
    // around them or a "%2".
    const std::string damaged =
        ReportWithPaths(DamagedHistoryReport, "/tmp/a: b%2/Tressalo.history.sqlite",
                        "/tmp/c, and d/Tressalo.history-damaged-2026-05-04.sqlite") +
        "\n\nUnable to write to /x";
    EXPECT_EQ(StoreMessageText(damaged),
              QStringLiteral("Der Verlauf der Runden in /tmp/a: b%2/Tressalo.history.sqlite kann "
                             "nicht gelesen werden: Die Datei ist beschädigt oder kein Verlauf.\n"
                             "Sie wurde nach /tmp/c, and d/Tressalo.history-damaged-2026-05-04.sqlite "
                             "verschoben, und ein neuer Verlauf wurde begonnen.\n\n"
                             "/x kann nicht geschrieben werden"));
    // With the language cleared, the combined report must come back exactly as written.
    InstallTranslations(QString());
    EXPECT_EQ(StoreMessageText(damaged), QString::fromStdString(damaged));
}

// The command line answers in the locale's language too, before any window.
TEST(Language, CommandLineSpeaksIt) {
    // Each case runs the program with one LANG value and arguments, then checks its exit status
    // and the start of what it prints.
    struct TCase {
        const char* lang;
        QStringList args;
        int status;
        const char* start;
    };
    const TCase cases[] = {
        {"de_DE.UTF-8", {QStringLiteral("--help")}, 0, "Aufruf: tressalo"},
        {"fr_FR.UTF-8", {QStringLiteral("--help")}, 0, "Usage : tressalo"},
        {"C", {QStringLiteral("--help")}, 0, "Usage: tressalo"},
        {"de_DE.UTF-8", {QStringLiteral("--deal"), QStringLiteral("1")}, 2,
         "tressalo: --deal braucht --game"},
        {"fr_FR.UTF-8", {QStringLiteral("--game"), QStringLiteral("x")}, 2,
         "tressalo: jeu inconnu 'x' après --game"},
    };
    for (const TCase& c : cases) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variables that outrank LANG are removed, so LANG alone decides the language,
        // following the order tested above.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
        // The offscreen platform lets the program start with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TRESSALO_PROGRAM), c.args);
        // The run is given up to 60 seconds; ASSERT stops the test if it never finishes.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), c.status) << c.lang;
        // Help goes to standard output with status 0, and usage errors go to standard error, so
        // the stream read follows the expected status.
        const QString said = QString::fromUtf8(c.status == 0 ? process.readAllStandardOutput()
                                                             : process.readAllStandardError());
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.start))) << c.lang << ": "
                                                                 << said.toStdString();
    }
}

} // namespace
