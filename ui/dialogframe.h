// SPDX-License-Identifier: GPL-3.0-or-later
// What every dialog of the program has in common: a title bar with its
// caption and a close box, no minimise or maximise button, and a place
// centred over the window that opened it.
#pragma once

#include <QMessageBox>
#include <QPointer>

class QDialog;
class QWidget;

// The dialog's window: a title bar with a close box only.
void SetDialogFrame(QWidget* dialog);
// Moves the dialog so that it stands centred over the opener's window (the
// launcher's when there is no opener, the screen's middle when there is no
// launcher either), pulled back inside the screen's free area.
void CentreOver(QWidget* dialog, const QWidget* opener);
// Centres the dialog over the opener and runs it modally: its result.
int ExecOver(QDialog& dialog, const QWidget* opener);

// A message box with the dialogs' frame, centred over the window that opened
// it once it has taken the size of its text.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                QWidget* opener);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> opener_;
};
