// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"
#include "shell/aboutbox.h"
#include "ui/helpviewer.h"
#include "shell/optionsdialog.h"
#include "shell/pokermain.h"
#include "ui/screenmetrics.h"
#include "tests/gui/shelltesting.h"
#include "shell/statsdialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

// Fixture for tests that replace the screen metrics source or the URL opener. TearDown clears both
// hooks before the base teardown, so a later test never sees a fake display or an opener lambda
// that holds a finished test's locals by reference.
class AboutBox : public TShellTest {
protected:
    void TearDown() override {
        SetScreenMetricsSource(nullptr);
        SetUrlOpener(nullptr);
        TShellTest::TearDown();
    }
    // Fakes a 1024x768 display at the given colour depth and makes the metrics source report dpi
    // as dots per inch. As the cases below show, these two inputs decide the depth line and the
    // font-size line of DisplayReport.
    void UseDisplay(int bits, int dpi) {
        SetDisplayInfo({1024, 768, bits, 1});
        SetScreenMetricsSource([dpi] {
            TScreenMetrics metrics;
            metrics.DotsPerInch = dpi;
            return metrics;
        });
    }
};

TEST_F(AboutBox, ShowsTitleVersionIconAndAddress) {
    TAboutBoxForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About Tressalo"));
    EXPECT_EQ(form.lblProductName->text(), QStringLiteral("Tressalo"));
    EXPECT_EQ(form.lblVersion->text(), QStringLiteral("Version 1.1.0.0, Feb  5 1999"));
    EXPECT_EQ(form.Label4->text(), QStringLiteral("https://tressalo.example.com/"));
    EXPECT_FALSE(form.imgIcon->pixmap().isNull());
    EXPECT_EQ(form.size(), QSize(368, 239));
    // The form is a fixed 368x239, and the 75-wide OK button is centred in it: (368 - 75) / 2 =
    // 146 from the left, at y 208.
    EXPECT_EQ(form.OKButton->geometry(), QRect((368 - 75) / 2, 208, 75, 25));
}

// The report is a header line followed by resolution, depth and font size. Only 1, 4, 8, 16 and 24
// bits have depth names, and 32 reads Unknown. Font size is Small at 96 dpi, Large at 120 and
// Unknown at 144.
TEST_F(AboutBox, DisplayReportHasFourLines) {
    UseDisplay(16, 96);
    const QStringList lines = TAboutBoxForm::DisplayReport().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{"Debug Information:", " Screen Resolution: 1024 x 768",
                                  " Color Depth: 16-bit high color", " Font Size: Small"}));
    const struct {
        int Bits, Dpi;
        const char *Depth, *Font;
    } cases[] = {{32, 96, " Color Depth: Unknown", " Font Size: Small"},
                 {24, 120, " Color Depth: 24-bit true color", " Font Size: Large"},
                 {8, 144, " Color Depth: 256 colors", " Font Size: Unknown"},
                 {4, 96, " Color Depth: 16 colors", " Font Size: Small"},
                 {1, 96, " Color Depth: Monochrome", " Font Size: Small"}};
    for (const auto& c : cases) {
        UseDisplay(c.Bits, c.Dpi);
        const QStringList report = TAboutBoxForm::DisplayReport().split(QLatin1Char('\n'));
        ASSERT_EQ(report.size(), 4);
        EXPECT_EQ(report[2], QString::fromLatin1(c.Depth));
        EXPECT_EQ(report[3], QString::fromLatin1(c.Font));
    }
}

TEST_F(AboutBox, ClickingTheVersionShowsTheReportAndTheLinkOpensTheSite) {
    UseDisplay(16, 96);
    TAboutBoxForm form;
    form.show();
    QString text;
    // This is set up before the click, since the message box appears while the click is handled.
    // The box is answered with Ok, and its text is captured for comparison with the report.
    AnswerMessageBox(QMessageBox::Ok, &text);
    QTest::mouseClick(form.lblVersion, Qt::LeftButton);
    EXPECT_EQ(text, TAboutBoxForm::DisplayReport());
    QUrl opened;
    // Records the URL instead of opening anything. Returning true reports the opening as done.
    SetUrlOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    QTest::mouseClick(form.Label4, Qt::LeftButton);
    EXPECT_EQ(opened, QUrl(QStringLiteral("https://tressalo.example.com/")));
    QTest::mouseClick(form.OKButton, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// Reads a help file from the source tree's resources/help folder as UTF-8, the English file by
// default. A file that will not open records a test failure through EXPECT_TRUE, but the function
// still returns whatever the stream yields.
QString HelpFileText(const char* name = "Tressalo.hlp") {
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/help/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    return in.readAll();
}

TEST(HelpFile, HasEveryTopicTheProgramAsksForAndNoBrokenLinks) {
    const std::vector<THelpTopic> topics = ParseHelpText(HelpFileText());
    std::set<int> numbers;
    for (const THelpTopic& topic : topics) {
        // std::set::insert returns false as its second member on a repeat, so this catches two
        // topics that share a number.
        EXPECT_TRUE(numbers.insert(topic.Number).second) << "twice: " << topic.Number;
        EXPECT_FALSE(topic.Title.isEmpty());
        EXPECT_GT(topic.Body.size(), 100) << topic.Number;
    }
    // These are the topic numbers the program opens. Every topic:N link in any body must also name
    // an existing topic.
    for (int needed : {0, 100, 165, 170, 172, 175, 180, 185, 187, 190, 210, 220, 235})
        EXPECT_TRUE(numbers.count(needed)) << needed;
    // Captures the digits of an href, so href="topic:150" gives 150.
    const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
    for (const THelpTopic& topic : topics)
        for (const auto& match : link.globalMatch(topic.Body))
            EXPECT_TRUE(numbers.count(match.captured(1).toInt()))
                << topic.Number << " links to " << match.captured(1).toStdString();
}

// Each language's help is the English help translated: the same topics in
// the same order, each with the same links and as many paragraphs, list
// items and table rows (so no paragraph is left out).
TEST(HelpFile, EveryLanguageHasTheEnglishTopicsLinksAndParagraphs) {
    // A topic's shape is its number, its sorted link targets, and its counts of <p>, <li> and <tr>
    // openings, in that order.
    struct TShape {
        int number;
        QStringList links;
        std::array<qsizetype, 3> blocks;
    };
    auto shape = [](const char* name) {
        const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
        std::vector<TShape> shapes;
        for (const THelpTopic& topic : ParseHelpText(HelpFileText(name))) {
            QStringList links;
            for (const auto& match : link.globalMatch(topic.Body))
                links << match.captured(1);
            // Sorting makes the comparison independent of where a link sits in the body. A
            // translation may move links within a topic, but it may not add or drop one.
            links.sort();
            shapes.push_back({topic.Number,
                              links,
                              {topic.Body.count(QLatin1String("<p>")),
                               topic.Body.count(QLatin1String("<li>")),
                               topic.Body.count(QLatin1String("<tr>"))}});
        }
        return shapes;
    };
    const std::vector<TShape> english = shape("Tressalo.hlp");
    for (const char* name : {"Tressalo.de.hlp", "Tressalo.fr.hlp"}) {
        const std::vector<TShape> translated = shape(name);
        // Asserting equal sizes first keeps the loop below from indexing past the shorter list.
        ASSERT_EQ(translated.size(), english.size()) << name;
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(translated[i].number, english[i].number) << name;
            EXPECT_EQ(translated[i].links, english[i].links)
                << name << " topic " << english[i].number;
            EXPECT_EQ(translated[i].blocks, english[i].blocks)
                << name << " topic " << english[i].number << ": paragraphs, items, rows";
        }
    }
}

TEST(HelpFile, EveryGamesTopicListsItsKeysAndTheCommonOnesAreNamed) {
    const auto topics = ParseHelpText(HelpFileText());
    // A missing topic gives an empty body, so the contains checks fail instead of dereferencing
    // end().
    auto body = [&](int number) {
        const auto topic = std::find_if(topics.begin(), topics.end(),
                                        [&](const THelpTopic& t) { return t.Number == number; });
        return topic == topics.end() ? QString() : topic->Body;
    };
    // Each game topic must mention the H hint key and link to topic 150. Topic 150 in turn must
    // name every common key in bold.
    for (int game : {165, 170, 172, 175, 180, 185, 187}) {
        EXPECT_TRUE(body(game).contains(QLatin1String("<b>H</b> hint"))) << game;
        EXPECT_TRUE(body(game).contains(QLatin1String("href=\"topic:150\""))) << game;
    }
    for (const char* key : {"Ctrl+Z", "F2", "Ctrl+I", "Ctrl+,", "F1", "Ctrl+Q", "Home", "End",
                            "Enter", "Space", "Esc"})
        EXPECT_TRUE(body(150).contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(key))))
            << key;
}

TEST(HelpFile, ThePointTableIsTheProgramsOwn) {
    const auto topics = ParseHelpText(HelpFileText());
    const auto scoring = std::find_if(topics.begin(), topics.end(),
                                      [](const THelpTopic& t) { return t.Number == 210; });
    ASSERT_NE(scoring, topics.end());
    // Each tuple is a hand name and its three point values, matched as four adjacent cells. For
    // example, <td>Straight</td><td>12</td><td>15</td><td>12</td>.
    for (const auto& [name, english, american, wild] :
         {std::tuple{"Five Of A Kind", 40, 150, 75}, std::tuple{"Straight", 12, 15, 12},
          std::tuple{"Full House", 10, 25, 15}, std::tuple{"None", 0, 0, 1}})
        EXPECT_TRUE(
            scoring->Body.contains(QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td>")
                                       .arg(QLatin1String(name))
                                       .arg(english)
                                       .arg(american)
                                       .arg(wild)))
            << name;
}

TEST(HelpFile, ParsesTopicsAndSkipsCommentsAndBadHeaders) {
    // The input shows the parser's rules. A # line is skipped, and so is a header whose number is
    // not numeric ("x"). A header without a title still starts a topic. CRLF becomes \n, and a
    // final body line without a newline gets one.
    const auto topics = ParseHelpText(QStringLiteral("# comment\r\n@topic 7 Seven\r\n<p>a</p>\r\n"
                                                     "@topic x Broken\n@topic 9\nbody"));
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].Number, 7);
    EXPECT_EQ(topics[0].Title, QStringLiteral("Seven"));
    EXPECT_EQ(topics[0].Body, QStringLiteral("<p>a</p>\n"));
    EXPECT_EQ(topics[1].Number, 9);
    EXPECT_EQ(topics[1].Body, QStringLiteral("body\n"));
}

// F1 in each dialog opens that dialog's own topic.
TEST_F(AboutBox, F1OpensEachDialogsTopic) {
    // The stats and options dialogs are built against the fixture's store, and the help file is
    // pointed at the source tree's English file.
    OpenStore();
    SetApplicationHelpFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/help/Tressalo.hlp"));
    TAboutBoxForm about;
    TStatsDialogForm stats;
    TOptionsDialogForm options;
    // Each dialog is paired with the topic its F1 must open. The dialog stays visible, because
    // help opens beside it and does not replace it.
    const std::pair<QDialog*, int> cases[] = {{&about, 100}, {&stats, 220}, {&options, 190}};
    for (const auto& [dialog, topic] : cases) {
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_F1);
        ASSERT_NE(THelpViewerForm::Instance(), nullptr);
        EXPECT_EQ(THelpViewerForm::Instance()->CurrentTopic(), topic)
            << dialog->objectName().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        // Releasing the viewer between cases means the next case's Instance() cannot report the
        // previous topic.
        THelpViewerForm::Release();
        dialog->hide();
    }
}

TEST_F(AboutBox, RulesOpenEachGamesTopicAndLinksLeadToTopics) {
    TPokerMainForm form(StoreFile());
    SetApplicationHelpFile(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/help/Tressalo.hlp"));
    // The rules topic of each game, in the launcher's order.
    const int topics[] = {185, 180, 170, 175, 165, 172, 187};
    // Ties the table above to the launcher, so a game added or removed without its topic fails
    // here.
    ASSERT_EQ(static_cast<std::size_t>(GameCount()), std::size(topics));
    for (int g = 0; g < GameCount(); ++g) {
        form.lstGames->setCurrentRow(g);
        QTest::mouseClick(form.btnRules, Qt::LeftButton);
        ASSERT_NE(THelpViewerForm::Instance(), nullptr);
        EXPECT_EQ(THelpViewerForm::Instance()->CurrentTopic(), topics[static_cast<std::size_t>(g)]);
    }
    form.Contents1->trigger();
    EXPECT_EQ(THelpViewerForm::Instance()->CurrentTopic(), 0);
    // A link in a topic leads to another topic.
    EXPECT_FALSE(THelpViewerForm::Instance()->ShowTopic(4321)); // unknown: contents instead
    EXPECT_EQ(THelpViewerForm::Instance()->CurrentTopic(), 0);
    THelpViewerForm::Release();

    form.close();
}

// Anything at the help file's path but a help file is reported at once: it is
// never opened in a way that blocks, nor read without a limit.
TEST_F(AboutBox, AnythingButAHelpFileIsReportedAtOnce) {
    // Creates four kinds of non-file at the help path. The first is a FIFO, whose opening blocks
    // until a writer appears. The second is a link to /dev/zero, which reads without end. The
    // third is a sparse file of qint64{1} << 30 = 1073741824 bytes, and the fourth is a folder.
    // missing.hlp is never created.
    const QDir folder(FolderPath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.hlp"))), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("zero.hlp"))));
    {
        // The inner scope closes the QFile, so the sparse file is complete before the viewer looks
        // at it.
        QFile huge(folder.filePath(QStringLiteral("huge.hlp"))); // sparse: no disk space taken
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64{1} << 30));
    }
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.hlp")));
    // A help viewer that opens the FIFO blocks for good: the watchdog then
    // ends the run with a message rather than leaving it hanging.
    std::promise<void> done;
    // If set_value does not come within 20 seconds, std::_Exit ends the process without unwinding.
    // This is needed because a main thread blocked in open() would otherwise never return.
    std::thread watchdog([finished = done.get_future()] {
        if (finished.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
            std::fputs("The help viewer blocked on a help file that is no file.\n", stderr);
            std::_Exit(1);
        }
    });
    // For each kind, the message box is answered and its text captured. The request must come back
    // within 3000 ms and name the file. It must also report that help is unavailable and leave no
    // visible viewer.
    for (const char* kind : {"missing.hlp", "fifo.hlp", "zero.hlp", "huge.hlp", "folder.hlp"}) {
        SCOPED_TRACE(kind);
        SetApplicationHelpFile(folder.filePath(QLatin1String(kind)));
        QString text;
        AnswerMessageBox(QMessageBox::Ok, &text);
        QElapsedTimer clock;
        clock.start();
        ShowHelpTopic(HelpTopic::Options);
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_TRUE(text.contains(QLatin1String(kind)));
        EXPECT_TRUE(text.contains(QStringLiteral("Help is not available.")));
        EXPECT_FALSE(THelpViewerForm::Instance() && THelpViewerForm::Instance()->isVisible());
    }
    // Fulfilling the promise lets the watchdog return at once, so join() does not wait out the 20
    // seconds.
    done.set_value();
    watchdog.join();
    THelpViewerForm::Release();
}

// Installed, the help file is in share/tressalo beside bin/; in a build
// folder it sits beside the program.
TEST(HelpFile, FoundInShareElseBesideTheProgram) {
    // The order matters. With neither file present, the installed path is returned. A file beside
    // the program then wins, and once the installed file exists it wins again. Each QFile
    // temporary creates an empty file and closes it when destroyed.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/tressalo")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString installed = root.filePath(QStringLiteral("share/tressalo/Tressalo.hlp"));
    const QString beside = root.filePath(QStringLiteral("bin/Tressalo.hlp"));
    EXPECT_EQ(HelpFilePathFor(bin), installed); // neither: the report names this one
    ASSERT_TRUE(QFile(beside).open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFilePathFor(bin), beside);
    ASSERT_TRUE(QFile(installed).open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFilePathFor(bin), installed);
}

// A language's help is found the same way; a language without one reads the
// English help.
TEST(HelpFile, InTheLanguageWhereThereIsOne) {
    // The German file exists and is chosen for "de". No French file exists, so "fr" falls back to
    // the English one, as does an empty language.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString english = root.filePath(QStringLiteral("bin/Tressalo.hlp"));
    const QString german = root.filePath(QStringLiteral("bin/Tressalo.de.hlp"));
    ASSERT_TRUE(QFile(english).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(german).open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFilePathFor(bin, QStringLiteral("de")), german);
    EXPECT_EQ(HelpFilePathFor(bin, QStringLiteral("fr")), english);
    EXPECT_EQ(HelpFilePathFor(bin, QString()), english);
}

} // namespace
