// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/context.h"
#include "cards/dealrandom.h"
#include "hands/pokercalc.h"
#include "games/pokeryacht/pokeryacht.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A game whose deal seeds from a fixed clock.
class PokerYacht : public ::testing::Test {
protected:
    RecordingOutside outside;
    TPokerYachtGame game{outside};

    void SetUp() override {
        // A fixed clock makes every NewRandomHand deal take the same number in every run, so two
        // games built with this clock deal alike.
        game.Clock = [] { return 1000u; };
    }
    // Replaces the hand by these cards (face up).
    void Hand(const std::vector<std::string>& names) {
        // Each position is emptied before its card goes in, so the hand holds exactly the named
        // cards; names must hold at least HandPositions entries, since it is indexed unchecked.
        for (int position = 0; position < HandPositions; ++position) {
            game.Place(position).Empty(true);
            auto* card = Card(names[static_cast<std::size_t>(position)]);
            card->FaceUp = true;
            game.Place(position).AddCard(card);
        }
    }
    // Builds the 52 cards by number until one's name matches, deleting each miss; an unknown name
    // records a failure and still returns card 0, so the caller always gets a card to place.
    static TCard* Card(const std::string& name) {
        for (int number = 0; number < 52; ++number) {
            auto* card = new TCard(number);
            if (card->Name == name)
                return card;
            delete card;
        }
        ADD_FAILURE() << "no card " << name;
        return new TCard(0);
    }
    // Gives the position of the name in CategoryNames; a name not in the list gives the list's
    // size.
    int Category(const std::string& name) const {
        return static_cast<int>(std::find(CategoryNames.begin(), CategoryNames.end(), name) -
                                CategoryNames.begin());
    }
    // Scores the value categories so that their sub-total is as given, with
    // the other categories left open: a test-only shortcut into the card.
    void SubTotal(const std::vector<int>& scores) {
        // Sets Score and Used directly on the first scores.size() categories; RefreshScoreCard
        // then recomputes sub-total, bonus, bonus hint and total from them, which the bonus test
        // checks.
        for (std::size_t i = 0; i < scores.size(); ++i) {
            game.Categories[i].Score = scores[i];
            game.Categories[i].Used = true;
        }
        game.RefreshScoreCard();
    }
};

// A throwaway game with its own outside builds the deck for a given turn number, so the test's
// game is left untouched; the numbers come out in deck order, index 0 first.
std::vector<int> TurnDeck(int hand) {
    RecordingOutside quiet;
    TPokerYachtGame yacht(quiet);
    yacht.BuildTurnDeck(hand);
    std::vector<int> numbers;
    for (const TCard* card : yacht.Deck().Cards)
        numbers.push_back(card->Number);
    return numbers;
}

TEST_F(PokerYacht, ATurnDeckIsTheNumberedShuffleOfTheTwentyFourCards) {
    const std::vector<int> cards = {0,  8,  9,  10, 11, 12, 13, 21, 22, 23, 24, 25,
                                    26, 34, 35, 36, 37, 38, 39, 47, 48, 49, 50, 51};
    for (int hand : {0, 1, 77, 32766}) {
        SCOPED_TRACE(hand);
        std::vector<int> deck = TurnDeck(hand);
        // The shuffle, done here by its own steps.
        std::vector<int> a = cards;
        // The expected order: seed with the hand number, then 72 swaps, three passes over the 24
        // places, each swapping place i % 24 with a random one (i = 25 swaps place 1).
        DealRandom::Seed(static_cast<std::uint32_t>(hand));
        for (int i = 0; i < 72; ++i)
            std::swap(a[static_cast<std::size_t>(i % 24)],
                      a[static_cast<std::size_t>(DealRandom::Random(24))]);
        EXPECT_EQ(deck, a);
        std::sort(deck.begin(), deck.end());
        // Sorted, the deck must equal the list, so the shuffle neither loses nor repeats a card.
        EXPECT_EQ(deck, cards);
    }
}

TEST_F(PokerYacht, TheDealSeedsFromTheClockAndTheCaptionKeepsItsFirstNumber) {
    game.DealHand(NewRandomHand);
    const int first = game.DealNumber();
    // One deal gives one HandDealt notice.
    EXPECT_EQ(outside.deals, 1);
    // The same clock gives the same number.
    RecordingOutside other;
    TPokerYachtGame again(other);
    again.Clock = [] { return 1000u; };
    again.DealHand(NewRandomHand);
    EXPECT_EQ(again.DealNumber(), first);
    // 24 cards less the five dealt face up leave 19.
    EXPECT_EQ(game.Deck().GetCardCount(), 19);
    for (int position = 0; position < HandPositions; ++position)
        EXPECT_TRUE(game.Place(position).CardAt(0)->FaceUp);

    // Scoring ends the turn and builds the next turn's deck under a new number, yet sends no
    // HandDealt notice, so the caption keeps the first number.
    EXPECT_TRUE(game.MakeMove(TMove::ScoreCategory(Category("Aces"))));
    const int second = game.DealNumber();
    EXPECT_NE(second, first);
    EXPECT_EQ(outside.deals, 1); // the caption is not told
    EXPECT_EQ(game.Deck().GetCardCount(), 19);
    // Redeal deals the current turn's number; the caption then shows it.
    std::vector<int> turn = TurnDeck(second);
    // SameHandAgain redeals the current turn's number, not the first, and this time the caption is
    // told.
    game.StartNewHand(SameHandAgain);
    EXPECT_EQ(game.DealNumber(), second);
    EXPECT_EQ(outside.deals, 2);
    std::vector<int> dealt;
    for (const TCard* card : game.Deck().Cards)
        dealt.push_back(card->Number);
    // The remaining deck followed by the hand from the last position to the first rebuilds the
    // turn deck exactly.
    for (int position = HandPositions - 1; position >= 0; --position)
        dealt.push_back(game.Place(position).CardAt(0)->Number);
    EXPECT_EQ(dealt, turn);
}

TEST_F(PokerYacht, CategoriesScoreTheHand) {
    struct Case {
        std::vector<std::string> hand;
        std::vector<std::pair<const char*, int>> scores;
    };
    // Worked sums: three jacks score 3 × 11 = 33, JC + QC give Clubs 11 + 12 = 23, four nines give
    // Nines 36 and, with AS, Spades 9 + 14 = 23; a hand also counts for the smaller poker
    // categories it contains, such as One Pair from a full house.
    const Case cases[] = {
        {{"JC", "JS", "JD", "QC", "QH"},
         {{"Jacks", 33},
          {"Queens", 24},
          {"Nines", 0},
          {"One Pair", 50},
          {"Two Pair", 60},
          {"3 Of A Kind", 70},
          {"Full House", 80},
          {"Straight", 0},
          {"Flush", 0},
          {"4 Of A Kind", 0},
          {"Straight Flush", 0},
          {"Clubs", 23},
          {"Hearts", 12},
          {"Spades", 11}}},
        {{"TH", "JH", "QH", "KH", "AH"},
         {{"Straight", 90},
          {"Flush", 100},
          {"Straight Flush", 120},
          {"Hearts", 60},
          {"Clubs", 0},
          {"Aces", 14},
          {"One Pair", 0},
          {"Full House", 0}}},
        {{"9C", "9S", "9D", "9H", "AS"},
         {{"Nines", 36},
          {"4 Of A Kind", 110},
          {"3 Of A Kind", 70},
          {"One Pair", 50},
          {"Two Pair", 0},
          {"Full House", 0},
          {"Spades", 23}}},
        {{"9C", "TD", "JS", "QC", "KH"}, {{"Straight", 90}, {"Flush", 0}, {"Diamonds", 10}}},
    };
    // Dealing first puts the game in a hand so the places exist for Hand to overwrite.
    game.DealHand(5);
    for (const Case& c : cases) {
        Hand(c.hand);
        for (const auto& [name, points] : c.scores)
            EXPECT_EQ(game.ScoreCategory(Category(name)), points) << game.HandText() << " " << name;
    }
}

TEST_F(PokerYacht, ScoringACategoryEndsTheTurnAndAUsedOneIgnoresClicks) {
    game.DealHand(5);
    Hand({"JC", "JS", "JD", "QC", "QH"});
    // Each open category's hint is its score for the current hand as text.
    game.ShowCategoryHints();
    EXPECT_EQ(game.Categories[static_cast<std::size_t>(Category("Full House"))].Hint, "80");
    outside.sounds.clear();
    // Scoring plays the cash-in sound first, clears the category's hint, counts one move, resets
    // the draw count and clears every hold mark.
    EXPECT_TRUE(game.MakeMove(TMove::ScoreCategory(Category("Full House"))));
    EXPECT_EQ(outside.sounds.front(), GameSound::CashIn);
    const TCategory& fullHouse = game.Categories[static_cast<std::size_t>(Category("Full House"))];
    EXPECT_TRUE(fullHouse.Used);
    EXPECT_EQ(fullHouse.Score, 80);
    EXPECT_EQ(fullHouse.Hint, "");
    EXPECT_EQ(game.TotalScore, 80);
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.CategoriesUsed, 1);
    EXPECT_EQ(game.DrawCount, 0);
    EXPECT_EQ(game.HoldMarks, (std::array<int, 5>{0, 0, 0, 0, 0}));
    const std::string hand = game.HandText();
    // A used category refuses the click and changes nothing: no move, no new cards, no score.
    EXPECT_FALSE(game.MakeMove(TMove::ScoreCategory(Category("Full House"))));
    EXPECT_EQ(game.MoveCount, 1);
    EXPECT_EQ(game.HandText(), hand);
    EXPECT_EQ(game.TotalScore, 80);
}

TEST_F(PokerYacht, TwoDrawsATurnAndUndoKeepsTheLimit) {
    game.DealHand(5);
    EXPECT_TRUE(game.MakeMove(TMove::ToggleHold(0)));
    const std::string first = game.HandText().substr(0, 2);
    // The held first card stays; the four others are replaced, taking 19 to 15.
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(game.HandText().substr(0, 2), first);
    EXPECT_EQ(game.Deck().GetCardCount(), 15);
    // Draws change DrawCount but not MoveCount.
    EXPECT_EQ(game.MoveCount, 0); // draws are no moves
    EXPECT_TRUE(game.DealEnabled());
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_EQ(game.DrawCount, 2);
    EXPECT_FALSE(game.DealEnabled());
    EXPECT_FALSE(game.MakeMove(TMove::Draw())); // no third
    // Holds last across draws: the second draw again replaces four cards, 15 to 11.
    EXPECT_EQ(game.Deck().GetCardCount(), 11);
    // Undo restores the draw count, and with one draw left Deal is enabled again.
    game.Undo(); // undoing the second draw gives Deal back
    EXPECT_EQ(game.DrawCount, 1);
    EXPECT_TRUE(game.DealEnabled());
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    EXPECT_TRUE(game.MakeMove(TMove::ScoreCategory(Category("Clubs"))));
    EXPECT_TRUE(game.DealEnabled());
    // Undoing the score returns to the earlier turn with its two draws, reopens Clubs with its
    // hint back, and takes the used and move counts back to 0.
    game.Undo(); // back in the turn that had its two draws
    EXPECT_EQ(game.DrawCount, 2);
    EXPECT_FALSE(game.DealEnabled());
    EXPECT_FALSE(game.Categories[static_cast<std::size_t>(Category("Clubs"))].Used);
    EXPECT_EQ(game.Categories[static_cast<std::size_t>(Category("Clubs"))].Hint,
              std::to_string(game.ScoreCategory(Category("Clubs"))));
    EXPECT_EQ(game.CategoriesUsed, 0);
    EXPECT_EQ(game.MoveCount, 0);
}

TEST_F(PokerYacht, TheBonusAndItsHint) {
    struct Case {
        std::vector<int> scores;
        int bonus;
        std::string hint;
    };
    const std::string first = "Score 177 to earn a bonus of 75 points.";
    // Worked totals: 36 + 40 + 33 + 24 + 26 + 17 = 176, one short of 177; raising the last entry
    // to 18 reaches 177 and earns the 75; a lone 9 still needs 168.
    const Case cases[] = {
        {{}, 0, first},
        {{36, 40, 33, 24, 26, 17}, 0, first + "\rYou still need 1 points to make it!"},
        {{36, 40, 33, 24, 26, 18}, 75, ""},
        {{27, 30, 44, 48, 52, 56}, 75, ""},
        {{9}, 0, first + "\rYou still need 168 points to make it!"},
    };
    game.DealHand(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        // Every category is reset before each case so no score from the previous case leaks into
        // the sub-total.
        for (TCategory& category : game.Categories)
            category = TCategory{};
        SubTotal(c.scores);
        int sum = 0;
        for (int score : c.scores)
            sum += score;
        EXPECT_EQ(game.SubTotal, sum);
        EXPECT_EQ(game.Bonus, c.bonus);
        EXPECT_EQ(game.BonusHint, c.hint);
        EXPECT_EQ(game.TotalScore, sum + c.bonus);
    }
}

TEST_F(PokerYacht, EighteenTurnsFinishTheGameWithoutStaleHints) {
    // Scoring each category once in index order, with no draws, plays the whole game of 18 turns.
    game.DealHand(9);
    for (int index = 0; index < CategoryCount; ++index) {
        EXPECT_TRUE(game.HandInProgress());
        EXPECT_TRUE(game.MakeMove(TMove::ScoreCategory(index)));
    }
    EXPECT_FALSE(game.HandInProgress());
    EXPECT_EQ(game.MoveCount, 18);
    EXPECT_FALSE(game.DealEnabled());
    // After the last turn no card is left in the hand or the deck, hold marks are off and the
    // places disabled.
    EXPECT_EQ(game.HandText(), "----------");
    EXPECT_EQ(game.Deck().GetCardCount(), 0);
    for (int position = 0; position < HandPositions; ++position) {
        EXPECT_EQ(game.HoldMarks[position], MarkOff);
        EXPECT_FALSE(game.PlaceFlags(position).Enabled);
    }
    for (const TCategory& category : game.Categories) {
        EXPECT_TRUE(category.Used);
        EXPECT_EQ(category.Hint, "");
    }
    int sum = game.Bonus;
    for (const TCategory& category : game.Categories)
        sum += category.Score;
    EXPECT_EQ(game.TotalScore, sum);
    // A finished game refuses draws and scores, and the move count stays at 18.
    EXPECT_FALSE(game.MakeMove(TMove::Draw()));
    EXPECT_FALSE(game.MakeMove(TMove::ScoreCategory(3)));
    EXPECT_EQ(game.MoveCount, 18);
    // New Hand: no question, recorded once, every category open with a hint.
    const int total = game.TotalScore;
    // Leaving a finished game asks nothing and records its total exactly once.
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    EXPECT_TRUE(outside.questions.empty());
    EXPECT_EQ(outside.results, (std::vector<int>{total}));
    for (int index = 0; index < CategoryCount; ++index) {
        const TCategory& category = game.Categories[static_cast<std::size_t>(index)];
        EXPECT_FALSE(category.Used);
        EXPECT_EQ(category.Hint, std::to_string(game.ScoreCategory(index)));
    }
}

TEST_F(PokerYacht, DrawingWithoutScoringIsNoMoveAndRecordsNothing) {
    game.DealHand(9);
    EXPECT_TRUE(game.MakeMove(TMove::Draw()));
    // With only a draw made, the new hand asks nothing and records no result.
    EXPECT_TRUE(game.StartNewHand(NewRandomHand));
    EXPECT_TRUE(outside.questions.empty());
    EXPECT_TRUE(outside.results.empty());
    // Once a category is scored, closing asks the abandon question, and the false answer keeps the
    // game open.
    EXPECT_TRUE(game.MakeMove(TMove::ScoreCategory(0)));
    outside.answer = false;
    EXPECT_FALSE(game.CloseQuery());
    EXPECT_EQ(outside.questions.back(),
              "Are you sure you want to abandon this hand and exit this game?");
}

} // namespace
