// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keys: a mark the arrow keys move over everything on the table a
// player can act on, in the table's own geometry, and the keys that act
// there as the mouse does.  Enter does what a click does; Space lifts a card
// the rules let move (or clicks where there is none), the arrows carry it,
// Enter or Space puts it down and Escape puts it back.  The mark appears at
// the first key and goes at the next mouse click.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QPixmap;
class TFocusMark;

class TKeyCursor : public QObject {
    Q_OBJECT
public:
    // What the cursor asks of its window.
    struct TTable {
        // Everything a player can act on now, in the window's order (End
        // goes to the last); hidden widgets are passed over.
        std::function<std::vector<QWidget*>()> Targets;
        // What a click on the target does.
        std::function<void(QWidget*)> Activate;
        // Lifts the target's card where a drag may start there, as a press
        // of the mouse does (its sound included); false where none may.
        // Then the picture carried.
        std::function<bool(QWidget*)> Lift;
        std::function<QPixmap(QWidget*)> LiftedPicture;
        // The card lifted from `from` is put down on `to`: one move, or none.
        std::function<void(QWidget* from, QWidget* to)> Drop;
    };

    TKeyCursor(QWidget* window, TTable table);
    ~TKeyCursor() override;

    // Whether the key was the cursor's (arrows, Home, End, Enter, Space,
    // Escape while carrying).
    bool Key(const QKeyEvent& event);
    // The mark goes, and a lifted card goes back.
    void Hide();
    // The mark follows its target after a layout or a change of the game.
    void Place();

    // Where an arrow key goes from a target (the same one where none lies
    // that way); Home and End too.
    QWidget* Neighbour(QWidget* from, int key) const;

    bool Shown() const;
    QWidget* Current() const { return current_; }
    QWidget* Lifted() const { return lifted_; }
    const TFocusMark& Mark() const { return *mark_; }

signals:
    // The mark moved to a target (or a card was lifted or put back).
    void Moved(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> VisibleTargets() const;
    QRect AreaOf(const QWidget* target) const;
    QWidget* Home(const std::vector<QWidget*>& targets) const;
    // The nearest target from one in direction (dx, dy).
    QWidget* Nearest(const std::vector<QWidget*>& targets, const QWidget* from, int dx,
                     int dy) const;
    void MoveTo(QWidget* target);
    // The mark over the current target (the top left one where that has
    // gone), with the card carried.
    void Show();
    // The card lifted from the current target follows the mark.
    void Carry();
    void PutDown();

    QWidget* window_;
    TTable table_;
    TFocusMark* mark_;
    QLabel* carried_;
    QPointer<QWidget> current_;
    QPointer<QWidget> lifted_;
};
