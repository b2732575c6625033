// SPDX-License-Identifier: GPL-3.0-or-later
// What every game has in common apart from its rules: the places and the
// deck with their flags, the move count and score, the scoring system, and the
// way a hand is left (question, statistics record) and a new one dealt.
#pragma once

#include "cards/cardpile.h"
#include "games/framework/changenotice.h"
#include "games/context.h"
#include "games/framework/gameoutside.h"
#include "games/framework/move.h"
#include "games/framework/placeflags.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The two questions of every game window.
extern const std::string AbandonForNewHandQuestion;
extern const std::string AbandonForExitQuestion;

// Hand numbers understood by StartNewHand and DealHand.
inline constexpr int NewRandomHand = -2;
inline constexpr int SameHandAgain = -1;
// Whether a chosen number deals that very hand (Select Hand, the command
// line): every 32-bit number but the two above.
constexpr bool IsDealNumber(long long number) {
    return number >= INT32_MIN && number <= INT32_MAX && number != NewRandomHand &&
           number != SameHandAgain;
}

class TGame {
public:
    // stockRecord: how many stock cards a snapshot holds (52, Poker Hold'em
    // 104, Poker Yacht 24).
    TGame(int placeCount, int stockRecord, TGameOutside& outside);
    // Deletes the cards still in the game's piles.
    virtual ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Lets the game play on piles it does not own (a window's pile views), so
    // that the game and the views share one set of piles.  Call before the
    // first deal; the piles must be empty and outlive the game's use of them.
    void BindPiles(std::span<TCardPile* const> places, TCardPile* deck);

    int PlaceCount() const { return static_cast<int>(places_.size()); }
    // How many stock cards a snapshot holds.
    int StockRecord() const { return stockRecord_; }
    TCardPile& Place(int place) const { return *places_.at(place); }
    std::span<TCardPile* const> Places() const { return places_; }
    TCardPile& Deck() const { return *deck_; }
    const TPlaceFlags& PlaceFlags(int place) const { return placeFlags_.at(place); }
    const TPlaceFlags& DeckFlags() const { return deckFlags_; }
    // The number of the deal in play.
    int HandNumber() const { return deck_->HandNumber; }
    // The deck's hint: "The deck contains n cards" (or "card" for one).
    virtual std::string DeckHint() const;

    int MoveCount = 0;
    int TotalScore = 0;
    int ScoreSystem = 2;

    // Whether the hand in play has been played: a move made (MoveCount > 0)
    // or what the game also counts as play.  A played hand is recorded when
    // it is left, after a question while it is unfinished.
    bool HandPlayed() const { return !closed_ && (MoveCount > 0 || PlayedWithoutMoves()); }

    // Leaves the hand in play (asking first while it is unfinished, recording
    // it when the game says so) and deals handNumber: -2 a new random deal,
    // -1 the same again, anything else that number.  False when the player
    // said No and nothing changed.
    bool StartNewHand(int handNumber);
    // Whether the window may close: asks while an unfinished hand has moves.
    bool CloseQuery();
    // The window closes: records a hand with moves and empties the piles.
    void Close();
    // The undo command: the undo sound, then the game's restore.
    void Undo();
    bool UndoEnabled() const { return undoEnabled_; }

    // Deals handNumber: the shuffle sound, the numbered deal and the caption,
    // the game's own lay-out (LayOutNewHand), MoveCount 0, then a fresh undo
    // history holding the dealt position with undo disabled, then
    // HandReady.
    void DealHand(int handNumber);
    // The position in play becomes the newest snapshot of the history: the
    // places and stock with their flags, MoveCount and TotalScore, and what
    // the game adds (SaveOwnState).  Undo becomes possible.
    void SaveUndoState();
    // Steps the history back one snapshot and rebuilds the position from it;
    // undo stays possible while an earlier snapshot remains.
    void RestoreUndoState();
    const TUndoHistory& UndoHistory() const { return *history_; }

    // The moves a player can make now, in a fixed order (a list, not a
    // search): every click and drop the rules would take.  Empty once the
    // hand is over and only a new hand is left.
    virtual std::vector<TMove> LegalMoves() const { return {}; }
    // Makes a listed move exactly as the matching click or drop does (sounds,
    // undo step, move count, scores, records, questions).  A move not listed
    // now changes nothing and gives false.
    bool MakeMove(const TMove& move);
    bool IsLegal(const TMove& move) const;
    // Whether a press on pile may lift its top card: a listed drag starts
    // there, or (the deck) the card on offer has a place to go.
    // DeckPileNumber stands for the deck.
    bool LiftsFrom(int pile) const;
    // The listed move a drop of pile from's top card on place to makes: the
    // drag itself, or, where carrying the card on offer does just what a
    // click on the place does, that placing.  Nothing when the rules refuse.
    std::optional<TMove> DropMove(int from, int to) const;
    bool AcceptsDrop(int from, int to) const { return DropMove(from, to).has_value(); }

    // The position in play as a snapshot, and back, outside the undo
    // history: for players and advisors that try moves and take them back.
    TGameContext Position() const;
    void SetPosition(const TGameContext& position);

    // Whether a hand ends by itself once its moves are made; a game whose
    // hand lasts until the player deals again (Poker Shuffle) says no, and
    // its list of moves never empties.
    virtual bool HandEndsByItself() const { return true; }

    // Prices the hand in play again under ScoreSystem (after the options).
    void Rescore();

    // The steps each game supplies.
    virtual bool HandInProgress() const = 0;

protected:
    // Rescore's own part: the game's score sheet under ScoreSystem.
    virtual void RescoreHand() = 0;
    // Makes a move IsLegal has let through.
    virtual void DoMove(const TMove& /*move*/) {}

    // The game's own part of a deal, between the caption and the move count:
    // lay out the new hand and reset its score fields.
    virtual void LayOutNewHand() = 0;
    // After the dealt position is the history's first snapshot.
    virtual void HandReady() {}
    // Fills the stock for a deal (the numbered deal of 52 cards by default).
    virtual void ShuffleStock(int handNumber);
    // The game's own fields of a snapshot (score sheet, hole, hold marks...),
    // beyond the places, stock, move count and total the framework keeps.
    virtual void SaveOwnState(TGameContext& /*context*/) const {}
    // Rebuilds the game's own fields and its score display after the places,
    // stock, MoveCount and TotalScore are back.
    virtual void RestoreOwnState(const TGameContext& /*context*/) {}
    // How one place goes into a snapshot and comes back: top card with its
    // face, Enabled and IsBordered by default.
    virtual void SavePlaceState(int place, TSlotState& slot) const;
    virtual void RestorePlaceState(int place, const TSlotState& slot);

    // Poker Squares counts a hand replaced before any move as a game played.
    virtual bool RecordsHandWithoutMoves() const { return false; }
    // Play that MoveCount does not count (a cash-in) also makes a hand played.
    virtual bool PlayedWithoutMoves() const { return false; }
    // Empties every pile, deleting the cards; animate lets the deck shrink
    // visibly card by card before a new deal.
    virtual void EmptyPiles(bool animate);

    // Whether the position being rebuilt is an undo's (not SetPosition's).
    bool RestoringForUndo() const { return undoing_; }

    TPlaceFlags& MutablePlaceFlags(int place) { return placeFlags_.at(place); }
    TPlaceFlags& MutableDeckFlags() { return deckFlags_; }

    // What a step changes (a move, an undo, a deal...) is gathered and told
    // to the outside in one notice when the step ends; a change made outside
    // any step is told at once.  pile: a place, or DeckPileNumber.
    void NotePile(int pile);
    void NoteScores();
    void NoteSound(GameSound sound);
    // Tells what the step has changed so far now: card by card while the
    // deck shrinks before a deal.  (A question or a record tells it first
    // by itself.)
    void TellChanges();
    // One step of the game, from its construction to its end; steps inside
    // steps belong to the outermost.
    class TStep {
    public:
        explicit TStep(TGame& game) : game_(game) { ++game_.stepDepth_; }
        ~TStep();
        TStep(const TStep&) = delete;
        TStep& operator=(const TStep&) = delete;

    private:
        TGame& game_;
    };

    // Takes the deck's top card off the deck (null when it is empty).
    TCard* TakeDeckTop();
    // Turns the deck's top card over (the deck lies face down, so it shows
    // the card on offer) and shows the deck.
    void TurnUpNextCard();

private:
    // The outside's question and record, after the position so far is shown.
    bool Ask(const std::string& question);
    void Record();
    // Tells the notice when no step is open.
    void TellUnlessInStep();
    void SetUndoEnabled(bool enabled);
    void SaveContext(TGameContext& context) const;
    void RestoreContext(const TGameContext& context);

    int stockRecord_;
    TGameOutside& outside_;
    std::unique_ptr<TUndoHistory> history_;
    std::vector<std::unique_ptr<TCardPile>> ownPiles_;
    std::vector<TCardPile*> places_;
    TCardPile* deck_ = nullptr;
    std::vector<TPlaceFlags> placeFlags_;
    TPlaceFlags deckFlags_;
    bool undoEnabled_ = false;
    TChangeNotice pending_;
    int stepDepth_ = 0;
    bool undoing_ = false;
    // The window has closed: the hand is left and recorded, once.
    bool closed_ = false;
};
