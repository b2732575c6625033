// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerpuzzle/pokerpuzzle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {
// With five places a side, 12 is row 2, column 2, the middle of the grid.
constexpr int Centre = 12;

// Rows and columns are compared rather than place numbers, so 4 and 5 (row 0 column 4, row 1
// column 0) are not neighbours; a place is never its own neighbour, and diagonals never count.
bool AreNeighbours(int a, int b) {
    const int rowA = a / GridSide, columnA = a % GridSide;
    const int rowB = b / GridSide, columnB = b % GridSide;
    return (rowA == rowB && (columnA - columnB == 1 || columnB - columnA == 1)) ||
           (columnA == columnB && (rowA - rowB == 1 || rowB - rowA == 1));
}
} // namespace

TPokerPuzzleGame::TPokerPuzzleGame(TGameOutside& outside)
    : TCashInGame(GridPlaces, outside, false) {
    for (int place = 0; place < GridPlaces; ++place)
        MutablePlaceFlags(place) = {true, false, PileMark::Blank};
    MutableDeckFlags() = {true, false, PileMark::Empty};
}

void TPokerPuzzleGame::LayOutNewHand() {
    // Place 0 gets the last card of the deal, the hole stays at the centre,
    // and the deck keeps deal positions 0 to 27, face down.
    for (int place = 0; place < GridPlaces; ++place) {
        TPlaceFlags& flags = MutablePlaceFlags(place);
        flags = {true, false, PileMark::Blank};
        if (place == Centre) {
            flags.State = PileMark::Lattice;
            // Hole goes back to the centre for every hand, wherever the last hand's slides left
            // it.
            Hole = Centre;
        } else {
            // One card per place except the centre, taken in place order: 24 cards in all.
            TCard* card = TakeDeckTop();
            card->FaceUp = true;
            Place(place).AddCard(card);
        }
        NotePile(place);
    }
    MutableDeckFlags().Enabled = true;
    NotePile(DeckPileNumber);
    // The loop set every place enabled; this narrows that to 7, 11, 13 and 17, the centre's
    // neighbours.
    EnableNeighbours();
    ClearScoreSheet();
}

void TPokerPuzzleGame::EnableNeighbours() {
    for (int place = 0; place < GridPlaces; ++place) {
        // A dead place holds no card, so it stays disabled even beside the hole.
        const bool enabled = AreNeighbours(place, Hole) && Place(place).GetCardCount() > 0;
        // Only places whose flag really changes are noted for redrawing.
        if (PlaceFlags(place).Enabled != enabled) {
            MutablePlaceFlags(place).Enabled = enabled;
            NotePile(place);
        }
    }
}

void TPokerPuzzleGame::AddCardMoves(std::vector<TMove>& moves) const {
    // The vector may already hold other moves; only the slides appended from here on are
    // reordered.
    const auto first = static_cast<std::ptrdiff_t>(moves.size());
    for (int place = 0; place < GridPlaces; ++place)
        if (PlaceFlags(place).Enabled && AreNeighbours(place, Hole) &&
            Place(place).GetCardCount() > 0)
            moves.push_back(TMove::Slide(place));
    // WayOut gives Hole when a line is already complete, and no card lies on the hole, so there is
    // nothing to bring forward.
    const int way = WayOut();
    const auto lead = std::find(moves.begin() + first, moves.end(), TMove::Slide(way));
    if (way != Hole && lead != moves.end())
        std::rotate(moves.begin() + first, lead, lead + 1);
}

void TPokerPuzzleGame::DoCardMove(const TMove& move) {
    if (move.Kind == TMoveKind::Slide)
        SlideCard(move.From);
}

int TPokerPuzzleGame::WayOut() const {
    if (Hole < 0 || Hole >= GridPlaces)
        return -1;
    // A live line has no dead place; only live lines can still fill up.
    std::vector<const TLine*> live;
    for (const TLine& line : GridLines)
        if (std::none_of(line.begin(), line.end(), [this](int place) { return IsDead(place); }))
            live.push_back(&line);
    // The hole is off a live line exactly when that line is full, so a hole here would complete
    // it.
    const auto completes = [&live](int hole) {
        return std::any_of(live.begin(), live.end(), [hole](const TLine* line) {
            return std::find(line->begin(), line->end(), hole) == line->end();
        });
    };
    // Breadth first from the hole over the places that are not dead, keeping
    // for each place the first slide of the way there.
    std::array<int, GridPlaces> firstSlide{};
    firstSlide.fill(-1);
    // The hole maps to itself, so when it already completes a line the search returns Hole at
    // once.
    firstSlide[static_cast<std::size_t>(Hole)] = Hole;
    std::vector<int> queue{Hole};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int place = queue[i];
        if (completes(place))
            return firstSlide[static_cast<std::size_t>(place)];
        for (int next = 0; next < GridPlaces; ++next)
            if (firstSlide[static_cast<std::size_t>(next)] < 0 && AreNeighbours(place, next) &&
                !IsDead(next)) {
                // A neighbour of the hole starts its own way; places further out inherit the first
                // slide of the place they were reached from. With only row 2 (places 10 to 14)
                // live and the hole at 12, place 7 is reached first, lies off that row, and 7 is
                // returned.
                firstSlide[static_cast<std::size_t>(next)] =
                    place == Hole ? next : firstSlide[static_cast<std::size_t>(place)];
                queue.push_back(next);
            }
    }
    // Every reachable place that is not dead lies on every live line, or there is no live line: no
    // slide can complete one.
    return -1;
}

bool TPokerPuzzleGame::LinesLeftToCash() const {
    return WayOut() >= 0;
}

void TPokerPuzzleGame::SlideCard(int place) {
    TCard* card = Place(place).CardAt(TCardPile::TopIndex);
    Place(place).RemoveCard(card);
    Place(Hole).AddCard(card);
    // The place that gets the card loses the hole's lattice, and the place it left takes the
    // lattice.
    MutablePlaceFlags(Hole).State = PileMark::Blank;
    MutablePlaceFlags(place).State = PileMark::Lattice;
    // The old hole is noted before Hole changes, since both places need redrawing.
    NotePile(Hole);
    Hole = place;
    NotePile(place);
    ++MoveCount;
    NoteSound(GameSound::CardDown);
    // Enabling, cash-in choices and then the undo snapshot all follow the new Hole, so the
    // snapshot holds the finished move.
    EnableNeighbours();
    UpdateCashInChoices();
    SaveUndoState();
}

void TPokerPuzzleGame::PlaceCashedIn(int place) {
    MutablePlaceFlags(place).Enabled = true;
}

void TPokerPuzzleGame::LineCashedIn(int line) {
    for (int place : GridLines[static_cast<std::size_t>(line)]) {
        // Places are refilled in the line's order while the deck lasts; with three cards left, a
        // five-place line gets cards in its first three places and the last two become dead.
        if (TCard* card = TakeDeckTop()) {
            card->FaceUp = true;
            Place(place).AddCard(card);
        } else {
            MutablePlaceFlags(place).State = PileMark::Empty;
            // A dead place shows the empty mark without a border and is never refilled in this
            // hand.
            MutablePlaceFlags(place).IsBordered = false;
        }
        NotePile(place);
    }
    NotePile(DeckPileNumber);
    // The deck is noted once because it has shrunk, and the enabling is recomputed because
    // refilled or dead places may border the hole.
    EnableNeighbours();
}

void TPokerPuzzleGame::SavePlaceState(int place, TSlotState& slot) const {
    const TCard* top = Place(place).CardAt(TCardPile::TopIndex);
    // -1 records a place with no card, either the hole or a dead place.
    slot.CardNumber = static_cast<std::int8_t>(top != nullptr ? top->Number : -1);
    slot.Enabled = PlaceFlags(place).Enabled ? 1 : 0;
    // The mark is saved, so the hole's lattice and a dead place's empty mark come back on restore.
    slot.Style = static_cast<std::int8_t>(PlaceFlags(place).State);
    if (top != nullptr)
        slot.FaceUp = top->FaceUp ? 1 : 0;
}

void TPokerPuzzleGame::RestorePlaceState(int place, const TSlotState& slot) {
    Place(place).Empty(true);
    TPlaceFlags& flags = MutablePlaceFlags(place);
    flags.IsBordered = false;
    flags.State = static_cast<PileMark>(slot.Style);
    // Enabled stays false unless a card is restored, so the hole and dead places are never
    // clickable after a restore.
    flags.Enabled = false;
    if (slot.CardNumber == -1)
        return;
    auto* card = new TCard(slot.CardNumber);
    card->FaceUp = slot.FaceUp != 0;
    Place(place).AddCard(card);
    flags.Enabled = slot.Enabled != 0;
}

void TPokerPuzzleGame::SaveOwnState(TGameContext& context) const {
    TCashInGame::SaveOwnState(context);
    // Hole is saved with the rest of the context so that undo restores where the cards can slide.
    context.Hole = static_cast<std::int8_t>(Hole);
}

void TPokerPuzzleGame::RestoreOwnState(const TGameContext& context) {
    Hole = context.Hole;
    // The deck is never clicked; it keeps its hint whether it holds cards or not.
    MutableDeckFlags().Enabled = true;
    NotePile(DeckPileNumber);
    TCashInGame::RestoreOwnState(context);
    // This runs after the base restore and recomputes Enabled from the restored Hole and card
    // counts.
    EnableNeighbours();
}
