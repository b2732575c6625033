// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpviewer.h"

#include "ui/dialogframe.h"

#include "ui/application.h"
#include "ui/logictexts.h"
#include "hands/pokercalc.h"
#include "hands/scoring.h"
#include "store/storefile.h"
#include "translations/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>

// A guarded pointer that turns null once the viewer is deleted, whether by Release or with a
// parent window, so the next Show builds a new viewer instead of using a dangling one.
QPointer<THelpViewerForm> THelpViewerForm::instance_;

// The table of points, in the player's language like the help around it.
QString PointTableHtml() {
    QString html =
        QStringLiteral("<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">\n"
                       "<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>\n")
            .arg(THelpViewerForm::tr("Hand"), THelpViewerForm::tr("English"),
                 THelpViewerForm::tr("American"), THelpViewerForm::tr("Wild (&times; card total)"));
    for (int category = 0; category < HandCategoryCount; ++category) {
        // ScoreTable is read row by row: one row of ScoreSystemCount entries per hand category, so
        // a category's row starts at category times ScoreSystemCount and each scoring system is a
        // column within it.
        const auto row = static_cast<std::size_t>(category) * ScoreSystemCount;
        // Hand names are escaped because they go into HTML; the scores are plain numbers and need
        // no escaping.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>\n")
                    .arg(HandNameText(category).toHtmlEscaped())
                    .arg(ScoreTable[row + EnglishScoring])
                    .arg(ScoreTable[row + AmericanScoring])
                    .arg(ScoreTable[row + WildScoring]);
    }
    return html + QStringLiteral("</table>\n");
}

// Lines before the first valid "@topic" line belong to no topic and are dropped. An "@topic" line
// whose number does not parse is skipped, so the lines after it are added to the previous topic's
// body. Duplicate numbers are both kept; IndexOf finds the first.
std::vector<THelpTopic> ParseHelpText(const QString& text) {
    std::vector<THelpTopic> topics;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        // A trailing carriage return is removed so that files with CRLF line ends parse the same
        // way.
        const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
        if (line.startsWith(QLatin1String("@topic "))) {
            const QString rest = line.mid(7).trimmed();
            const qsizetype space = rest.indexOf(QLatin1Char(' '));
            bool ok = false;
            // The number runs up to the first space. For example, "@topic 210 Scoring systems"
            // gives 210 with the title "Scoring systems", and "@topic 5" gives 5 with an empty
            // title.
            const int number = rest.left(space < 0 ? rest.size() : space).toInt(&ok);
            if (!ok)
                continue;
            topics.push_back({number, space < 0 ? QString() : rest.mid(space + 1).trimmed(), {}});
        } else if (!topics.empty()) {
            // The point table is the program's own, never a second copy.
            topics.back().Body +=
                line == QLatin1String("@pointtable") ? PointTableHtml() : line + QLatin1Char('\n');
        }
    }
    return topics;
}

THelpViewerForm::THelpViewerForm(QWidget* parent)
    : QWidget(parent, Qt::Window), lstTopics_(new QListWidget), splitter_(new QSplitter),
      txtTopic_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpViewerForm"));
    // An open help window does not keep the program running once its other windows have closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 560);
    lstTopics_->setObjectName(QStringLiteral("lstTopics"));
    txtTopic_->setObjectName(QStringLiteral("txtTopic"));
    // The browser never follows links itself; each click reaches TopicLinkClick through
    // anchorClicked.
    txtTopic_->setOpenLinks(false);
    splitter_->addWidget(lstTopics_);
    splitter_->addWidget(txtTopic_);
    // Extra width goes to the topic text, not to the list.
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({200, 560});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter_);
    // Changes of row made by the code itself are silenced with QSignalBlocker, so only the
    // player's choice of a row reaches lstTopicsClick.
    connect(lstTopics_, &QListWidget::currentRowChanged, this, [this] { lstTopicsClick(); });
    connect(txtTopic_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { TopicLinkClick(url); });
}

bool THelpViewerForm::LoadHelpFile(const QString& path) {
    // The same path loads only once, so later changes to the file on disk are not seen. A failed
    // load leaves the earlier topics and loadedFile_ as they were, because both are replaced only
    // after a successful parse.
    if (path == loadedFile_ && !topics_.empty())
        return true;
    // Read as the store reads its file: a FIFO would block the program, a
    // device or a huge file would fill its memory.
    const TFileContents contents =
        ReadRegularFile(QFile::encodeName(path).toStdString(), MaxHelpFileSize);
    if (contents.Status != TFileStatus::Read)
        return false;
    // The bytes are taken as UTF-8.
    std::vector<THelpTopic> topics = ParseHelpText(QString::fromStdString(contents.Text));
    if (topics.empty())
        return false;
    topics_ = std::move(topics);
    loadedFile_ = path;
    // Clearing and refilling the list would otherwise fire currentRowChanged and show topics
    // partway through the load.
    const QSignalBlocker quiet(lstTopics_);
    lstTopics_->clear();
    for (const THelpTopic& topic : topics_) {
        lstTopics_->addItem(topic.Title);
        // The tooltip carries the whole title when the list is too narrow to show it.
        lstTopics_->item(lstTopics_->count() - 1)->setToolTip(topic.Title);
    }
    FitTopicList();
    // No topic is shown until ShowTopic runs on the new topics.
    currentTopic_ = -1;
    return true;
}

// The list is as wide as its longest title, so that every title shows whole
// (within half the window; a narrower list still tells each title in its tip).
void THelpViewerForm::FitTopicList() {
    // The widest title plus both frame edges plus a scroll bar's width, so that a scroll bar never
    // covers the text.
    const int wanted = lstTopics_->sizeHintForColumn(0) + 2 * lstTopics_->frameWidth() +
                       lstTopics_->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    // The width the splitter can share: the window less the layout margins and the splitter
    // handle. At the constructor's width of 760, that is 752 less the handle.
    const int total = width() - margins.left() - margins.right() - splitter_->handleWidth();
    const int list = std::min(wanted, total / 2);
    splitter_->setSizes({list, total - list});
}

int THelpViewerForm::IndexOf(int number) const {
    for (std::size_t i = 0; i < topics_.size(); ++i)
        if (topics_[i].Number == number)
            return static_cast<int>(i);
    return -1;
}

bool THelpViewerForm::ShowTopic(int number) {
    int index = IndexOf(number);
    const bool found = index >= 0;
    // When the contents topic is also missing, IndexOf gives -1, and max turns that into 0, the
    // first topic.
    if (!found)
        index = std::max(IndexOf(HelpTopic::Contents), 0);
    // An empty list is caught here, before the index is used.
    if (topics_.empty())
        return false;
    const THelpTopic& topic = topics_[static_cast<std::size_t>(index)];
    // This is the shown topic's number, which differs from the requested one after a fallback.
    currentTopic_ = topic.Number;
    {
        // Prevents lstTopicsClick from calling ShowTopic a second time for the same topic.
        const QSignalBlocker quiet(lstTopics_);
        lstTopics_->setCurrentRow(index);
    }
    txtTopic_->setHtml(
        QStringLiteral("<h2>%1</h2>%2").arg(topic.Title.toHtmlEscaped(), topic.Body));
    setWindowTitle(tr("%1 Help - %2").arg(ApplicationTitle(), topic.Title));
    return found;
}

void THelpViewerForm::lstTopicsClick() {
    const int row = lstTopics_->currentRow();
    // The row is -1 when the list is empty or has no current row.
    if (row >= 0 && row < static_cast<int>(topics_.size()))
        ShowTopic(topics_[static_cast<std::size_t>(row)].Number);
}

void THelpViewerForm::TopicLinkClick(const QUrl& url) {
    if (url.scheme() == QLatin1String("topic"))
        ShowTopic(url.path().toInt());
    else
        OpenWebAddress(this, url);
}

void THelpViewerForm::Show(const QString& helpFile, int topic) {
    // Above the modal window of the moment, so that the modal window does not
    // block it; a top-level window otherwise.
    QWidget* owner = QApplication::activeModalWidget();
    if (instance_ && instance_->parentWidget() != owner) {
        const QRect geometry = instance_->geometry();
        // setParent hides the widget and can move it, so the saved geometry is restored. Show then
        // shows it again.
        instance_->setParent(owner, Qt::Window);
        instance_->setGeometry(geometry);
    }
    if (!instance_)
        instance_ = new THelpViewerForm(owner);
    // On failure the viewer made above stays hidden and is reused by the next call.
    if (!instance_->LoadHelpFile(helpFile)) {
        TMessageBox box(QMessageBox::Information, ApplicationTitle(),
                        THelpViewerForm::tr("The help file %1 cannot be opened.\n"
                                            "Help is not available.")
                            .arg(helpFile),
                        QMessageBox::Ok, owner ? owner : QApplication::activeWindow());
        box.exec();
        return;
    }
    // A missing topic shows the contents page without telling the player.
    instance_->ShowTopic(topic);
    instance_->show();
    instance_->raise();
    instance_->activateWindow();
}

THelpViewerForm* THelpViewerForm::Instance() {
    return instance_;
}

void THelpViewerForm::Release() {
    delete instance_.data();
}

// ---- help, as every window asks for it ----

namespace {
// Empty until SetApplicationHelpFile is called; while it is empty, ShowHelpTopic works out the
// default path on each call.
QString helpFile;
} // namespace

QString ApplicationHelpFile() {
    return helpFile;
}

void SetApplicationHelpFile(const QString& path) {
    helpFile = path;
}

namespace {

QString HelpFileNamed(const QString& programFolder, const QString& name) {
    const QDir folder(programFolder);
    // cleanPath removes the "..", so a folder P/bin gives P/share/tressalo/name.
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral("../share/tressalo/") + name));
    const QString beside = folder.filePath(name);
    // The file beside the program is chosen only when the installed one is missing and the one
    // beside it exists.
    return !QFileInfo::exists(installed) && QFileInfo::exists(beside) ? beside : installed;
}

} // namespace

QString HelpFilePathFor(const QString& programFolder) {
    return HelpFileNamed(programFolder, QStringLiteral("Tressalo.hlp"));
}

QString HelpFilePathFor(const QString& programFolder, const QString& language) {
    if (!language.isEmpty()) {
        const QString translated =
            HelpFileNamed(programFolder, QStringLiteral("Tressalo.%1.hlp").arg(language));
        // A language file is used only where it exists. Otherwise the English file is looked up in
        // the same two places.
        if (QFileInfo::exists(translated))
            return translated;
    }
    return HelpFilePathFor(programFolder);
}

QString DefaultHelpFilePath() {
    return HelpFilePathFor(QCoreApplication::applicationDirPath(), InstalledLanguage());
}

void ShowHelpTopic(int topic) {
    // A path set through SetApplicationHelpFile takes precedence over the default.
    THelpViewerForm::Show(helpFile.isEmpty() ? DefaultHelpFilePath() : helpFile, topic);
}

void ShowHelpContents() {
    ShowHelpTopic(HelpTopic::Contents);
}
