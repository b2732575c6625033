// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded random games of every game, with random undos, new
// hands and redeals.  After each step: no card lost or duplicated, the total
// is the sum of the score sheet, and an undo gives back exactly the position
// before the move.  A game joins the soak with a driver and one table row.
#include "games/pokercolumns/pokercolumns.h"
#include "games/pokerelimination/pokerelimination.h"
#include "games/pokerholdem/pokerholdem.h"
#include "games/pokerpuzzle/pokerpuzzle.h"
#include "games/pokershuffle/pokershuffle.h"
#include "games/pokersquares/pokersquares.h"
#include "games/pokeryacht/pokeryacht.h"
#include "tests/logic/recordingoutside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// What the soak needs of a game beyond TGame.
class SoakDriver {
public:
    virtual ~SoakDriver() = default;
    virtual TGame& Game() = 0;
    // How many different moves the player has now (0: none, the hand is over).
    virtual int MoveChoices() = 0;
    // Makes move number choice (0 .. MoveChoices() - 1).
    virtual void Play(int choice) = 0;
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

// A drop of the deck's card on a place: the move the rules make of it.
inline void DropFromDeck(TGame& game, int to) {
    ASSERT_TRUE(game.LiftsFrom(DeckPileNumber));
    const std::optional<TMove> move = game.DropMove(DeckPileNumber, to);
    ASSERT_TRUE(move.has_value());
    ASSERT_TRUE(game.MakeMove(*move));
}

// The way the deck view drags: lift the top card, deliver it to a place that
// accepts it, end the drag.
template <typename Game> void DragFromDeck(Game& game, int to) {
    TCard* top = game.Deck().CardAt(TCardPile::TopIndex);
    ASSERT_TRUE(game.DeckMouseDown(true, top));
    ASSERT_TRUE(game.TableauAccepts(to));
    game.Deck().RemoveCard(top);
    game.Place(to).AddCard(top);
    game.DeckEndDrag(to);
}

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
    explicit PokerSquaresDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    int MoveChoices() override { return static_cast<int>(game_.LegalMoves().size()); }
    // A click on a cell and a drop of the deck's card on it are one move.
    void Play(int choice) override {
        ASSERT_TRUE(game_.MakeMove(game_.LegalMoves()[static_cast<std::size_t>(choice)]));
    }
    int CardsInPlay() override { return GridPlaces; }
    std::string ScoreSheet() override { return LineSheetText(game_.Lines); }
    int ScoreSheetSum() override { return LineSheetSum(game_.Lines); }

private:
    TPokerSquaresGame game_;
};

// Poker Shuffle has no end: a hand is a run of swaps until the player walks
// away (the soak's chance of leaving, or the cap below).
class PokerShuffleDriver : public SoakDriver {
public:
    explicit PokerShuffleDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    int MoveChoices() override {
        return game_.MoveCount < MaxSwaps ? static_cast<int>(game_.LegalMoves().size()) : 0;
    }
    void Play(int choice) override {
        ASSERT_TRUE(game_.MakeMove(game_.LegalMoves()[static_cast<std::size_t>(choice)]));
    }
    int CardsInPlay() override { return GridPlaces; }
    std::string ScoreSheet() override { return LineSheetText(game_.Lines); }
    int ScoreSheetSum() override { return LineSheetSum(game_.Lines); }

private:
    static constexpr int MaxSwaps = 60;
    TPokerShuffleGame game_;
};

// Poker Columns: placements by click and by drag, cash-ins, and, once the deck
// is empty and nothing can be cashed in, drags from cell to cell.
class PokerColumnsDriver : public SoakDriver {
public:
    explicit PokerColumnsDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    int MoveChoices() override { return static_cast<int>(Moves().size()); }
    void Play(int choice) override {
        const Move move = Moves()[choice];
        switch (move.kind) {
        case Move::Click: ASSERT_TRUE(game_.MakeMove(TMove::PlaceCard(move.to))); break;
        case Move::CashIn: ASSERT_TRUE(game_.MakeMove(TMove::CashIn(move.from))); break;
        case Move::DeckDrag: DropFromDeck(game_, move.to); break;
        case Move::CellDrag: ASSERT_TRUE(game_.MakeMove(TMove::Drag(move.from, move.to))); break;
        }
    }
    int CardsInPlay() override {
        int cashed = 0;
        for (const THandSlot& slot : game_.Sheet.Slots)
            cashed += slot.IsEmpty() ? 0 : GridSide;
        return DeckSize - cashed;
    }
    std::string ScoreSheet() override { return HandSheetText(game_.Sheet); }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    struct Move {
        enum Kind { Click, DeckDrag, CashIn, CellDrag } kind;
        int from; // the line cashed in, or the cell a card is dragged from
        int to;   // the cell a card goes to
    };
    std::vector<Move> Moves() const {
        std::vector<Move> moves;
        // A hand whose lines can never be completed again is over too.
        if (game_.LegalMoves().empty())
            return moves;
        for (int line = 0; line < LineCount; ++line)
            if (game_.CanCashIn(line))
                moves.push_back({Move::CashIn, line, -1});
        for (int cell = 0; cell < GridPlaces; ++cell) {
            if (!game_.IsOpen(cell) || !game_.IsEmpty(cell))
                continue;
            if (game_.DeckHoldsCards()) {
                moves.push_back({cell % 2 == 0 ? Move::Click : Move::DeckDrag, -1, cell});
                continue;
            }
            // Rearranging only while nothing can be cashed in, so hands end.
            if (!moves.empty() && moves.front().kind == Move::CashIn)
                continue;
            for (int from = 0; from < GridPlaces; ++from)
                if (from % GridSide != cell % GridSide && game_.IsOpen(from) &&
                    !game_.IsEmpty(from))
                    moves.push_back({Move::CellDrag, from, cell});
        }
        return moves;
    }
    TPokerColumnsGame game_;
};

// How many lines of a cash-in game's sheet are cashed in.
int FilledSlots(const THandSheet& sheet) {
    int filled = 0;
    for (const THandSlot& slot : sheet.Slots)
        filled += slot.IsEmpty() ? 0 : 1;
    return filled;
}

class PokerEliminationDriver : public SoakDriver {
public:
    explicit PokerEliminationDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    int MoveChoices() override {
        if (!game_.HandInProgress())
            return 0;
        return static_cast<int>(Choices().size());
    }
    void Play(int choice) override {
        const Choice c = Choices()[static_cast<std::size_t>(choice)];
        switch (c.kind) {
        case Kind::CashIn: ASSERT_TRUE(game_.MakeMove(TMove::CashIn(c.from))); break;
        case Kind::Click: ASSERT_TRUE(game_.MakeMove(TMove::PlaceCard(c.to))); break;
        case Kind::DeckDrag: DropFromDeck(game_, c.to); break;
        case Kind::PlaceDrag: ASSERT_TRUE(game_.MakeMove(TMove::Drag(c.from, c.to))); break;
        }
    }
    int CardsInPlay() override { return 52 - 5 * FilledSlots(game_.Sheet); }
    std::string ScoreSheet() override { return HandSheetText(game_.Sheet); }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    enum class Kind { CashIn, Click, DeckDrag, PlaceDrag };
    struct Choice {
        Kind kind;
        int from; // the line cashed in, or the place a card is dragged from
        int to;   // the place a card goes to
    };
    std::vector<Choice> Choices() const {
        std::vector<Choice> choices;
        // Cash-ins weigh heavily, so that many hands reach their end.
        for (int line = 0; line < LineCount; ++line)
            if (game_.Choices()[static_cast<std::size_t>(line)].Complete)
                for (int i = 0; i < 40; ++i)
                    choices.push_back({Kind::CashIn, line, -1});
        for (int place = 0; place < GridPlaces; ++place) {
            const bool empty = game_.Place(place).GetCardCount() == 0;
            if (!game_.Rearranging()) {
                if (game_.PlaceFlags(place).Enabled && empty) {
                    choices.push_back({Kind::Click, -1, place});
                    choices.push_back({Kind::DeckDrag, -1, place});
                }
                continue;
            }
            if (empty) {
                // A move into this place from the last card of another row,
                // which gathers the cards into complete lines.
                for (int from = GridPlaces - 1; from >= 0; --from)
                    if (from / GridSide != place / GridSide &&
                        game_.Place(from).GetCardCount() != 0) {
                        choices.push_back({Kind::PlaceDrag, from, place});
                        break;
                    }
                continue;
            }
            // A swap (or move) with the next place.
            choices.push_back({Kind::PlaceDrag, place, (place + 1) % GridPlaces});
        }
        return choices;
    }
    TPokerEliminationGame game_;
};

class PokerPuzzleDriver : public SoakDriver {
public:
    explicit PokerPuzzleDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    int MoveChoices() override {
        // A hand whose lines can never be completed again is over too.
        if (game_.LegalMoves().empty())
            return 0;
        return static_cast<int>(Choices().size());
    }
    void Play(int choice) override {
        const int move = Choices()[static_cast<std::size_t>(choice)];
        ASSERT_TRUE(game_.MakeMove(move >= GridPlaces ? TMove::CashIn(move - GridPlaces)
                                                      : TMove::Slide(move)));
    }
    int CardsInPlay() override { return 52 - 5 * FilledSlots(game_.Sheet); }
    std::string ScoreSheet() override {
        return HandSheetText(game_.Sheet) + " hole " + std::to_string(game_.Hole);
    }
    int ScoreSheetSum() override { return HandSheetSum(game_.Sheet); }

private:
    // Places to slide from, then GridPlaces + line for a cash-in.
    std::vector<int> Choices() const {
        std::vector<int> choices;
        for (int line = 0; line < LineCount; ++line)
            if (game_.Choices()[static_cast<std::size_t>(line)].Complete)
                choices.push_back(GridPlaces + line);
        for (int place = 0; place < GridPlaces; ++place)
            if (game_.PlaceFlags(place).Enabled)
                choices.push_back(place);
        return choices;
    }
    TPokerPuzzleGame game_;
};

class PokerHoldemDriver : public SoakDriver {
public:
    explicit PokerHoldemDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    // While drawing: 32 ways to mark the hand before a draw, and Cash In.
    int MoveChoices() override {
        if (game_.DealEnabled())
            return 33;
        return game_.CashInEnabled() ? 1 : 0;
    }
    void Play(int choice) override {
        if (!game_.DealEnabled() || choice == 32) {
            game_.MakeMove(TMove::CashInHand());
            return;
        }
        for (int position = 0; position < HandPositions; ++position) {
            const bool hold = (choice >> position & 1) != 0;
            if ((game_.HoldMarks[static_cast<std::size_t>(position)] == MarkHold) != hold)
                game_.MakeMove(TMove::ToggleHold(position));
        }
        game_.MakeMove(TMove::Draw());
    }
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
    TPokerHoldemGame game_;
    std::vector<std::string> dealt_; // the stock as dealt, bottom first
};

class PokerYachtDriver : public SoakDriver {
public:
    explicit PokerYachtDriver(TGameOutside& outside) : game_(outside) {}
    TGame& Game() override { return game_; }
    // The open categories, and while Deal is enabled 32 ways to mark the
    // hand before a draw.
    int MoveChoices() override {
        if (!game_.HandInProgress())
            return 0;
        return static_cast<int>(OpenCategories().size()) + (game_.DealEnabled() ? 32 : 0);
    }
    void Play(int choice) override {
        const std::vector<int> open = OpenCategories();
        if (choice < static_cast<int>(open.size())) {
            game_.MakeMove(TMove::ScoreCategory(open[static_cast<std::size_t>(choice)]));
            return;
        }
        const int marks = choice - static_cast<int>(open.size());
        for (int position = 0; position < HandPositions; ++position) {
            const bool hold = (marks >> position & 1) != 0;
            if ((game_.HoldMarks[static_cast<std::size_t>(position)] == MarkHold) != hold)
                game_.MakeMove(TMove::ToggleHold(position));
        }
        game_.MakeMove(TMove::Draw());
    }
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
    std::vector<int> OpenCategories() const {
        std::vector<int> open;
        for (int index = 0; index < CategoryCount; ++index)
            if (!game_.Categories[static_cast<std::size_t>(index)].Used)
                open.push_back(index);
        return open;
    }
    TPokerYachtGame game_;
};

struct SoakedGame {
    const char* name;
    std::function<std::unique_ptr<SoakDriver>(TGameOutside&)> make;
    int games; // how many hands to play
};

const SoakedGame soakedGames[] = {
    {"PokerSquares", [](TGameOutside& o) { return std::make_unique<PokerSquaresDriver>(o); }, 3000},
    {"PokerShuffle", [](TGameOutside& o) { return std::make_unique<PokerShuffleDriver>(o); }, 2000},
    {"PokerColumns", [](TGameOutside& o) { return std::make_unique<PokerColumnsDriver>(o); }, 1500},
    {"PokerElimination",
     [](TGameOutside& o) { return std::make_unique<PokerEliminationDriver>(o); }, 1500},
    {"PokerPuzzle", [](TGameOutside& o) { return std::make_unique<PokerPuzzleDriver>(o); }, 2000},
    {"PokerHoldem", [](TGameOutside& o) { return std::make_unique<PokerHoldemDriver>(o); }, 600},
    {"PokerYacht", [](TGameOutside& o) { return std::make_unique<PokerYachtDriver>(o); }, 600},
};

void PrintTo(const SoakedGame& soaked, std::ostream* out) {
    *out << soaked.name;
}

std::string Position(SoakDriver& driver) {
    TGame& game = driver.Game();
    std::string text;
    auto pile = [&text](const TCardPile& p, const TPlaceFlags& f) {
        for (const TCard* c : p.Cards)
            text += c->Name + (c->FaceUp ? "+" : "-");
        text += f.Enabled ? 'E' : 'e';
        text += f.IsBordered ? 'B' : 'b';
        text += static_cast<char>('0' + static_cast<int>(f.State));
        text += '|';
    };
    for (int place = 0; place < game.PlaceCount(); ++place)
        pile(game.Place(place), game.PlaceFlags(place));
    pile(game.Deck(), game.DeckFlags());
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

class Soak : public ::testing::TestWithParam<SoakedGame> {};

TEST_P(Soak, RandomGamesKeepEveryCardAndUndoExactly) {
    const SoakedGame& soaked = GetParam();
    std::mt19937 random(77);
    RecordingOutside outside;
    const auto driver = soaked.make(outside);
    TGame& game = driver->Game();
    game.DealHand(NewRandomHand);
    for (int played = 0; played < soaked.games; ++played) {
        outside.answer = random() % 2 == 0;
        const int hand = static_cast<int>(random() % 32767);
        if (random() % 8 == 0)
            game.StartNewHand(SameHandAgain);
        else
            game.StartNewHand(hand);
        CheckCards(*driver);
        if (::testing::Test::HasFatalFailure())
            return;
        while (int choices = driver->MoveChoices()) {
            const int choice = static_cast<int>(random() % static_cast<unsigned>(choices));
            const std::string before = Position(*driver);
            driver->Play(choice);
            CheckCards(*driver);
            if (::testing::Test::HasFatalFailure())
                return;
            if (random() % 4 == 0) {
                game.Undo();
                ASSERT_EQ(Position(*driver), before)
                    << soaked.name << " hand " << game.HandNumber();
                CheckCards(*driver);
                driver->Play(choice);
            }
            // Now and then the player walks away mid-hand.
            if (random() % 64 == 0)
                break;
        }
    }
    outside.answer = true;
    ASSERT_TRUE(game.CloseQuery());
    game.Close();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Soak, ::testing::ValuesIn(soakedGames),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
