/*
 * Holds process-wide settings in file-scope variables: the title, the launcher window, the help
 * file and an optional URL opener, each behind a getter and setter. Help falls back to
 * Tressalo.hlp beside the executable while no help file is set, and URLs go to the desktop's
 * handler while no opener is installed. RunReportingErrors runs a step and turns a std::exception
 * into a critical message box.
 */
#include "application.h"

#include "helpviewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <exception>

namespace {

QString title;
// QPointer turns null when the launcher is destroyed, so LauncherWindow never returns a dangling
// pointer.
QPointer<QWidget> launcherWindow;
QString helpFile;
TUrlOpener urlOpener;

} // namespace

QString ApplicationTitle() {
    return title;
}

void SetApplicationTitle(const QString& newTitle) {
    title = newTitle;
}

QWidget* LauncherWindow() {
    return launcherWindow;
}

void SetLauncherWindow(QWidget* launcher) {
    launcherWindow = launcher;
}

QString ApplicationHelpFile() {
    return helpFile;
}

void SetApplicationHelpFile(const QString& path) {
    helpFile = path;
}

QString DefaultHelpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tressalo.hlp"));
}

void ShowHelpTopic(int topic) {
    THelpViewerForm::Show(helpFile.isEmpty() ? DefaultHelpFilePath() : helpFile, topic);
}

void ShowHelpContents() {
    ShowHelpTopic(HelpTopic::Contents);
}

void SetUrlOpener(TUrlOpener opener) {
    urlOpener = std::move(opener);
}

bool OpenUrl(const QUrl& url) {
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
}

bool RunReportingErrors(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Only std::exception is caught; the box's parent is the active modal widget, or none when
        // there is none.
        QMessageBox::critical(QApplication::activeModalWidget(), ApplicationTitle(),
                              QString::fromLocal8Bit(error.what()));
        return false;
    }
}
