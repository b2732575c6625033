// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: a window with the list of topics on the left and the
// selected topic on the right, reading the program's help file.
//
// The help file is plain text in UTF-8.  Each topic starts with a line
//   @topic NUMBER TITLE
// followed by the topic's body in simple HTML.  Links between topics are
// written <a href="topic:NUMBER">; other links open in the browser.  Lines
// starting with "#" before the first topic are comments.  Topic 0 is the
// contents page.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

// ---- help, as every window asks for it ----

// The help file, "Tressalo.hlp": installed, in share/tressalo/ beside the
// executable's bin/ folder; in a build folder, beside the executable.
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString& path);
QString DefaultHelpFilePath();
// The help file for a program in programFolder: the installed one when it is
// there, else the one beside the program, else (neither there) the installed
// one's path, which the report of a missing file names.
QString HelpFilePathFor(const QString& programFolder);
// The same for the help in a language ("de": "Tressalo.de.hlp", found the
// same way); the English help where the language has none.
QString HelpFilePathFor(const QString& programFolder, const QString& language);

// No help file is larger: anything larger is no help file of ours.
inline constexpr std::size_t MaxHelpFileSize = 4 * 1024 * 1024;

// Help topic numbers (each game's rules topic is in its catalogue row).
namespace HelpTopic {
inline constexpr int Contents = 0;
inline constexpr int About = 100;
inline constexpr int Options = 190;
inline constexpr int ScoringSystems = 210;
inline constexpr int Statistics = 220;
inline constexpr int SelectHand = 235;
} // namespace HelpTopic

// Opens the help viewer at a topic (HelpTopic::Contents for the contents).
// A missing help file is reported in a message box and nothing else happens.
void ShowHelpTopic(int topic);
void ShowHelpContents();

class QListWidget;
class QSplitter;
class QTextBrowser;
class QUrl;

struct THelpTopic {
    int Number = 0;
    QString Title;
    QString Body;
};

// The topics of a help file's text, in file order.
std::vector<THelpTopic> ParseHelpText(const QString& text);

class THelpViewerForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewerForm(QWidget* parent = nullptr);

    // Loads the file; false (and nothing loaded) when it cannot be read or is
    // no help file: only a regular file up to MaxHelpFileSize is read, and
    // nothing else (a FIFO, a device, a folder) is ever opened.
    bool LoadHelpFile(const QString& path);
    // Shows a topic; false when the file has no such topic (the contents
    // page is shown instead).
    bool ShowTopic(int number);
    int CurrentTopic() const { return currentTopic_; }
    const std::vector<THelpTopic>& Topics() const { return topics_; }

    // The one viewer of the program: opened (or brought to the front) on the
    // topic, above whichever window is modal at the moment so that it can be
    // read and used while that window waits.  A file that cannot be read is
    // reported in a message box.
    static void Show(const QString& helpFile, int topic);
    static THelpViewerForm* Instance();
    // Closes and frees the viewer (at the program's end).
    static void Release();

private:
    void lstTopicsClick();
    void TopicLinkClick(const QUrl& url);
    int IndexOf(int number) const;
    void FitTopicList();

    QListWidget* lstTopics_;
    QSplitter* splitter_;
    QTextBrowser* txtTopic_;
    std::vector<THelpTopic> topics_;
    QString loadedFile_;
    int currentTopic_ = -1;

    static QPointer<THelpViewerForm> instance_;
};
