// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded random games of every game, played through the game's
// own list of legal moves, with random undos, new hands and redeals.  After
// each step: the listed move was made, no card lost or duplicated, the total
// is the sum of the score sheet, an empty list leaves only a new hand, and an
// undo gives back exactly the position before the move, and a move or an
// undo tells the window once of all it changed.  Every game of the catalogue
// is soaked; a game joins the soak with a driver (DriverFor).
#include "games/catalogue/rulescatalogue.h"
#include "games/pokercolumns/pokercolumns.h"
#include "games/pokerelimination/pokerelimination.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokerpuzzle/pokerpuzzle.h"
#include "games/pokershuffle/pokershuffle.h"
#include "games/pokersquares/pokersquares.h"
#include "games/pokeryacht/pokeryacht.h"
#include "tests/logic/everygame.h"
#include "tests/logic/pilestext.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// How long the soak plays a game.
struct SoakLength {
    int hands;    // how many hands to play
    int maxMoves; // the player walks away after this many moves of a hand
};

// What the soak needs of a game beyond TGame.
class SoakDriver {
public:
    virtual ~SoakDriver() = default;
    virtual TGame& Game() = 0;
    virtual SoakLength Length() const = 0;
    // Whether the position leaves the player nothing but a new hand: the
    // hand is over (a cash-in game: or nothing can be cashed in now).
    virtual bool OnlyNewHandLeft() { return !Game().HandInProgress(); }
    // How many cards the game should hold in its piles now.
    virtual int CardsInPlay() = 0;
    // The score sheet as text, and the sum of its entries.
    virtual std::string ScoreSheet() = 0;
    virtual int ScoreSheetSum() = 0;
    // How often one card may lie in the game at once (two decks: 2).
    virtual int CopiesOfEachCard() { return 1; }
    // Whether the deal's number is part of what an undo gives back (Poker
    // Yacht keeps the number of the newest turn's deck).
    virtual bool UndoRestoresHandNumber() { return true; }
};

// The score sheets as text (what an undo must give back) and their sums.
std::string LineSheetText(const TLineSheet& sheet) {
    std::string text;
    for (const TLineScore& line : sheet.Lines)
        text += std::to_string(line.Category) + "/" + std::to_string(line.CardTotal) + "/" +
                std::to_string(line.Score) + " ";
    return text;
}

int LineSheetSum(const TLineSheet& sheet) {
    int sum = 0;
    for (const TLineScore& line : sheet.Lines)
        sum += line.Score;
    return sum;
}

std::string HandSheetText(const THandSheet& sheet) {
    std::string text;
    for (const THandSlot& slot : sheet.Slots)
        text += std::to_string(slot.Category) + "/" + std::to_string(slot.CardTotal) + "x" +
                std::to_string(slot.Multiplier) + "=" + std::to_string(slot.Score) + " ";
    return text;
}

int HandSheetSum(const THandSheet& sheet) {
    int sum = 0;
    for (const THandSlot& slot : sheet.Slots)
        sum += slot.Score;
    return sum;
}

class PokerSquaresDriver : public SoakDriver {
public:
    explicit PokerSquaresDriver(TPokerSquaresGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {3000, 100}; }
    int CardsInPlay() override { return GridPlaces; }
    std::string ScoreSheet() override { return LineSheetText(game_.Lines); }
    int ScoreSheetSum() override { return LineSheetSum(game_.Lines); }

private:
    TPokerSquaresGame& game_;
};

// Poker Shuffle has no end: a hand is a run of swaps until the player walks
// away (the soak's chance of leaving, or the cap of its Length).
class PokerShuffleDriver : public SoakDriver {
public:
    explicit PokerShuffleDriver(TPokerShuffleGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {2000, 60}; }
    int CardsInPlay() override { return GridPlaces; }
    std::string ScoreSheet() override { return LineSheetText(game_.Lines); }
    int ScoreSheetSum() override { return LineSheetSum(game_.Lines); }

private:
    TPokerShuffleGame& game_;
};

// A cash-in game whose hand is over, or whose lines are all incomplete.
bool NothingToCashIn(const TCashInGame& game) {
    if (!game.HandInProgress())
        return true;
    for (int line = 0; line < LineCount; ++line)
        if (game.CanCashIn(line))
            return false;
    return true;
}

// How many lines of a cash-in game's sheet are cashed in.
int FilledSlots(const THandSheet& sheet) {
    int filled = 0;
    for (const THandSlot& slot : sheet.Slots)
        filled += slot.IsEmpty() ? 0 : 1;
    return filled;
}

class PokerColumnsDriver : public SoakDriver {
public:
    explicit PokerColumnsDriver(TPokerColumnsGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {1500, 300}; }
    bool OnlyNewHandLeft() override { return NothingToCashIn(game_); }
    int CardsInPlay() override {
        int cashed = 0;
        for (const THandSlot& slot : game_.Sheet.Slots)
            cashed += slot.IsEmpty() ? 0 : GridSide;
        return DeckSize - cashed;
    }
    std::string ScoreSheet() override { return HandSheetText(game_.Sheet); }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    TPokerColumnsGame& game_;
};

class PokerEliminationDriver : public SoakDriver {
public:
    explicit PokerEliminationDriver(TPokerEliminationGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {1500, 300}; }
    bool OnlyNewHandLeft() override { return NothingToCashIn(game_); }
    int CardsInPlay() override { return 52 - 5 * FilledSlots(game_.Sheet); }
    std::string ScoreSheet() override { return HandSheetText(game_.Sheet); }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    TPokerEliminationGame& game_;
};

class PokerPuzzleDriver : public SoakDriver {
public:
    explicit PokerPuzzleDriver(TPokerPuzzleGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {2000, 300}; }
    bool OnlyNewHandLeft() override { return NothingToCashIn(game_); }
    int CardsInPlay() override { return 52 - 5 * FilledSlots(game_.Sheet); }
    std::string ScoreSheet() override {
        return HandSheetText(game_.Sheet) + " hole " + std::to_string(game_.Hole);
    }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    TPokerPuzzleGame& game_;
};

class PokerHoldemDriver : public SoakDriver {
public:
    explicit PokerHoldemDriver(TPokerHoldemGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {600, 300}; }
    // Cards only ever leave the stock from its top: what is left is the
    // bottom of the stock as dealt, and the hand came from above it.
    int CardsInPlay() override {
        TCardPile& deck = game_.Deck();
        const int left = deck.GetCardCount();
        if (game_.MoveCount == 0) {
            dealt_.clear();
            for (const TCard* card : deck.Cards)
                dealt_.push_back(card->Name);
            for (int position = HandPositions - 1; position >= 0; --position)
                dealt_.push_back(game_.Place(position).CardAt(0)->Name);
        }
        EXPECT_EQ(dealt_.size(), 104u);
        for (int i = 0; i < left; ++i)
            EXPECT_EQ(deck.CardAt(i)->Name, dealt_[static_cast<std::size_t>(i)]);
        int held = 0;
        for (int position = 0; position < HandPositions; ++position)
            if (const TCard* card = game_.Place(position).CardAt(TCardPile::TopIndex)) {
                ++held;
                EXPECT_NE(std::find(dealt_.begin() + left, dealt_.end(), card->Name), dealt_.end());
            }
        return left + held;
    }
    std::string ScoreSheet() override {
        std::string text;
        for (const THandSlot& slot : game_.Sheet.Slots)
            text += std::to_string(slot.Category) + "/" + std::to_string(slot.CardTotal) + "/" +
                    std::to_string(slot.Score) + " ";
        const TCurrentHand& hand = game_.CurrentHand;
        return text + std::to_string(hand.Category) + "/" + std::to_string(hand.CardTotal) + "/" +
               std::to_string(hand.HandScore) + (game_.DealEnabled() ? " D" : " d") +
               (game_.CashInEnabled() ? "C " : "c ");
    }
    int ScoreSheetSum() override {
        int sum = 0;
        for (const THandSlot& slot : game_.Sheet.Slots)
            sum += slot.Score;
        return sum;
    }
    int CopiesOfEachCard() override { return 2; }

private:
    TPokerHoldemGame& game_;
    std::vector<std::string> dealt_; // the stock as dealt, bottom first
};

class PokerYachtDriver : public SoakDriver {
public:
    explicit PokerYachtDriver(TPokerYachtGame& game) : game_(game) {}
    TGame& Game() override { return game_; }
    SoakLength Length() const override { return {600, 300}; }
    // Every card comes from the turn's deck of nines to aces, the hand is
    // full while the game goes on, and no turn draws more than twice.
    int CardsInPlay() override {
        int count = game_.Deck().GetCardCount();
        for (const TCard* card : game_.Deck().Cards)
            EXPECT_TRUE(card->Value == FS_ACE || card->Value >= FS_NINE) << card->Name;
        for (int position = 0; position < HandPositions; ++position) {
            const TCard* card = game_.Place(position).CardAt(TCardPile::TopIndex);
            EXPECT_EQ(card != nullptr, game_.HandInProgress());
            count += card != nullptr ? 1 : 0;
        }
        // Five cards dealt from 24, then at most two draws of five.
        const int left = game_.Deck().GetCardCount();
        EXPECT_LE(game_.DrawCount, 2);
        if (game_.HandInProgress()) {
            EXPECT_LE(left, 19);
            EXPECT_GE(left, 19 - 5 * game_.DrawCount);
        } else {
            EXPECT_EQ(left, 0);
        }
        return count;
    }
    std::string ScoreSheet() override {
        std::string text;
        for (const TCategory& category : game_.Categories)
            text +=
                std::to_string(category.Score) + (category.Used ? "u" : "o") + category.Hint + " ";
        return text + std::to_string(game_.DrawCount) + " " + std::to_string(game_.CategoriesUsed) +
               " " + std::to_string(game_.SubTotal) + " " + std::to_string(game_.Bonus) +
               (game_.DealEnabled() ? " D " : " d ");
    }
    int ScoreSheetSum() override {
        int sum = game_.Bonus;
        for (const TCategory& category : game_.Categories)
            sum += category.Score;
        return sum;
    }
    bool UndoRestoresHandNumber() override { return false; }

private:
    TPokerYachtGame& game_;
};

// The driver of a game whose rules are TRules; null for any other.
template <typename TDriver, typename TRules> std::unique_ptr<SoakDriver> DriverIf(TGame& game) {
    if (typeid(game) != typeid(TRules))
        return nullptr;
    return std::make_unique<TDriver>(static_cast<TRules&>(game));
}

// The driver of a game the catalogue made; null for a game without one.
std::unique_ptr<SoakDriver> DriverFor(TGame& game) {
    for (const auto driverIf : {&DriverIf<PokerSquaresDriver, TPokerSquaresGame>,
                                &DriverIf<PokerShuffleDriver, TPokerShuffleGame>,
                                &DriverIf<PokerColumnsDriver, TPokerColumnsGame>,
                                &DriverIf<PokerEliminationDriver, TPokerEliminationGame>,
                                &DriverIf<PokerPuzzleDriver, TPokerPuzzleGame>,
                                &DriverIf<PokerHoldemDriver, TPokerHoldemGame>,
                                &DriverIf<PokerYachtDriver, TPokerYachtGame>})
        if (std::unique_ptr<SoakDriver> driver = driverIf(game))
            return driver;
    return nullptr;
}

std::string Position(SoakDriver& driver) {
    TGame& game = driver.Game();
    std::string text = PilesText(game);
    text += driver.ScoreSheet() + std::to_string(game.MoveCount) + " " +
            std::to_string(game.TotalScore);
    if (driver.UndoRestoresHandNumber())
        text += " " + std::to_string(game.HandNumber());
    return text;
}

void CheckCards(SoakDriver& driver) {
    TGame& game = driver.Game();
    std::set<const TCard*> seen;
    std::multiset<int> numbers;
    auto count = [&](const TCardPile& p) {
        for (const TCard* c : p.Cards) {
            ASSERT_TRUE(seen.insert(c).second) << "card " << c->Name << " lies twice";
            numbers.insert(c->Number);
        }
    };
    for (int place = 0; place < game.PlaceCount(); ++place)
        count(game.Place(place));
    count(game.Deck());
    ASSERT_EQ(static_cast<int>(seen.size()), driver.CardsInPlay());
    const auto copies = static_cast<std::size_t>(driver.CopiesOfEachCard());
    for (int n : numbers)
        ASSERT_LE(numbers.count(n), copies) << "too many cards numbered " << n;
    ASSERT_EQ(game.TotalScore, driver.ScoreSheetSum());
}

// A step tells the window once, naming every place whose card or flags
// changed, the deck when it changed, and the scores when the sheet did.
void CheckNotice(const RecordingOutside& outside, std::size_t noticesBefore, SoakDriver& driver,
                 const TGameContext& before, const std::string& sheetBefore) {
    ASSERT_EQ(outside.notices.size(), noticesBefore + 1);
    const TChangeNotice& notice = outside.notices.back();
    TGame& game = driver.Game();
    const TGameContext after = game.Position();
    auto differ = [](const TSlotState* a, const TSlotState* b, int count) {
        return std::memcmp(a, b, sizeof(TSlotState) * static_cast<std::size_t>(count)) != 0;
    };
    for (int place = 0; place < game.PlaceCount(); ++place) {
        if (differ(&before.Places[place], &after.Places[place], 1)) {
            ASSERT_TRUE(notice.Names(place)) << "place " << place << " changed untold";
        }
    }
    if (differ(before.Stock, after.Stock, game.StockRecord())) {
        ASSERT_TRUE(notice.Names(DeckPileNumber)) << "the deck changed untold";
    }
    if (driver.ScoreSheet() != sheetBefore || before.TotalScore != after.TotalScore) {
        ASSERT_TRUE(notice.Scores) << "the scores changed untold";
    }
}

class Soak : public ::testing::TestWithParam<TGameTraits> {};

TEST_P(Soak, RandomGamesKeepEveryCardAndUndoExactly) {
    const std::string& name = GetParam().Name;
    std::mt19937 random(77);
    RecordingOutside outside;
    const std::unique_ptr<TGame> rules = GetParam().MakeRules(outside);
    const std::unique_ptr<SoakDriver> driver = DriverFor(*rules);
    ASSERT_NE(driver, nullptr) << name << " has no soak driver";
    const SoakLength length = driver->Length();
    TGame& game = driver->Game();
    game.DealHand(NewRandomHand);
    for (int played = 0; played < length.hands; ++played) {
        outside.answer = random() % 2 == 0;
        const int hand = static_cast<int>(random() % 32767);
        if (random() % 8 == 0)
            game.StartNewHand(SameHandAgain);
        else
            game.StartNewHand(hand);
        CheckCards(*driver);
        if (::testing::Test::HasFatalFailure())
            return;
        // Every step is a uniformly random listed move; undo comes back
        // exactly where the move made an undo step and nothing stepless
        // (a hold mark) was changed since the last one.
        bool steplessSince = false;
        for (int made = 0; made < length.maxMoves; ++made) {
            const std::vector<TMove> moves = game.LegalMoves();
            if (moves.empty()) {
                ASSERT_TRUE(driver->OnlyNewHandLeft())
                    << name << " hand " << game.HandNumber() << ": no move listed";
                break;
            }
            const TMove move = moves[random() % moves.size()];
            const std::string before = Position(*driver);
            const int slotBefore = game.UndoHistory().LatestSlot();
            const TGameContext snapshot = game.Position();
            const std::string sheet = driver->ScoreSheet();
            std::size_t notices = outside.notices.size();
            ASSERT_TRUE(game.MakeMove(move)) << name << ": " << MoveText(move);
            CheckNotice(outside, notices, *driver, snapshot, sheet);
            CheckCards(*driver);
            if (::testing::Test::HasFatalFailure())
                return;
            const bool stepped = game.UndoHistory().LatestSlot() != slotBefore;
            if (stepped && !steplessSince && random() % 4 == 0) {
                const TGameContext moved = game.Position();
                const std::string movedSheet = driver->ScoreSheet();
                notices = outside.notices.size();
                game.Undo();
                CheckNotice(outside, notices, *driver, moved, movedSheet);
                ASSERT_EQ(Position(*driver), before)
                    << name << " hand " << game.HandNumber() << " after " << MoveText(move);
                CheckCards(*driver);
                ASSERT_TRUE(game.MakeMove(move))
                    << name << ": " << MoveText(move) << " again after its undo";
            }
            steplessSince = stepped ? false : true;
            // Now and then the player walks away mid-hand.
            if (random() % 64 == 0)
                break;
        }
    }
    outside.answer = true;
    ASSERT_TRUE(game.CloseQuery());
    game.Close();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Soak, ::testing::ValuesIn(RulesCatalogue()), GameTestName);

} // namespace
