// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "games/framework/holdhandlayout.h"
#include "hands/pokercalc.h"
#include "games/pokerholdem/pokerholdem.h"
#include "tests/logic/recordingoutside.h"
#include "hands/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Fixture for a fresh game per test: outside is declared before game because game is built from
// it, and members are initialised in declaration order.
class PokerHoldem : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerHoldemGame game{outside};

    std::string Hand() const { return game.HandText(); }
    int DeckCount() const { return game.Deck().GetCardCount(); }
    // Marks positions (0 to 4) listed in holds Hold and the others Discard.
    void Mark(const std::vector<int>& holds) {
        // Toggles only the positions whose mark differs from the one wanted, since each ToggleHold
        // flips Discard and Hold; a toggle that fails is reported, as happens for an Off mark once
        // drawing is over.
        for (int position = 0; position < HandPositions; ++position) {
            const bool hold = std::find(holds.begin(), holds.end(), position) != holds.end();
            if ((game.HoldMarks[position] == MarkHold) != hold) {
                EXPECT_TRUE(game.MakeMove(TMove::ToggleHold(position)));
            }
        }
    }
    // Puts these cards on top of the stock, the first on top.
    void Stack(const std::vector<std::string>& names) {
        // Walks the names back to front so that the first name is added last and ends up on top;
        // for {"KS", "KH"}, KH goes on first and KS lands on it.
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            game.Deck().AddCard(Card(*it));
    }
    // Builds a card by trying every number 0 to 51 and keeping the first one whose Name matches,
    // deleting the others; the card returned is handed to the caller.
    static TCard* Card(const std::string& name) {
        for (int number = 0; number < 52; ++number) {
            auto* card = new TCard(number);
            if (card->Name == name)
                return card;
            delete card;
        }
        // An unknown name is reported as a test failure, and card 0 is still returned so the
        // caller has a card to work with.
        ADD_FAILURE() << "no card " << name;
        return new TCard(0);
    }
    // Draws with every card discarded until the stock holds fewer than five.
    void DrawDown() {
        // With every position on Discard, each draw takes five cards, so from 99 cards nineteen
        // draws bring the stock down to four.
        Mark({});
        while (DeckCount() >= 5)
            EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    }
};

// Collects the names of cards from through to-1 of the pile, with index 0 at the bottom.
std::vector<std::string> Names(const TCardPile& pile, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i < to; ++i)
        names.push_back(pile.CardAt(i)->Name);
    return names;
}

// Builds a separate 52-card pile for the hand number as a reference order to compare the game's
// stock against.
std::vector<std::string> Deal52(int hand) {
    TCardPile pile;
    pile.CreateAndShufflePile(hand, 52);
    std::vector<std::string> names = Names(pile, 0, 52);
    pile.Empty(true);
    return names;
}

TEST_F(PokerHoldem, TheStockIsTwoDealsOfTheNumberAndTheHandComesOffItsTop) {
    game.DealHand(1);
    const std::vector<std::string> deal = Deal52(1);
    EXPECT_EQ(game.HandNumber(), 1);
    // 104 cards for two packs, less the five dealt into the hand.
    EXPECT_EQ(DeckCount(), 99);
    EXPECT_EQ(game.DeckHint(), "Cards In Deck: 99");
    // The bottom 52 and the 47 left of the top 52 are the deal of hand 1.
    EXPECT_EQ(Names(game.Deck(), 0, 52), deal);
    // Indices 52 to 98 are the top deal without its last five, which went into the hand.
    EXPECT_EQ(Names(game.Deck(), 52, 99),
              std::vector<std::string>(deal.begin(), deal.begin() + 47));
    // The top card, deal[51], goes to position 0 and each next card to the next position; each
    // name is two characters.
    EXPECT_EQ(Hand(), deal[51] + deal[50] + deal[49] + deal[48] + deal[47]);
    for (int position = 0; position < HandPositions; ++position) {
        EXPECT_TRUE(game.Place(position).CardAt(0)->FaceUp);
        EXPECT_FALSE(game.PlaceFlags(position).IsBordered);
        EXPECT_TRUE(game.PlaceFlags(position).Enabled);
        EXPECT_EQ(game.HoldMarks[position], MarkDiscard);
    }
    for (const TCard* card : game.Deck().Cards)
        EXPECT_FALSE(card->FaceUp);
    // Every card of the pack is there twice.
    std::map<int, int> copies;
    for (const TCard* card : game.Deck().Cards)
        ++copies[card->Number];
    for (int position = 0; position < HandPositions; ++position)
        ++copies[game.Place(position).CardAt(0)->Number];
    // Exactly 52 different numbers, each counted twice across stock and hand, show the stock is
    // two whole packs.
    ASSERT_EQ(copies.size(), 52u);
    for (const auto& [number, count] : copies)
        EXPECT_EQ(count, 2) << number;
    // Right after the deal nothing has been undoable and no slot is filled, yet dealing and
    // cashing in are both open.
    EXPECT_TRUE(game.DealEnabled());
    EXPECT_TRUE(game.CashInEnabled());
    EXPECT_EQ(game.MoveCount, 0);
    EXPECT_FALSE(game.UndoEnabled());
    EXPECT_TRUE(game.HandInProgress());
    for (const THandSlot& slot : game.Sheet.Slots)
        EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(PokerHoldem, ARandomDealStacksTwoNumbersAndARedealRepeatsOnlyTheTopOne) {
    game.DealHand(NewRandomHand);
    const int shown = game.HandNumber();
    // Reference order for the number shown, which should match the upper half of the stock.
    const std::vector<std::string> top = Deal52(shown);
    // The top 52 (the first cards drawn) are the number shown...
    std::vector<std::string> dealt = Names(game.Deck(), 52, 99);
    // Appending positions 4 down to 0 after indices 52 to 98 rebuilds the top deal bottom to top,
    // since position 0 took the very top card.
    for (int position = HandPositions - 1; position >= 0; --position)
        dealt.push_back(game.Place(position).CardAt(0)->Name);
    EXPECT_EQ(dealt, top);
    // ...the bottom 52 another number's.
    const std::vector<std::string> bottom = Names(game.Deck(), 0, 52);
    // A different order shows that the lower half came from a number other than the one shown.
    EXPECT_NE(bottom, top);
    // One draw first, so the redeal is of a hand that has been played.
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    game.StartNewHand(SameHandAgain);
    EXPECT_EQ(game.HandNumber(), shown);
    // After the redeal both halves come from the number shown.
    EXPECT_EQ(Names(game.Deck(), 0, 52), top);
    EXPECT_EQ(Names(game.Deck(), 52, 99), std::vector<std::string>(top.begin(), top.begin() + 47));
}

TEST_F(PokerHoldem, DrawsReplaceTheDiscardsAndKeepTheMarks) {
    game.DealHand(1);
    const std::string dealt = Hand();
    // CardAt(98) is the top of the stock and is drawn first, then CardAt(97).
    const std::string next = game.Deck().CardAt(98)->Name + game.Deck().CardAt(97)->Name;
    Mark({0, 2, 3});
    outside.sounds.clear();
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    // Positions 1 and 4 are discarded, so position 1 gets the top card and position 4 the next;
    // substr(4, 4) keeps held positions 2 and 3.
    EXPECT_EQ(Hand(), dealt.substr(0, 2) + next.substr(0, 2) + dealt.substr(4, 4) + next.substr(2));
    EXPECT_EQ(game.DeckHint(), "Cards In Deck: 97");
    EXPECT_EQ(outside.sounds, std::vector<GameSound>{GameSound::CardDown});
    // The array shows Hold as 1 and Discard as 0, and the marks made before the draw are kept
    // through it.
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{1, 0, 1, 1, 0}));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_TRUE(game.UndoEnabled());

    // Everything on Hold: nothing replaced, still a move and an undo step.
    Mark({0, 1, 2, 3, 4});
    const std::string held = Hand();
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(Hand(), held);
    EXPECT_EQ(DeckCount(), 97);
    EXPECT_EQ(game.MoveCount, 2);
    // Depth is one after the deal and grows by one with each draw, here two.
    EXPECT_EQ(game.UndoHistory().Depth(), 3);

    EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    // A cash-in deals a fresh five from the stock, 97 to 92, counts as a move and sets every mark
    // back to Discard.
    EXPECT_EQ(DeckCount(), 92);
    EXPECT_EQ(game.MoveCount, 3);
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST_F(PokerHoldem, ToggleHoldFlipsDiscardAndHoldButLeavesAnOffMarkAlone) {
    game.DealHand(1);
    EXPECT_TRUE(game.MakeMove(TMove::ToggleHold(2)));
    EXPECT_EQ(game.HoldMarks[2], MarkHold);
    EXPECT_TRUE(game.MakeMove(TMove::ToggleHold(2)));
    EXPECT_EQ(game.HoldMarks[2], MarkDiscard);
    // Positions outside 0 to 4 are refused.
    EXPECT_FALSE(game.MakeMove(TMove::ToggleHold(-1)));
    EXPECT_FALSE(game.MakeMove(TMove::ToggleHold(5)));
    EXPECT_EQ(game.UndoHistory().Depth(), 1); // a mark is no undo step
    DrawDown();
    EXPECT_TRUE(game.MakeMove(TMove::Draw())); // four cards for five places: drawing is over
    // A draw that cannot fill all five places ends drawing and turns every mark Off.
    ASSERT_EQ(game.HoldMarks[2], MarkOff);
    EXPECT_FALSE(game.MakeMove(TMove::ToggleHold(2)));
    EXPECT_EQ(game.HoldMarks[2], MarkOff);
    EXPECT_FALSE(game.PlaceFlags(2).Enabled);
}

TEST_F(PokerHoldem, FiveOfAKindAndTwoIdenticalCardsAreHands) {
    game.DealHand(1);
    // Two packs allow two identical king of spades.
    Stack({"KS", "KS", "KH", "KD", "KC"});
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(Hand(), "KSKSKHKDKC");
    EXPECT_EQ(HandNames[game.CurrentHand.Category], "Five Of A Kind");
    // Five kings at 13 points each: 5 × 13 = 65.
    EXPECT_EQ(game.CurrentHand.CardTotal, 65);
    // The score is the card total times the multiplier for the category, 75 here.
    EXPECT_EQ(game.CurrentHand.HandScore, 75 * 65);
    EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    EXPECT_EQ(game.Sheet.Slots[0].Category, FiveOfAKind);
    EXPECT_EQ(game.TotalScore, 75 * 65);
}

TEST_F(PokerHoldem, TheHandPanelShowsWildPointsWhateverTheSystem) {
    game.DealHand(1);
    // Card total 9 + 9 + 4 + 2 + 7 = 31; with the wild multiplier of 2 for a pair the panel shows
    // 62.
    Stack({"9C", "9D", "4S", "2H", "7C"});
    game.ScoreSystem = EnglishScoring;
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(HandNames[game.CurrentHand.Category], "One Pair");
    EXPECT_EQ(game.CurrentHand.CardTotal, 31); // every card counts
    EXPECT_EQ(game.CurrentHand.HandScore, 2 * 31);
    EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    // The sheet scores by the system in force, one point for the pair under EnglishScoring.
    EXPECT_EQ(game.Sheet.Slots[0].Score, 1);
    EXPECT_EQ(game.TotalScore, 1);
    game.ScoreSystem = AmericanScoring;
    // Rescore recomputes the sheet and the total under the system now set: 2 American, 62 Wild.
    game.Rescore();
    EXPECT_EQ(game.TotalScore, 2);
    game.ScoreSystem = WildScoring;
    game.Rescore();
    EXPECT_EQ(game.TotalScore, 62);
}

TEST_F(PokerHoldem, ADrawThatUsesUpTheStockEndsDrawing) {
    struct Case {
        const char* name;
        std::vector<int> holds; // marks for the last draw, from four cards left
        std::string empty;      // positions left empty
    };
    // From four cards: one hold means four discards, taking the last four cards; five discards
    // leave position 4 without a card; four holds take one card and leave three.
    const Case cases[] = {
        {"exactly: four discards", {2}, ""},
        {"five discards, one place stays empty", {}, "4"},
        {"four holds, three cards left over", {0, 1, 2, 3}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOutside world;
        TPokerHoldemGame holdem(world);
        // Every case plays a game of its own, so no state carries over between cases.
        holdem.DealHand(3);
        holdem.HoldMarks.fill(MarkDiscard);
        while (holdem.Deck().GetCardCount() >= 5)
            EXPECT_TRUE(holdem.MakeMove(TMove::Draw()));
        ASSERT_EQ(holdem.Deck().GetCardCount(), 4);
        ASSERT_TRUE(holdem.DealEnabled());
        for (int position : c.holds)
            EXPECT_TRUE(holdem.MakeMove(TMove::ToggleHold(position)));
        EXPECT_TRUE(holdem.MakeMove(TMove::Draw()));
        // Drawing is over when the stock is empty or a place could not be filled; the four-holds
        // case leaves three cards and all places full, so drawing goes on.
        const bool over = holdem.Deck().GetCardCount() == 0 || !c.empty.empty();
        EXPECT_EQ(holdem.DrawingOver(), over);
        EXPECT_EQ(holdem.DealEnabled(), !over);
        EXPECT_EQ(holdem.DeckFlags().Enabled, !over);
        EXPECT_TRUE(holdem.CashInEnabled());
        for (int position = 0; position < HandPositions; ++position) {
            // A position is expected empty when its digit appears in the case's empty string.
            const bool empty = c.empty.find(char('0' + position)) != std::string::npos;
            EXPECT_EQ(holdem.PositionEmpty(position), empty);
            EXPECT_FALSE(holdem.PlaceFlags(position).IsBordered);
            EXPECT_EQ(holdem.PlaceFlags(position).State, PileMark::Empty);
            const bool held = std::find(c.holds.begin(), c.holds.end(), position) != c.holds.end();
            // Once drawing is over every mark is Off; otherwise the marks just set are kept.
            EXPECT_EQ(holdem.HoldMarks[position], over ? MarkOff : held ? MarkHold : MarkDiscard);
            EXPECT_EQ(holdem.PlaceFlags(position).Enabled, !over);
        }
        // Drawing over: D does nothing any more.
        const int moves = holdem.MoveCount;
        // Draw succeeds only while drawing is still going on, and only then counts as a move.
        EXPECT_EQ(holdem.MakeMove(TMove::Draw()), !over);
        EXPECT_EQ(holdem.MoveCount, over ? moves : moves + 1);
    }
}

TEST_F(PokerHoldem, OnceTheStockIsOutEmptyHandsScoreNothingUntilTheSheetIsFull) {
    // Deal 3, with every card discarded each time, comes down to exactly four cards.
    game.DealHand(3);
    DrawDown();
    EXPECT_TRUE(game.MakeMove(TMove::Draw())); // the last four cards
    ASSERT_TRUE(game.DrawingOver());
    const int moves = game.MoveCount;
    const HandResult left = EvaluateHand(Hand()); // four cards and "--"
    EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    // The first cash-in after the stock is out scores the four cards left, with the empty place
    // counting as "--".
    EXPECT_EQ(game.Sheet.Slots[0].Category, left.Category);
    EXPECT_EQ(game.Sheet.Slots[0].CardTotal, left.Total);
    EXPECT_EQ(Hand(), "----------");
    // With no stock left the hand stays empty, yet cashing in is still open until all ten slots
    // are filled.
    EXPECT_TRUE(game.CashInEnabled());
    EXPECT_FALSE(game.DealEnabled());
    for (int slot = 1; slot < HandSlotCount; ++slot)
        EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    // Each of the ten cash-ins counts as one move.
    EXPECT_EQ(game.MoveCount, moves + 10);
    for (int slot = 1; slot < HandSlotCount; ++slot) {
        EXPECT_EQ(game.Sheet.Slots[slot].Category, NoHand);
        EXPECT_EQ(game.Sheet.Slots[slot].CardTotal, 0);
    }
    for (int system : {EnglishScoring, AmericanScoring, WildScoring}) {
        game.ScoreSystem = system;
        game.Rescore();
        for (int slot = 1; slot < HandSlotCount; ++slot)
            EXPECT_EQ(game.Sheet.Slots[slot].Score, 0) << system;
    }
    // Finished: nothing more to do, keys included.
    EXPECT_FALSE(game.HandInProgress());
    EXPECT_FALSE(game.CashInEnabled());
    const int total = game.TotalScore;
    EXPECT_FALSE(game.MakeMove(TMove::CashInHand()));
    EXPECT_FALSE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(game.MoveCount, moves + 10);
    EXPECT_EQ(game.TotalScore, total);
    // Every mark is Off, which the array shows as -1.
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(PokerHoldem, TheTenthCashInFinishesAndStillDealsFiveCards) {
    // Ten cash-ins straight from the deal, without any draw.
    game.DealHand(8);
    for (int hand = 0; hand < HandSlotCount; ++hand)
        EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    EXPECT_FALSE(game.HandInProgress());
    // The tenth cash-in also deals five cards, so ten cash-ins take 50 cards.
    EXPECT_EQ(DeckCount(), 99 - 50);
    EXPECT_EQ(Hand().find('-'), std::string::npos);
    EXPECT_FALSE(game.DealEnabled());
    EXPECT_FALSE(game.DeckFlags().Enabled);
    EXPECT_FALSE(game.CashInEnabled());
    for (int position = 0; position < HandPositions; ++position) {
        EXPECT_EQ(game.HoldMarks[position], MarkOff);
        EXPECT_FALSE(game.PlaceFlags(position).Enabled);
    }
    int sum = 0;
    for (const THandSlot& slot : game.Sheet.Slots)
        sum += slot.Score;
    EXPECT_EQ(game.TotalScore, sum);
    EXPECT_EQ(game.MoveCount, 10);
    // Left without a question and recorded once.
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    EXPECT_TRUE(outside.questions.empty());
    EXPECT_EQ(outside.results, (std::vector<int>{sum}));
}

TEST_F(PokerHoldem, UndoKeepsPositionsOnHoldAndGivesTheOthersTheirRecordedMarks) {
    game.DealHand(1);
    Mark({0, 1});
    // Positions 0 and 1 are held, so this draw takes three cards, leaving 96.
    EXPECT_TRUE(game.MakeMove(TMove::Draw())); // recorded marks: Hold Hold Discard Discard Discard
    Mark({3});
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    Mark({2, 3}); // 2 now Hold, 3 Hold, 0 and 1 Discard
    // Undo goes back to after the first draw; positions 2 and 3, now Hold, stay Hold, while 0, 1
    // and 4 take their recorded Hold, Hold and Discard.
    game.Undo();
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(DeckCount(), 96);
    EXPECT_EQ(game.DeckHint(), "Cards In Deck: 96");
}

TEST_F(PokerHoldem, UndoPutsBackTheStateOfThePositionItRestores) {
    // Deal 3 comes down to four cards under DrawDown, as in the test above.
    game.DealHand(3);
    DrawDown();
    EXPECT_TRUE(game.MakeMove(TMove::Draw())); // drawing over
    ASSERT_TRUE(game.DrawingOver());
    EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    game.Undo(); // back to drawing over, not to drawing
    EXPECT_TRUE(game.DrawingOver());
    EXPECT_FALSE(game.DealEnabled());
    EXPECT_FALSE(game.DeckFlags().Enabled);
    EXPECT_TRUE(game.CashInEnabled());
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_FALSE(game.PlaceFlags(0).Enabled);
    EXPECT_FALSE(game.PlaceFlags(4).IsBordered); // empty, yet not framed
    // Another undo goes back to the four-card stock with drawing open again and no mark Off.
    game.Undo();                                 // before the last draw: drawing again
    EXPECT_TRUE(game.DealEnabled());
    EXPECT_TRUE(game.DeckFlags().Enabled);
    EXPECT_EQ(DeckCount(), 4);
    for (int position = 0; position < HandPositions; ++position)
        EXPECT_NE(game.HoldMarks[position], MarkOff);

    // Undoing the tenth cash-in gives Cash In back.
    for (int hand = 0; hand < HandSlotCount; ++hand)
        EXPECT_TRUE(game.MakeMove(TMove::CashInHand()));
    ASSERT_FALSE(game.CashInEnabled());
    game.Undo();
    EXPECT_TRUE(game.CashInEnabled());
    EXPECT_TRUE(game.HandInProgress());
}

TEST(HoldHandLayout, ButtonsCentreMoveOutwardAndStaggerWhenTheyWouldTouch) {
    struct Case {
        const char* name;
        int right;
        TSize card;
        bool outward, staggered;
    };
    const Case cases[] = {
        {"large cards: centred", 406, {72, 100}, false, false},
        {"small cards, narrow: staggered", 283, {45, 63}, true, true},
        {"small cards, wide: centred", 600, {45, 63}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row right edge 406 with large cards gives gap (406 − 360) / 6 = 7, card lefts 7, 86,
        // 165…, and button lefts 7 + (72 − 54) / 2 = 16, 95…, which leave room between them.
        const THoldHandLayout layout = LayOutHoldHand(c.right, 20, c.card, {54, 23});
        // The gap splits the width left over from five cards into six equal parts, with integer
        // division.
        const int g = (c.right - 5 * c.card.Width) / 6;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(layout.Cards[i],
                      (TRect{g + i * (c.card.Width + g), 20, c.card.Width, c.card.Height}));
            // Buttons are 54 wide, so on 45-wide cards (45 − 54) / 2 gives −4 and a centred button
            // overhangs its card.
            const int centred = layout.Cards[i].Left + (c.card.Width - 54) / 2;
            // For right edge 283 and 45-wide cards: gap 9, card lefts 9, 63, 117, 171, 225;
            // centred buttons at 5 and 59 would touch, so the two outer buttons line up with the
            // outer card edges, 9 and 225 + 45 − 54 = 216.
            const bool outer = c.outward && (i == 0 || i == 4);
            EXPECT_EQ(layout.Holds[i].Left, !outer   ? centred
                                            : i == 0 ? layout.Cards[0].Left
                                                     : layout.Cards[4].Left + c.card.Width - 54);
            const bool low = c.staggered && (i == 1 || i == 3);
            // A row sits 8 below the cards; a staggered button drops another 31, the button's
            // height of 23 plus the same 8.
            EXPECT_EQ(layout.Holds[i].Top, 20 + c.card.Height + 8 + (low ? 31 : 0));
        }
        // No two buttons of one row touch.
        for (int i = 0; i + 1 < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (layout.Holds[i].Top == layout.Holds[j].Top) {
                    // Strictly less: buttons in one row must have at least one pixel between them.
                    EXPECT_LT(layout.Holds[i].Left + 54, layout.Holds[j].Left);
                }
    }
}

} // namespace
