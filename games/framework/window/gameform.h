// SPDX-License-Identifier: GPL-3.0-or-later
// What every game window has in common: the table with its look, the score
// panel with the commands, numbered deals and the Select Hand dialog, the
// question before an unfinished hand is left, the hint, the remembered
// placement, and the one way in from the table (TTableInput).  The sizes of
// the table, its cards and the smallest window are its TTableLayout's.
//
// A game window derives from TGameForm (or a family's window), creates its
// views and score controls, hands the table's widgets to the input, hands
// over its game, lays out its table and says which widgets show each move
// (TTableMap).  The game's rules live in a TGame; the window shows its
// state and never changes a pile itself.
#pragma once

#include "cards/views/cardpileview.h"
#include "games/advice/moveadvisor.h"
#include "games/framework/gamebase.h"
#include "games/framework/gametraits.h"
#include "games/framework/window/gamecommands.h"
#include "games/framework/window/tableinput.h"
#include "games/framework/window/tablelayout.h"
#include "games/framework/window/tablelook.h"
#include "games/framework/window/tablemap.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class TGameHint;
class TKeyCursor;
class TTableSpeech;

class TGameForm : public QDialog, protected TGameOutside, public TTableMap {
    Q_OBJECT
public:
    // game: the game's catalogue row; launcher: the window hidden while this
    // one is active (may be null).
    TGameForm(const TGameTraits& game, QWidget* launcher);
    ~TGameForm() override;

    int GameIndex() const { return game_.Index; }
    // The display name: caption, statistics and placement section.
    QString GameDisplayName() const { return QString::fromStdString(game_.Name); }
    int HelpContext() const { return game_.HelpTopic; }
    int ScoreSystem() const { return game_ptr_->ScoreSystem; }
    TGame& Game() const { return *game_ptr_; }

    // The score panel, its toolbar, the popup menu and the command keys.
    QFrame* PanelScore() const { return panelScore_; }
    const TGameCommands& Commands() const { return *commands_; }
    // The card views: the deck's (null for none) and the places', in the
    // game's place order.
    TCardPileView* DeckPileView() const { return deck_; }
    const std::vector<TCardPileView*>& Tableau() const { return tableau_; }
    // The label that names the scoring system (hidden), where the score
    // sheet has one.
    QLabel* ScoreModeLabel() const { return lblScoreMode_; }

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

    // The one way in from the table: mouse, keys, reader, menu entries.
    TTableInput& Input() const { return *input_; }
    // Play by keys: the mark the arrows move over the table.
    const TKeyCursor& Keys() const;
    // What a screen reader was told of the last step.
    QString LastAnnouncement() const;

    // TTableMap: by default the places (and the deck) a card move acts on,
    // the places then the deck as the targets, and the views' piles.
    std::vector<QWidget*> TargetsOf(const TMove& move) const override;
    std::vector<QWidget*> ActionTargets() const override;
    int PileOf(const QWidget* widget) const override;
    // What a screen reader says of a target: by default a place of the grid
    // by its row and column, a hand's card by its number, the deck by its
    // count, anything else by its own text (empty: left as it is).
    virtual QString SpokenName(QWidget* target) const;

    void ShowScoringName();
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
    // The card views the window made: the places in the game's order, the
    // deck; each is handed to the input.
    void SetViews(std::vector<TCardPileView*> places, TCardPileView* deck);
    void SetScoreModeLabel(QLabel* label) { lblScoreMode_ = label; }
    TGameCommands& MutableCommands() { return *commands_; }

    // FormResize: the game's layout, run for every size of the window.  It
    // starts with Table().ApplyCardSize for the card (LayOutGrid does).
    virtual void LayOutTable() = 0;
    // The score fields of the game changed.
    virtual void ShowScores() = 0;
    // A pile of the game changed: by default the view takes the flags and
    // repaints.  DeckPileNumber stands for the deck.
    virtual void ShowPile(int pile);
    TCardPileView* ViewOf(int pile) const;

    // What the marks of a hint lie over, the first carrying its label: by
    // default the targets of its move.
    virtual std::vector<QWidget*> MarksOf(const TMoveAdvice& advice) const;
    // A hint was shown or taken away (Hint().Shown() tells which).
    virtual void HintChanged() {}

    // The common 5 x 5 layout of the score panel, the deck and the places,
    // the deck as wide as the game's catalogue row says.
    void LayOutGrid();
    // Shows the drag picture over these widgets too.
    void ShowDragImageOver(std::initializer_list<QWidget*> widgets);

    // TGameOutside: the game's requests, answered by the window.
    bool Confirm(const std::string& question) override;
    void RecordResult(int score) override;
    // Shows what a step of the game changed and plays its sounds.
    void Changed(const TChangeNotice& notice) override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Takes a hint away, and cancels a search still running.
    void ClearHint();
    // The game's layout, and the hint's and the keys' marks after it.
    void LayOutAll();
    void FormShow();
    void FormActivate();
    void FormClose();
    // The scoring system the options hold.
    static int StoredScoreSystem();
    // Reads the look and the card size from the store.
    void ReadTableSettings();
    std::vector<TCardPileView*> ViewsWithDeck() const;
    void LoadPlacement();
    void ReportStoreError(const std::exception& error);

    TGameTraits game_;
    QWidget* launcher_;
    TGame* game_ptr_ = nullptr;
    QFrame* panelScore_;
    TGameCommands* commands_;
    TTableLayout table_;
    TTableLook look_;
    TGameHint* hint_;
    TTableInput* input_;
    TTableSpeech* speech_;
    TCardPileView* deck_ = nullptr;
    std::vector<TCardPileView*> tableau_;
    QLabel* lblScoreMode_ = nullptr; // set by the game's score sheet; hidden
    bool shown_ = false;
    bool dealing_ = false; // a new hand is being dealt: the deck repaints at once
    int storeErrors_ = 0;  // refused store writes told so far
    std::int64_t handDealt_ = 0;   // when the hand in play was dealt (seconds since 1970)
    std::optional<int> ownSystem_; // the scoring system this window was opened with

    static int firstHand;
    static std::optional<int> firstScoreSystem;
};
