// SPDX-License-Identifier: GPL-3.0-or-later
// What every game window has in common: the table with its colour or
// wallpaper, the score panel with the toolbar, the popup menu, numbered deals
// and the Select Hand dialog, the question before an unfinished hand is left,
// the undo wiring, the options, statistics and help commands and the
// remembered placement.  The sizes of the table, its cards and the smallest
// window are its TTableLayout's.  A game window derives from TGameForm,
// creates its views and score controls, hands over its game, and lays out its
// table.  The game's rules live in a TGame; the window shows its state.
#pragma once

#include "cards/views/cardpileview.h"
#include "games/advice/moveadvisor.h"
#include "games/framework/gamebase.h"
#include "games/framework/gametraits.h"
#include "games/framework/window/tablelayout.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPixmap;
class QToolButton;
class TAnnouncer;
class TGameHint;
class TKeyCursor;

class TGameForm : public QDialog, protected TGameOutside {
    Q_OBJECT
public:
    // game: the game's catalogue row; launcher: the window hidden while this
    // one is active (may be null).
    TGameForm(const TGameTraits& game, QWidget* launcher);
    ~TGameForm() override;

    QFrame* PanelScore;
    QFrame* Panel2;
    QToolButton* btnNewHand;
    QToolButton* btnUndo;
    QToolButton* btnStats;
    QToolButton* btnOptions;
    QToolButton* btnExit;
    QToolButton* btnHelp;
    QMenu* PopupMenu1;
    QAction* mnuUndo;
    QAction* mnuNewHand;
    QAction* mnuRedealHand;
    QAction* mnuSelectHand;
    QAction* mnuExit;
    QAction* mnuHint = nullptr; // a game with an advisor: before Exit, key H
    QLabel* lblScoreMode = nullptr; // set by the game's score sheet; hidden
    TCardPileView* DeckPileView = nullptr;
    std::vector<TCardPileView*> Tableau; // in the game's place order

    int GameIndex() const { return game_.Index; }
    // The display name: caption, statistics and placement section.
    QString GameDisplayName() const { return QString::fromStdString(game_.Name); }
    int HelpContext() const;
    int ScoreSystem() const { return game_ptr_->ScoreSystem; }
    TGame& Game() const { return *game_ptr_; }

    // Commands, the same in every window.
    void StartNewHand(int handNumber);
    void btnNewHandClick() { StartNewHand(NewRandomHand); }
    void mnuRedealHandClick() { StartNewHand(SameHandAgain); }
    void mnuSelectHandClick();
    void mnuUndoClick();
    void btnStatsClick();
    void btnOptionsClick();
    void btnHelpClick();
    void btnExitClick() { close(); }
    // Hint: the game's advisor suggests a move, marked on the table with what
    // it is worth until the game next changes.  Not a move: nothing is
    // counted, recorded or played.
    void mnuHintClick();
    const TGameHint& Hint() const { return *hint_; }
    // Play by keys: the mark the arrows move over the table.
    const TKeyCursor& Keys() const { return *keys_; }
    // What a screen reader was told of the last step.
    QString LastAnnouncement() const;
    // Everything on the table a player can act on, in the table's order: by
    // default the places, then the deck.
    virtual std::vector<QWidget*> KeyTargets();
    // The one widget a click on which makes this move (for a drag: where
    // the card is lifted); null for none.  By default the places and the
    // deck a card move starts or ends on.
    virtual QWidget* KeyTargetOf(const TMove& move);
    // What a screen reader says of a target: by default a place of the grid
    // by its row and column, a hand's card by its number, the deck by its
    // count, anything else by its own text (empty: left as it is).
    virtual QString SpokenName(QWidget* target);

    void ShowScoringName();
    void SetPileBackgrounds();

    // The sizes of the table and its cards.
    TTableLayout& Table() { return table_; }

    // The next game window shown deals this hand number first instead of a
    // new random hand (the command line's --deal, a deal played again from
    // the history); it is used once.  With a scoring system, that window
    // plays under it instead of the saved option, which is left as it is,
    // until the player saves another system in the options window.
    static void SetFirstHand(int handNumber, std::optional<int> scoreSystem = std::nullopt) {
        firstHand = handNumber;
        firstScoreSystem = scoreSystem;
    }

    // Esc does not close a game window; closing goes through the question.
    void reject() override;

protected:
    // The window as the game's outside world.
    TGameOutside& Outside() { return *this; }
    // The game window's own part of FormCreate is done: hand over the game
    // (bound to the views' piles), then the placement is read.
    void FinishCreate(TGame* game);

    // FormResize: the game's layout, run for every size of the window.  It
    // starts with Table().ApplyCardSize for the card (LayOutGrid does).
    virtual void LayOutTable() = 0;
    // The score fields of the game changed.
    virtual void ShowScores() = 0;
    // A pile of the game changed: by default the view takes the flags and
    // repaints.  DeckPileNumber stands for the deck.
    virtual void ShowPile(int pile);
    TCardPileView* ViewOf(int pile) const;
    int PlaceOf(const TCardPileView* view) const;
    // The pile a view shows: a place, or DeckPileNumber for the deck.
    int PileOf(const TCardPileView* view) const;
    // The end of a drag from source: the move its drop makes, or nothing.
    void MakeDropMove(const TCardPileView* source);

    // What the marks of a hint lie over, the first carrying its label: by
    // default the places (and deck) a card move acts on.
    virtual std::vector<QWidget*> HintTargets(const TMoveAdvice& advice);
    // A hint was shown or taken away (Hint().Shown() tells which).
    virtual void HintChanged() {}

    // The common 5 x 5 layout of the score panel, the deck and the places,
    // the deck as wide as the game's catalogue row says.
    void LayOutGrid();
    // Puts the six toolbar buttons at these lefts in a toolbar this wide
    // (standard: 8, 54, 99, 145, 190, 236 in 269).
    void PlaceToolbar(const std::array<int, 6>& lefts, int width);

    // Drag-and-drop conventions.  Over the window's background every drop is
    // refused and the dragged view's target cleared.
    void FormDragOver(QWidget* sender, TCardPileView* source, int x, int y, TDragState state,
                      bool& accept);
    // A drag leaving a target view: outside the window the target is cleared
    // and the drop refused; inside it stays.
    void ApplyLeaveRule(TCardPileView* source, TDragState state, bool& accept) const;
    // Shows the drag picture over these widgets too.
    void ShowDragImageOver(std::initializer_list<QWidget*> widgets);

    // TGameOutside: the game's requests, answered by the window.
    bool Confirm(const std::string& question) override;
    void RecordResult(int score) override;
    // Shows what a step of the game changed and plays its sounds.
    void Changed(const TChangeNotice& notice) override;
    void PlaySound(GameSound sound);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The stored settings the table is painted with, read when the window is
    // shown and each time its options close, never on a paint.
    struct TTableLook {
        int BackgroundType = 0;             // 0: the colour; otherwise the wallpaper
        QColor Color;                       // BGColor
        const QPixmap* Wallpaper = nullptr; // the host's, with a wallpaper background
    };

    void BuildToolbar();
    void BuildPopupMenu();
    // Undo Ctrl+Z, New Hand F2, Exit Ctrl+Q, Statistics Ctrl+I, Options
    // Ctrl+comma (Help F1 is the window's own key).
    void AddCommandKeys();
    // The keyboard's table: what Enter, Space and a drop by keys do.
    TKeyCursor* MakeKeyCursor();
    // What Enter on the mark there does (a screen reader's press too).
    void KeyActivate(QWidget* target);
    bool KeyCanLift(QWidget* target) const;
    void KeyDrop(QWidget* from, QWidget* to);
    // Every target's accessible name from the table as it is now.
    void UpdateSpokenNames();
    // Screen readers meet every target as a button that Enter presses.
    void MarkReaderTargets();
    // What a screen reader is told of a step: the places it changed (a
    // card put down, two swapped), the hand a cash-in scored, the total,
    // the end of the hand; a new deal by its number.
    QString SpokenStep(const TChangeNotice& notice);
    // The game's layout, and the hint's marks after it.
    void LayOutAll();
    void FormShow();
    void FormActivate();
    void FormClose();
    // Reads the look and the card size from the store.
    void ReadTableSettings();
    void ApplyWindowColor(bool wallpaper);
    void LoadPlacement();
    void ReportStoreError(const std::exception& error);

    TGameTraits game_;
    QWidget* launcher_;
    TGame* game_ptr_ = nullptr;
    TTableLayout table_;
    TTableLook look_;
    TGameHint* hint_;
    TKeyCursor* keys_;
    TAnnouncer* announcer_;
    // What the screen reader last heard of a hand scored by keys: the
    // target's name as it was before the move.
    QString scoredByKeys_;
    bool handInProgress_ = false; // as the last step left it
    bool shown_ = false;
    bool dealing_ = false; // a new hand is being dealt: the deck repaints at once
    int storeErrors_ = 0;  // refused store writes told so far
    std::int64_t handDealt_ = 0;     // when the hand in play was dealt (seconds since 1970)
    std::optional<int> ownSystem_;   // the scoring system this window was opened with

    static int firstHand;
    static std::optional<int> firstScoreSystem;
};
