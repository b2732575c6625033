// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogframe.h"

#include "ui/application.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

void SetDialogFrame(QWidget* dialog) {
    // Only what is asked for: the platform adds no minimise, maximise or
    // context-help button of its own.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}

void CentreOver(QWidget* dialog, const QWidget* opener) {
    const QWidget* over = opener != nullptr ? opener->window() : LauncherWindow();
    const QScreen* screen = over != nullptr ? over->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    QSize size = dialog->frameGeometry().size();
    // Never shown yet, the dialog's frame is unknown: the opener's frame
    // stands in for it.
    if (size == dialog->size() && over != nullptr)
        size += over->frameGeometry().size() - over->size();
    QRect place(QPoint(0, 0), size);
    place.moveCenter(over != nullptr ? over->frameGeometry().center() : area.center());
    if (!area.isEmpty()) {
        place.moveLeft(
            std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
        place.moveTop(
            std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    }
    dialog->move(place.topLeft());
}

int ExecOver(QDialog& dialog, const QWidget* opener) {
    CentreOver(&dialog, opener);
    return dialog.exec();
}

TMessageBox::TMessageBox(Icon icon, const QString& title, const QString& text,
                         StandardButtons buttons, QWidget* opener)
    : QMessageBox(icon, title, text, buttons, opener), opener_(opener) {
    SetDialogFrame(this);
}

void TMessageBox::showEvent(QShowEvent* event) {
    // The box takes its size as it is shown; it is placed before it appears.
    QMessageBox::showEvent(event);
    CentreOver(this, opener_);
}
