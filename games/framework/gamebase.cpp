// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/gamebase.h"
#include "cards/translatable.h"

#include "games/framework/undopiles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

const std::string AbandonForNewHandQuestion =
    QT_TRANSLATE_NOOP("Games", "Are you sure you want to abandon this hand and deal a new one?");
const std::string AbandonForExitQuestion =
    QT_TRANSLATE_NOOP("Games", "Are you sure you want to abandon this hand and exit this game?");

// Makes placeCount + 1 piles of its own: one per place, and the last one as the deck.
TGame::TGame(int placeCount, int stockRecord, TGameOutside& outside)
    : stockRecord_(stockRecord), outside_(outside),
      history_(std::make_unique<TUndoHistory>()),
      placeFlags_(static_cast<std::size_t>(placeCount)) {
    for (int i = 0; i <= placeCount; ++i)
        ownPiles_.push_back(std::make_unique<TCardPile>(this));
    for (int i = 0; i < placeCount; ++i)
        places_.push_back(ownPiles_[static_cast<std::size_t>(i)].get());
    deck_ = ownPiles_.back().get();
}

TGame::~TGame() {
    for (TCardPile* pile : places_)
        pile->Empty(true);
    deck_->Empty(true);
}

// The owned piles are emptied and the deal number is carried over to the bound deck before the
// owned piles are freed.
void TGame::BindPiles(std::span<TCardPile* const> places, TCardPile* deck) {
    if (places.size() != places_.size() || deck == nullptr)
        throw std::invalid_argument("the game needs one pile per place and a deck");
    for (TCardPile* pile : places_)
        pile->Empty(true);
    deck_->Empty(true);
    const int handNumber = deck_->HandNumber;
    places_.assign(places.begin(), places.end());
    deck_ = deck;
    deck_->HandNumber = handNumber;
    ownPiles_.clear();
}

bool TGame::StartNewHand(int handNumber) {
    const TStep step(*this);
    // A game that records hands without moves records them without asking. Only a played hand
    // still in progress asks first, and a No returns before anything changes.
    if (HandPlayed() || RecordsHandWithoutMoves()) {
        if (HandPlayed() && HandInProgress() && !Ask(AbandonForNewHandQuestion))
            return false;
        Record();
    }
    EmptyPiles(true);
    DealHand(handNumber);
    return true;
}

bool TGame::CloseQuery() {
    if (HandPlayed() && HandInProgress())
        return Ask(AbandonForExitQuestion);
    return true;
}

void TGame::Close() {
    const TStep step(*this);
    if (HandPlayed())
        Record();
    // A closed game leaves no hand behind: a second Close records nothing.
    closed_ = true;
    EmptyPiles(false);
}

void TGame::Undo() {
    const TStep step(*this);
    // The undo sound is noted even when the history has nothing to step back to. The step tells it
    // together with the restored piles in one notice.
    NoteSound(GameSound::Undo);
    RestoreUndoState();
}

// animate is not used here. Every place, then the deck, is emptied and noted.
void TGame::EmptyPiles(bool /*animate*/) {
    for (int place = 0; place < PlaceCount(); ++place) {
        places_[static_cast<std::size_t>(place)]->Empty(true);
        NotePile(place);
    }
    deck_->Empty(true);
    NotePile(DeckPileNumber);
}

void TGame::DealHand(int handNumber) {
    // Its own step nests in StartNewHand's, so a deal and what led to it make one notice.
    const TStep step(*this);
    NoteSound(GameSound::Shuffle);
    ShuffleStock(handNumber);
    pending_.HandDealt = true;
    LayOutNewHand();
    MoveCount = 0;
    closed_ = false;
    // The history is cleared before the dealt position is pushed, making it depth 1. SaveUndoState
    // turns undo on, so it is turned off again, since depth 1 cannot be undone.
    history_->ResetUndoHistory();
    SaveUndoState();
    SetUndoEnabled(false);
    HandReady();
}

void TGame::ShuffleStock(int handNumber) {
    deck_->CreateAndShufflePile(handNumber, 52);
}

void TGame::SaveContext(TGameContext& context) const {
    for (int place = 0; place < PlaceCount(); ++place)
        SavePlaceState(place, context.Places[place]);
    SaveStock(context.Stock, stockRecord_, *deck_, deckFlags_);
    context.MoveCount = MoveCount;
    context.TotalScore = TotalScore;
    SaveOwnState(context);
}

void TGame::SaveUndoState() {
    SaveContext(history_->GameContext);
    history_->PushGameContext();
    SetUndoEnabled(true);
}

void TGame::RestoreContext(const TGameContext& context) {
    for (int place = 0; place < PlaceCount(); ++place) {
        RestorePlaceState(place, context.Places[place]);
        NotePile(place);
    }
    RestoreStock(context.Stock, stockRecord_, *deck_, deckFlags_);
    NotePile(DeckPileNumber);
    MoveCount = context.MoveCount;
    TotalScore = context.TotalScore;
    RestoreOwnState(context);
}

void TGame::RestoreUndoState() {
    // When the history refuses, its record still holds the snapshot last pushed or returned to,
    // and that snapshot is rebuilt.
    history_->UndoGameContext();
    const TGameContext& context = history_->GameContext;
    // undoing_ lets RestoreOwnState and the place restores tell an undo from SetPosition.
    undoing_ = true;
    RestoreContext(context);
    undoing_ = false;
    // With one snapshot or none left there is nothing further to undo.
    if (context.UndoDepth <= 1)
        SetUndoEnabled(false);
}

TGameContext TGame::Position() const {
    // Zero-initialised so that fields the game does not save read as zero. The undo history is not
    // touched.
    TGameContext position{};
    SaveContext(position);
    return position;
}

void TGame::SetPosition(const TGameContext& position) {
    const TStep step(*this);
    RestoreContext(position);
}

void TGame::Rescore() {
    const TStep step(*this);
    RescoreHand();
}

bool TGame::IsLegal(const TMove& move) const {
    // Legality is membership in the full list, so each check builds the list once.
    const std::vector<TMove> moves = LegalMoves();
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

bool TGame::MakeMove(const TMove& move) {
    // Checked before the step opens, so a refused move leaves nothing to tell.
    if (!IsLegal(move))
        return false;
    const TStep step(*this);
    DoMove(move);
    return true;
}

bool TGame::LiftsFrom(int pile) const {
    const std::vector<TMove> moves = LegalMoves();
    // For the deck, any placing counts, whatever place it goes to. A place pile lifts only when a
    // drag starts there.
    return std::any_of(moves.begin(), moves.end(), [pile](const TMove& move) {
        return (move.Kind == TMoveKind::Drag && move.From == pile) ||
               (move.Kind == TMoveKind::PlaceCard && pile == DeckPileNumber);
    });
}

std::optional<TMove> TGame::DropMove(int from, int to) const {
    const std::vector<TMove> moves = LegalMoves();
    // The drag is tried first, the placing only from the deck: DropMove(DeckPileNumber, 3) gives
    // Drag(deck, 3) if listed, else PlaceCard(3) if listed, else nothing.
    for (const TMove& move : {TMove::Drag(from, to), TMove::PlaceCard(to)}) {
        if (move.Kind == TMoveKind::PlaceCard && from != DeckPileNumber)
            continue;
        if (std::find(moves.begin(), moves.end(), move) != moves.end())
            return move;
    }
    return std::nullopt;
}

void TGame::SavePlaceState(int place, TSlotState& slot) const {
    SavePlace(slot, Place(place), PlaceFlags(place));
}

void TGame::RestorePlaceState(int place, const TSlotState& slot) {
    RestorePlace(slot, Place(place), MutablePlaceFlags(place));
}

// A window shows the text translated with its number as %1.
[[maybe_unused]] static const char* const DeckHintTexts[] = {
    QT_TRANSLATE_NOOP("Games", "The deck contains %1 card"),
    QT_TRANSLATE_NOOP("Games", "The deck contains %1 cards")};

std::string TGame::DeckHint() const {
    // The text is built in English here, and the translated pair above serves the window.
    const int count = deck_->GetCardCount();
    return "The deck contains " + std::to_string(count) + (count == 1 ? " card" : " cards");
}

TCard* TGame::TakeDeckTop() {
    // The card leaves the deck without a pile note, so the deck's change is not told here.
    TCard* top = deck_->CardAt(TCardPile::TopIndex);
    if (top != nullptr)
        deck_->RemoveCard(top);
    return top;
}

void TGame::TurnUpNextCard() {
    if (TCard* top = deck_->CardAt(TCardPile::TopIndex))
        top->Flip();
    NotePile(DeckPileNumber);
}

void TGame::SetUndoEnabled(bool enabled) {
    // Both undo flags go into the notice even when the value has not changed.
    undoEnabled_ = enabled;
    pending_.UndoChanged = true;
    pending_.UndoAvailable = enabled;
    TellUnlessInStep();
}

// ---- Telling the outside ----

TGame::TStep::~TStep() {
    // Only the end of the outermost step tells the gathered changes.
    if (--game_.stepDepth_ == 0)
        game_.TellChanges();
}

void TGame::NotePile(int pile) {
    pending_.AddPile(pile);
    TellUnlessInStep();
}

void TGame::NoteScores() {
    pending_.Scores = true;
    TellUnlessInStep();
}

void TGame::NoteSound(GameSound sound) {
    pending_.Sounds.push_back(sound);
    TellUnlessInStep();
}

void TGame::TellUnlessInStep() {
    if (stepDepth_ == 0)
        TellChanges();
}

void TGame::TellChanges() {
    // A step that changed nothing sends no notice.
    if (pending_.Empty())
        return;
    // Taken out first: the outside may start the next step from its notice.
    const TChangeNotice notice = std::exchange(pending_, TChangeNotice{});
    outside_.Changed(notice);
}

bool TGame::Ask(const std::string& question) {
    // Pending changes are told first, so the window shows the position the question is about.
    TellChanges();
    return outside_.Confirm(question);
}

void TGame::Record() {
    TellChanges();
    outside_.RecordResult(TotalScore);
}
