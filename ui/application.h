// SPDX-License-Identifier: GPL-3.0-or-later
// What the whole program shares about itself: its title, its questions, its
// reports of refused store writes and the maker's web site.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;

// "Tressalo" once the launcher has been created; captions are built on it.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The launcher window, over which the shared windows centre themselves;
// null while there is none.
QWidget* LauncherWindow();
void SetLauncherWindow(QWidget* launcher);

// The maker's web site.
inline constexpr const char* MakersWebAddress = "https://tressalo.example.com/";

// Opens an address in the desktop's browser.  Tests replace it to see what
// would be opened.
using TUrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(TUrlOpener opener);
bool OpenUrl(const QUrl& url);

// Every question of the program: the application title as its caption, the
// buttons Yes and No, and No as the default button (Enter and Esc both
// answer No), because each question guards a step that cannot be undone.
// True only for Yes.
bool AskYesNo(QWidget* parent, const QString& question);

// Opens a web address in the desktop's browser.  When no browser can be
// started the player is told so, with the address to copy.
void OpenWebAddress(QWidget* parent, const QUrl& url);
// The maker's web site, so.
void OpenWebSite(QWidget* parent);

// A one-line label keeps its place and width: when its text would come
// closer than `margin` to either edge of `width`, the label's font is made a
// pixel smaller at a time (down to 8 pixels) until it does not.
void FitLabelText(QLabel* label, int width, int margin);

// An error told in a message box with the application title as its caption
// and an OK button.
void ShowErrorMessage(QWidget* parent, const QString& message);

// Runs a step that writes the store.  A write the file system refuses ends
// the step where it failed and is reported in a message box with the error's
// text ("Unable to write to ..."); the program carries on.  False when it
// failed.
bool RunReportingErrors(const std::function<void()>& step);
