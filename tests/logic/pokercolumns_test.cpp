// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "hands/pokercalc.h"
#include "games/pokercolumns/pokercolumns.h"
#include "tests/logic/recordingoutside.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

class PokerColumns : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerColumnsGame game{outside};

    const TCard* Top() const { return game.Deck().CardAt(TCardPile::TopIndex); }
    std::string CellCard(int cell) const {
        const TCard* card = game.Place(cell).CardAt(TCardPile::TopIndex);
        return card ? card->Name : "--";
    }
    bool Accepts(int cell) const { return game.IsOpen(cell) && game.IsEmpty(cell); }
    int FirstOpenEmptyCell() const {
        for (int cell = 0; cell < GridPlaces; ++cell)
            if (Accepts(cell))
                return cell;
        return -1;
    }
    // Clicks on the top row fill the grid from the bottom up.
    void FillGrid() {
        for (int i = 0; i < GridPlaces; ++i) {
            ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(i % GridSide)));
        }
    }
    void Click(int cell) { ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(cell))); }
    // The move a drop of the deck's card on a cell makes.
    void DragFromDeck(int cell) {
        ASSERT_TRUE(game.LiftsFrom(DeckPileNumber));
        const std::optional<TMove> move = game.DropMove(DeckPileNumber, cell);
        ASSERT_TRUE(move.has_value());
        ASSERT_TRUE(game.MakeMove(*move));
    }
    // A drag from one cell to another.
    void DragBetweenCells(int from, int to) {
        ASSERT_TRUE(game.LiftsFrom(from));
        ASSERT_TRUE(game.MakeMove(TMove::Drag(from, to)));
    }
    // Fills the grid from the left, cashing in the bottom row whenever no
    // cell is left, until the deck is empty.  The last card goes by a click,
    // or by a drag when byDrag is set.
    void PlayUntilTheDeckIsEmpty(bool lastByDrag = false) {
        while (game.DeckHoldsCards()) {
            const int cell = FirstOpenEmptyCell();
            if (cell < 0) {
                ASSERT_TRUE(game.MakeMove(TMove::CashIn(4)));
            } else if (lastByDrag && game.Deck().GetCardCount() == 1)
                DragFromDeck(cell);
            else {
                ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(cell)));
            }
        }
    }
    // Plays on to the tenth hand, always cashing in the bottom row.
    void PlayToTheEnd() {
        PlayUntilTheDeckIsEmpty();
        while (game.HandInProgress()) {
            ASSERT_TRUE(game.CanCashIn(4));
            ASSERT_TRUE(game.MakeMove(TMove::CashIn(4)));
        }
    }
};

// One whole position, told apart card by card and flag by flag.
std::string Position(const TPokerColumnsGame& g) {
    std::string text;
    auto pile = [&text](const TCardPile& p, const TPlaceFlags& f) {
        for (const TCard* c : p.Cards)
            text += c->Name + (c->FaceUp ? "+" : "-");
        text += f.Enabled ? 'E' : 'e';
        text += f.IsBordered ? 'B' : 'b';
        text += '|';
    };
    for (int cell = 0; cell < GridPlaces; ++cell)
        pile(g.Place(cell), g.PlaceFlags(cell));
    pile(g.Deck(), g.DeckFlags());
    for (const THandSlot& slot : g.Sheet.Slots)
        text += std::to_string(slot.Category) + "/" + std::to_string(slot.CardTotal) + "/" +
                std::to_string(slot.Multiplier) + "/" + std::to_string(slot.Score) + " ";
    return text + std::to_string(g.MoveCount) + " " + std::to_string(g.TotalScore);
}

// The grid as five columns of card names, bottom first (gaps left out).
using Columns = std::array<std::vector<std::string>, GridSide>;
Columns Stacks(const TPokerColumnsGame& g) {
    Columns columns;
    for (int k = 0; k < GridSide; ++k)
        for (int r = GridSide - 1; r >= 0; --r)
            if (const TCard* card = g.Place(GridSide * r + k).CardAt(TCardPile::TopIndex))
                columns[static_cast<std::size_t>(k)].push_back(card->Name);
    return columns;
}

// Every column's cards lie at its bottom without gaps.
void ExpectSettled(const TPokerColumnsGame& g) {
    for (int k = 0; k < GridSide; ++k) {
        bool gap = false;
        for (int r = GridSide - 1; r >= 0; --r) {
            const bool empty = g.Place(GridSide * r + k).GetCardCount() == 0;
            EXPECT_FALSE(gap && !empty) << "a card floats in column " << k << " row " << r;
            gap = gap || empty;
        }
    }
}

TEST_F(PokerColumns, ADealOffersTheWholeDeckOnAnOpenGrid) {
    game.DealHand(1);
    EXPECT_EQ(game.HandNumber(), 1);
    ASSERT_EQ(game.Deck().GetCardCount(), 52);
    for (int i = 0; i < 51; ++i)
        EXPECT_FALSE(game.Deck().CardAt(i)->FaceUp);
    EXPECT_TRUE(Top()->FaceUp);
    EXPECT_TRUE(game.DeckFlags().Enabled);
    for (int cell = 0; cell < GridPlaces; ++cell) {
        EXPECT_TRUE(game.IsOpen(cell));
        EXPECT_TRUE(game.PlaceFlags(cell).IsBordered);
        EXPECT_TRUE(game.IsEmpty(cell));
    }
    for (const TCashInChoice& choice : game.Choices())
        EXPECT_FALSE(choice.Complete);
    for (const THandSlot& slot : game.Sheet.Slots)
        EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_EQ(game.TotalScore, 0);
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_TRUE(game.HandInProgress());
    EXPECT_EQ(outside.sounds.front(), GameSound::Shuffle);
}

// A card clicked or dropped into an upper cell ends in the lowest empty cell
// of its column; the cell it was put in stays open and framed.
TEST_F(PokerColumns, CardsFallToTheLowestEmptyCellOfTheirColumn) {
    for (const bool byDrag : {false, true}) {
        SCOPED_TRACE(byDrag ? "by drag" : "by click");
        game.StartNewHand(3);
        const std::string first = Top()->Name;
        byDrag ? DragFromDeck(2) : Click(2);
        EXPECT_EQ(CellCard(22), first);
        EXPECT_TRUE(game.IsEmpty(2));
        EXPECT_TRUE(game.IsOpen(2));
        EXPECT_TRUE(game.PlaceFlags(2).IsBordered);
        EXPECT_FALSE(game.IsOpen(22));
        EXPECT_FALSE(game.PlaceFlags(22).IsBordered);
        EXPECT_FALSE(game.AcceptsDrop(DeckPileNumber, 22));

        const std::string second = Top()->Name;
        EXPECT_TRUE(Top()->FaceUp);
        byDrag ? DragFromDeck(12) : Click(12);
        EXPECT_EQ(CellCard(17), second);
        EXPECT_TRUE(game.IsEmpty(12));
        EXPECT_EQ(game.MoveCount, 2);
        EXPECT_EQ(game.Deck().GetCardCount(), 50);
        EXPECT_TRUE(game.UndoEnabled());
        EXPECT_EQ(std::count(outside.sounds.begin(), outside.sounds.end(), GameSound::CardDown), 2);
        outside.sounds.clear();
    }
}

TEST_F(PokerColumns, AnOpenEmptyCellTakesTheDecksCardAndOthersDoNot) {
    game.DealHand(4);
    const std::string first = Top()->Name;
    EXPECT_FALSE(game.LiftsFrom(6)); // placing, not dragging
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(6)));
    EXPECT_EQ(CellCard(21), first);
    EXPECT_FALSE(game.LiftsFrom(21)); // closed
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(21)));
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(-1)));
    EXPECT_FALSE(game.MakeMove(TMove::PlaceCard(25)));
    EXPECT_EQ(game.MoveCount, 1);
}

// Cashing in any line takes its five cards out of the game and every column
// closes up in its order: the bottom row lets everything above drop one row,
// a column is left empty.
TEST_F(PokerColumns, CashingInALineRemovesItsCardsAndTheRestFalls) {
    for (int line = 0; line < LineCount; ++line) {
        SCOPED_TRACE(line);
        game.StartNewHand(11);
        FillGrid();
        ASSERT_EQ(game.MoveCount, 25);
        std::array<std::array<std::string, GridSide>, GridSide> before{};
        for (int cell = 0; cell < GridPlaces; ++cell)
            before[cell / GridSide][cell % GridSide] = CellCard(cell);
        const HandResult hand = EvaluateHand(LineHandText(game.Places(), line));
        // The expected stacks: each column without the line's cards.
        Columns expected;
        for (int k = 0; k < GridSide; ++k)
            for (int r = GridSide - 1; r >= 0; --r) {
                const bool inLine = line < GridSide ? r == line : k == line - GridSide;
                if (!inLine)
                    expected[k].push_back(before[r][k]);
            }
        outside.sounds.clear();
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(line)));
        EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CashIn});
        EXPECT_EQ(Stacks(game), expected);
        ExpectSettled(game);
        EXPECT_EQ(game.MoveCount, 25);
        EXPECT_EQ(game.Sheet.Slots[0].Category, hand.Category);
        EXPECT_EQ(game.Sheet.Slots[0].CardTotal, hand.Total);
        EXPECT_EQ(game.Sheet.Slots[0].Multiplier, line < GridSide ? 4 : 2);
        EXPECT_TRUE(game.Sheet.Slots[1].IsEmpty());
        // The cells now empty are open and framed, the filled ones closed
        // (cards remain in the deck).
        for (int cell = 0; cell < GridPlaces; ++cell) {
            EXPECT_EQ(game.IsOpen(cell), game.IsEmpty(cell)) << cell;
            EXPECT_EQ(game.PlaceFlags(cell).IsBordered, game.IsEmpty(cell)) << cell;
        }
        if (line == 4) {
            EXPECT_EQ(CellCard(20), before[3][0]);
        }
        if (line >= GridSide) {
            for (int r = 0; r < GridSide; ++r)
                EXPECT_TRUE(game.IsEmpty(GridSide * r + line - GridSide));
        }
    }
}

TEST_F(PokerColumns, OnlyCompleteLinesCanBeCashedIn) {
    game.DealHand(2);
    for (int cell = 20; cell < 24; ++cell) {
        ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(cell)));
    }
    for (int line = 0; line < LineCount; ++line)
        EXPECT_FALSE(game.Choices()[line].Complete);
    const std::string before = Position(game);
    for (int line : {-1, 4, 5, 10}) {
        EXPECT_FALSE(game.MakeMove(TMove::CashIn(line)));
    }
    EXPECT_EQ(Position(game), before);
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(24)));
    EXPECT_TRUE(game.Choices()[4].Complete);
    EXPECT_TRUE(game.CanCashIn(4));
    const HandResult hand = EvaluateHand(LineHandText(game.Places(), 4));
    EXPECT_EQ(game.Choices()[4].Hint,
              HandNames[hand.Category] + ", " + std::to_string(game.Choices()[4].Points));
    for (int line = 0; line < LineCount; ++line)
        if (line != 4) {
            EXPECT_FALSE(game.Choices()[line].Complete);
            EXPECT_TRUE(game.Choices()[line].Hint.empty());
        }
}

// The multipliers 4 (row) and 2 (column) while the deck holds cards, 2 and 1
// after; they pay only under Wild, and a Wild hand never scores 0.
TEST_F(PokerColumns, MultipliersPayOnlyUnderWild) {
    struct Case {
        bool deckEmpty;
        int line;
        int multiplier;
    };
    const Case cases[] = {{false, 4, 4}, {false, 8, 2}, {true, 4, 2}, {true, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        game.ScoreSystem = WildScoring;
        game.StartNewHand(21);
        if (c.deckEmpty) {
            PlayUntilTheDeckIsEmpty();
            // 22 cards are left: rows 2 to 5 and the bottom of columns 1 and 2.
            ASSERT_TRUE(game.CanCashIn(c.line)) << Position(game);
        } else {
            FillGrid();
        }
        EXPECT_EQ(game.CashInMultiplier(c.line), c.multiplier);
        const HandResult hand = EvaluateHand(LineHandText(game.Places(), c.line));
        const int table = ScoreTable[3 * hand.Category + WildScoring];
        EXPECT_EQ(game.Choices()[c.line].Points, table * hand.Total * c.multiplier);
        const int slot =
            static_cast<int>(std::count_if(game.Sheet.Slots.begin(), game.Sheet.Slots.end(),
                                           [](const THandSlot& s) { return !s.IsEmpty(); }));
        const int totalBefore = game.TotalScore;
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(c.line)));
        EXPECT_EQ(game.Sheet.Slots[slot].Multiplier, c.multiplier);
        EXPECT_GT(game.Sheet.Slots[slot].Score, 0);
        EXPECT_EQ(game.TotalScore, totalBefore + table * hand.Total * c.multiplier);
        for (const int system : {EnglishScoring, AmericanScoring}) {
            game.ScoreSystem = system;
            game.Rescore();
            EXPECT_EQ(game.Sheet.Slots[slot].Score, ScoreTable[3 * hand.Category + system]);
        }
        int sum = 0;
        for (const THandSlot& s : game.Sheet.Slots)
            sum += s.Score;
        EXPECT_EQ(game.TotalScore, sum);
    }
}

TEST_F(PokerColumns, AClickThatEmptiesTheDeckOpensTheGridAndADragDoesNot) {
    for (const bool byDrag : {false, true}) {
        SCOPED_TRACE(byDrag ? "by drag" : "by click");
        game.StartNewHand(8);
        PlayUntilTheDeckIsEmpty(byDrag);
        EXPECT_EQ(game.MoveCount, 52);
        int closed = 0;
        for (int cell = 0; cell < GridPlaces; ++cell)
            closed += game.IsOpen(cell) ? 0 : 1;
        // After the drag every one of the 22 cards on the grid stays closed.
        EXPECT_EQ(closed, byDrag ? 22 : 0);
        EXPECT_TRUE(game.HandInProgress());
    }
}

// In the rearranging phase a card dragged into an upper empty cell of another
// column falls to that column's bottom; it counts no move.
TEST_F(PokerColumns, RearrangingDragsFallAndCountNoMove) {
    game.DealHand(8);
    PlayUntilTheDeckIsEmpty();
    // Rows 2 to 5 are full; columns 1 and 2 also hold a card in row 1.
    ASSERT_FALSE(game.IsEmpty(0));
    ASSERT_TRUE(game.IsEmpty(2));
    const std::string moved = CellCard(0);
    const std::string row2 = CellCard(5);
    const std::string row3 = CellCard(10);
    const int moves = game.MoveCount;
    const int slotsBefore = game.TotalScore;
    const std::string before = Position(game);
    outside.sounds.clear();

    DragBetweenCells(0, 2);
    EXPECT_TRUE(outside.sounds.empty());
    EXPECT_EQ(CellCard(2), moved); // column 3 was full from row 2 down
    EXPECT_TRUE(game.IsEmpty(0));
    EXPECT_EQ(game.MoveCount, moves);
    EXPECT_EQ(game.TotalScore, slotsBefore);
    EXPECT_TRUE(game.UndoEnabled());

    // From the middle of a column into another: the card above closes the gap.
    DragBetweenCells(15, 3);
    EXPECT_EQ(CellCard(15), row3);
    EXPECT_EQ(CellCard(10), row2);
    EXPECT_TRUE(game.IsEmpty(5));
    EXPECT_FALSE(game.IsEmpty(3));
    ExpectSettled(game);
    for (int cell = 0; cell < GridPlaces; ++cell) {
        EXPECT_TRUE(game.IsOpen(cell));
        EXPECT_TRUE(game.PlaceFlags(cell).IsBordered);
    }
    game.Undo();
    game.Undo();
    EXPECT_EQ(Position(game), before);

    // A column's top card dropped above it would fall back: no move.  The
    // card under it goes on top of the column, a real move.
    int refused = 0;
    for (int cell = 0; cell < GridPlaces; ++cell) {
        if (game.IsEmpty(cell) || (cell >= GridSide && !game.IsEmpty(cell - GridSide)))
            continue;
        for (int above = cell % GridSide; above < cell; above += GridSide) {
            EXPECT_FALSE(game.AcceptsDrop(cell, above)) << cell << " " << above;
            EXPECT_TRUE(game.AcceptsDrop(cell + GridSide, above)) << cell << " " << above;
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(Position(game), before);
}

TEST_F(PokerColumns, AnUnfinishedHandWithAnEmptyDeckAsksBeforeANewDeal) {
    game.DealHand(1);
    EXPECT_TRUE(game.LiftsFrom(DeckPileNumber));
    PlayUntilTheDeckIsEmpty();
    EXPECT_FALSE(game.LiftsFrom(DeckPileNumber));
    outside.answer = false;
    EXPECT_FALSE(game.StartNewHand(NewRandomHand));
    EXPECT_EQ(
        outside.questions,
        std::vector<std::string>{"Are you sure you want to abandon this hand and deal a new one?"});
    EXPECT_EQ(game.HandNumber(), 1);
    EXPECT_TRUE(outside.results.empty());
    outside.answer = true;
    const int score = game.TotalScore;
    game.StartNewHand(NewRandomHand);
    EXPECT_NE(game.HandNumber(), 1);
    EXPECT_EQ(game.Deck().GetCardCount(), 52);
    EXPECT_EQ(outside.results, (std::vector<int>{score}));
}

// Each way of leaving a hand, and what it asks and records.
TEST_F(PokerColumns, EveryHandLeftWithMovesIsRecordedOnce) {
    struct Case {
        const char* name;
        int moves;      // cards placed; -1 plays to the tenth hand
        bool byClosing; // leave by closing the window, else New Hand
        bool answer;
        bool asks;
        bool records;
    };
    const Case cases[] = {
        {"new hand after a fresh deal", 0, false, true, false, false},
        {"new hand mid-hand, No", 3, false, false, true, false},
        {"new hand mid-hand, Yes", 3, false, true, true, true},
        {"new hand after the tenth hand", -1, false, false, false, true},
        {"close after a fresh deal", 0, true, true, false, false},
        {"close mid-hand, No", 3, true, false, true, false},
        {"close after the tenth hand", -1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outside.answer = true;
        game.StartNewHand(9);
        outside.questions.clear();
        outside.results.clear();
        if (c.moves < 0) {
            PlayToTheEnd();
            EXPECT_FALSE(game.HandInProgress());
            EXPECT_TRUE(game.Sheet.IsFull());
        }
        for (int i = 0; i < c.moves; ++i) {
            ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(i)));
        }
        const int score = game.TotalScore;
        outside.answer = c.answer;
        if (c.byClosing) {
            const bool closes = game.CloseQuery();
            EXPECT_EQ(closes, !c.asks || c.answer);
            if (closes)
                game.Close();
        } else {
            EXPECT_EQ(game.StartNewHand(NewRandomHand), !c.asks || c.answer);
        }
        EXPECT_EQ(outside.questions.size(), c.asks ? 1u : 0u);
        ASSERT_EQ(outside.results.size(), c.records ? 1u : 0u);
        if (c.records) {
            EXPECT_EQ(outside.results[0], score);
        }
    }
}

TEST_F(PokerColumns, TenHandsEndTheGameWithEveryCardAccountedFor) {
    game.DealHand(5);
    PlayToTheEnd();
    int filled = 0;
    int sum = 0;
    for (const THandSlot& slot : game.Sheet.Slots) {
        filled += slot.IsEmpty() ? 0 : 1;
        sum += slot.Score;
        EXPECT_GT(slot.Score, 0); // Wild: even "None" pays its card total
    }
    EXPECT_EQ(filled, 10);
    EXPECT_EQ(game.TotalScore, sum);
    int left = 0;
    for (int cell = 0; cell < GridPlaces; ++cell)
        left += game.Place(cell).GetCardCount();
    EXPECT_EQ(left, 2);
    for (const TCashInChoice& choice : game.Choices())
        EXPECT_FALSE(choice.Complete);
}

// The snapshot keeps the sheet in the fields the cash-in games use: slot i's
// score, category, card total and multiplier at index i, and nothing in the
// sheet's last ten entries or in the other games' fields.
TEST_F(PokerColumns, EachSnapshotHoldsTheSheetInTheCashInFields) {
    game.DealHand(5);
    auto expectSnapshotOfSheet = [this] {
        const TGameContext& context = game.UndoHistory().Slot(game.UndoHistory().LatestSlot());
        for (int i = 0; i < HandSlotCount; ++i) {
            const THandSlot& slot = game.Sheet.Slots[static_cast<std::size_t>(i)];
            EXPECT_EQ(context.Scores[i], slot.Score) << i;
            EXPECT_EQ(context.Categories[i], slot.Category) << i;
            EXPECT_EQ(context.CardTotals[i], slot.CardTotal) << i;
            EXPECT_EQ(context.Multipliers[i], slot.Multiplier) << i;
        }
        for (int i = HandSlotCount; i < 20; ++i)
            EXPECT_EQ(context.Scores[i] | context.Categories[i] | context.CardTotals[i] |
                          context.Multipliers[i],
                      0)
                << i;
        EXPECT_EQ(context.TotalScore, game.TotalScore);
        EXPECT_EQ(context.MoveCount, game.MoveCount);
        EXPECT_EQ(context.Counter1 | context.Counter2 | context.Hole, 0);
        for (std::int8_t mark : context.HoldMarks)
            EXPECT_EQ(mark, 0);
    };
    expectSnapshotOfSheet();
    PlayUntilTheDeckIsEmpty();
    expectSnapshotOfSheet();
    while (game.HandInProgress()) {
        ASSERT_TRUE(game.CanCashIn(4));
        ASSERT_TRUE(game.MakeMove(TMove::CashIn(4)));
        expectSnapshotOfSheet();
    }
    EXPECT_EQ(game.Sheet.Slots[0].Multiplier, 4); // cashed in while the deck held cards
}

// Undo of each kind of step (click, drag from the deck, cash-in) gives back
// exactly the position before it, back to the deal.
TEST_F(PokerColumns, EachKindOfStepUndoesExactly) {
    game.DealHand(6);
    EXPECT_FALSE(game.UndoEnabled());
    std::vector<std::string> positions{Position(game)};
    ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(3)));
    positions.push_back(Position(game));
    DragFromDeck(8);
    positions.push_back(Position(game));
    for (int i = 0; i < GridPlaces; ++i)
        if (Accepts(i % GridSide)) {
            ASSERT_TRUE(game.MakeMove(TMove::PlaceCard(i % GridSide)));
            positions.push_back(Position(game));
        }
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(7)));
    positions.push_back(Position(game));
    ASSERT_TRUE(game.CanCashIn(5));
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(5)));
    positions.push_back(Position(game));
    ASSERT_EQ(positions.size(), 1u + 25u + 2u);
    for (std::size_t i = positions.size() - 1; i-- > 0;) {
        game.Undo();
        ASSERT_EQ(Position(game), positions[i]) << i;
        EXPECT_EQ(game.UndoEnabled(), i > 0);
    }
}

// Mended: a deal enables the deck view again after an undo brought back a
// position with an empty deck, so its top card can be dragged at once.
TEST_F(PokerColumns, ADealEnablesTheDeckAgainAfterAnUndoRestoredItEmpty) {
    game.DealHand(12);
    PlayUntilTheDeckIsEmpty();
    ASSERT_TRUE(game.CanCashIn(4));
    ASSERT_TRUE(game.MakeMove(TMove::CashIn(4)));
    game.Undo();
    EXPECT_EQ(game.Deck().GetCardCount(), 0);
    EXPECT_TRUE(game.DeckFlags().Enabled); // the empty deck still deals on a press
    game.StartNewHand(13);
    EXPECT_TRUE(game.DeckFlags().Enabled);
    EXPECT_TRUE(game.LiftsFrom(DeckPileNumber));
}

TEST_F(PokerColumns, RandomGamesKeepTheirColumnsSettledAndTheirScoresSummed) {
    std::mt19937 random(4242);
    for (int hand = 0; hand < 40; ++hand) {
        game.StartNewHand(static_cast<int>(random() % 32767));
        for (int step = 0; step < 200 && game.HandInProgress(); ++step) {
            std::vector<int> lines;
            for (int line = 0; line < LineCount; ++line)
                if (game.CanCashIn(line))
                    lines.push_back(line);
            const int cell = FirstOpenEmptyCell();
            if (!lines.empty() && (cell < 0 || !game.DeckHoldsCards() || random() % 4 == 0)) {
                ASSERT_TRUE(game.MakeMove(TMove::CashIn(lines[random() % lines.size()])));
            } else if (cell >= 0 && game.DeckHoldsCards())
                game.MakeMove(TMove::PlaceCard(static_cast<int>(random() % GridSide)));
            else
                break;
            ExpectSettled(game);
            for (int line = 0; line < LineCount; ++line)
                ASSERT_EQ(game.Choices()[line].Complete, game.CanCashIn(line));
        }
    }
}

} // namespace
