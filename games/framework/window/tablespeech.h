// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of a game's table: every target's name, kept
// up to date with the table, and after each step of the game one
// announcement of it (the places it changed, the hand a cash-in scored, the
// total, the end of the hand; a new deal by its number).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TAnnouncer;
class TGame;
struct TChangeNotice;
struct TMove;

class TTableSpeech : public QObject {
    Q_OBJECT
public:
    // What a target is called now (empty: it keeps its own name).
    using TNamer = std::function<QString(QWidget* target)>;
    // The name of a place of the game, by its number.
    using TPlaceNamer = std::function<QString(int place)>;

    TTableSpeech(QWidget* window, TNamer name);

    // Every target is given its name as the table shows it now.
    void Rename(const std::vector<QWidget*>& targets);
    // Enter or a reader's press is about to make the move there: a hand it
    // scores is told by the name the target had.
    void NoteMoveAt(QWidget* target, const TMove& move);
    // Tells the step of the game; grid: the places form the 5 x 5 grid,
    // where a step moving many cards is told by its score alone.
    void Tell(const TChangeNotice& notice, const TGame& game, bool grid,
              const TPlaceNamer& placeName);
    // What the reader was told last.
    QString LastAnnouncement() const;

private:
    QString SpokenStep(const TChangeNotice& notice, const TGame& game, bool grid,
                       const TPlaceNamer& placeName);

    TNamer name_;
    TAnnouncer* announcer_;
    // The name of a target whose hand was scored by keys, as it was before.
    QString scoredByKeys_;
    bool handInProgress_ = false; // as the last step left it
};
