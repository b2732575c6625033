// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/dialogframe.h"
#include "ui/logictexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <exception>

namespace {

// Empty until SetApplicationTitle is called, so captions built earlier have no title.
QString title;
// Goes null by itself when the launcher window is destroyed, so LauncherWindow then returns null.
QPointer<QWidget> launcherWindow;
// Empty unless a replacement was set; OpenUrl then falls back to the desktop's handler.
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

void SetUrlOpener(TUrlOpener opener) {
    urlOpener = std::move(opener);
}

bool OpenUrl(const QUrl& url) {
    // Either way the result reports whether a browser could be started, and OpenWebAddress relies
    // on it.
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
}

bool AskYesNo(QWidget* parent, const QString& question) {
    TMessageBox box(QMessageBox::Question, ApplicationTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Both the default and the escape button are No, so only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void OpenWebAddress(QWidget* parent, const QUrl& url) {
    if (OpenUrl(url))
        return;
    const QString address = url.toString();
    TMessageBox box(QMessageBox::Information, ApplicationTitle(),
                    QCoreApplication::translate("Application",
                                                "No web browser could be started to show the "
                                                "page.\n\nIts address, to copy into a browser:\n") +
                        address,
                    QMessageBox::Ok, parent);
    // The address can be selected and copied from the message.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This is shown only after OpenUrl has reported failure; on success the function has already
    // returned.
    box.exec();
}

void OpenWebSite(QWidget* parent) {
    OpenWebAddress(parent, QUrl(QString::fromLatin1(MakersWebAddress)));
}

void FitLabelText(QLabel* label, int width, int margin) {
    QFont font = label->font();
    // The loop measures the text at each size and stops at the first that fits within width minus
    // both margins; for example, width 200 and margin 10 leave 180 pixels. It never measures below
    // 9 pixels, so 8 is the floor even if the text still overflows.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > 8; --pixels) {
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= width - 2 * margin)
            break;
        font.setPixelSize(pixels - 1);
    }
    // The font is set even when the text fit at once, in which case it is unchanged.
    label->setFont(font);
}

void ShowErrorMessage(QWidget* parent, const QString& message) {
    TMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
    box.exec();
}

bool RunReportingErrors(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Only std::exception is caught, and the box opens over whichever modal window is active,
        // if any.
        ShowErrorMessage(QApplication::activeModalWidget(), StoreMessageText(error.what()));
        return false;
    }
}
