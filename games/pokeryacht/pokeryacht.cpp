// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokeryacht/pokeryacht.h"
#include "cards/translatable.h"

#include "cards/dealrandom.h"
#include "hands/pokercalc.h"

#include <algorithm>
#include <ctime>

// The names follow category order: six value categories (0 to 5), eight poker-hand categories (6
// to 13) and four suits (14 to 17). QT_TRANSLATE_NOOP marks each name for translation and leaves
// the English text in place.
const std::array<std::string, CategoryCount> CategoryNames = {
    QT_TRANSLATE_NOOP("Games", "Nines"),       QT_TRANSLATE_NOOP("Games", "Tens"),
    QT_TRANSLATE_NOOP("Games", "Jacks"),       QT_TRANSLATE_NOOP("Games", "Queens"),
    QT_TRANSLATE_NOOP("Games", "Kings"),       QT_TRANSLATE_NOOP("Games", "Aces"),
    QT_TRANSLATE_NOOP("Games", "One Pair"),    QT_TRANSLATE_NOOP("Games", "Two Pair"),
    QT_TRANSLATE_NOOP("Games", "3 Of A Kind"), QT_TRANSLATE_NOOP("Games", "Full House"),
    QT_TRANSLATE_NOOP("Games", "Straight"),    QT_TRANSLATE_NOOP("Games", "Flush"),
    QT_TRANSLATE_NOOP("Games", "4 Of A Kind"), QT_TRANSLATE_NOOP("Games", "Straight Flush"),
    QT_TRANSLATE_NOOP("Games", "Clubs"),       QT_TRANSLATE_NOOP("Games", "Spades"),
    QT_TRANSLATE_NOOP("Games", "Diamonds"),    QT_TRANSLATE_NOOP("Games", "Hearts")};

// A window shows the bonus hint translated line by line, its numbers as %1, %2.
[[maybe_unused]] static const char* const BonusHintTexts[] = {
    QT_TRANSLATE_NOOP("Games", "Score %1 to earn a bonus of %2 points."),
    QT_TRANSLATE_NOOP("Games", "You still need %1 points to make it!")};

namespace {
// Categories below 6 count one value, 6 to 13 test a poker hand, and 14 and up add up one suit.
constexpr int ValueCategories = 6;
constexpr int FirstSuitCategory = 14;

// The ace and the nine to king of clubs, spades, diamonds and hearts.
constexpr std::array<int, TurnDeckSize> TurnDeckCards = {
    0, 8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25, 26, 34, 35, 36, 37, 38, 39, 47, 48, 49, 50, 51};

// The value letter and the points of each value category.
constexpr char CategoryLetters[ValueCategories] = {'9', 'T', 'J', 'Q', 'K', 'A'};
// Each matching card scores its value's points, so three kings score 3 x 13 = 39 in Kings.
constexpr int ValuePoints[ValueCategories] = {9, 10, 11, 12, 13, 14};

struct THandCategory {
    int Points;
    std::initializer_list<int> Accepted;
};
// Categories 6 to 13: their points and the hand categories they take.
const THandCategory HandCategories[] = {
    {50, {OnePair, TwoPair, ThreeOfAKind, FourOfAKind, FiveOfAKind, FullHouse}},
    {60, {TwoPair, FullHouse}},
    {70, {ThreeOfAKind, FourOfAKind, FiveOfAKind, FullHouse}},
    {80, {FullHouse}},
    {90, {Straight, StraightFlush, RoyalFlush}},
    {100, {Flush, StraightFlush, RoyalFlush}},
    {110, {FourOfAKind, FiveOfAKind}},
    {120, {StraightFlush, RoyalFlush}},
};
// The suit letters follow the order of categories 14 to 17.
constexpr char CategorySuits[4] = {'C', 'S', 'D', 'H'};
} // namespace

TPokerYachtGame::TPokerYachtGame(TGameOutside& outside)
    : THoldHandGame(TurnDeckSize, outside),
      Clock([] { return static_cast<std::uint32_t>(std::time(nullptr)); }) {
    for (int position = 0; position < HandPositions; ++position)
        MutablePlaceFlags(position).IsBordered = false;
    // The deck is never shown.
    MutableDeckFlags() = {false, false, PileMark::Empty};
}

bool TPokerYachtGame::HandInProgress() const {
    return CategoriesUsed < CategoryCount;
}

void TPokerYachtGame::ShuffleStock(int handNumber) {
    // Only the deal seeds from the clock; later turns draw their numbers
    // from the generator as the last shuffle left it.
    DealRandom::Seed(Clock());
    BuildTurnDeck(handNumber);
}

void TPokerYachtGame::BuildTurnDeck(int handNumber) {
    int& number = Deck().HandNumber;
    // A new number is drawn again while it equals the current one, so a new deck never repeats the
    // deck just played. SameHandAgain keeps the number as it is.
    if (handNumber == NewRandomHand) {
        int drawn = 0;
        do
            drawn = DealRandom::Random(32767);
        while (drawn == number);
        number = drawn;
    } else if (handNumber != SameHandAgain) {
        number = handNumber;
    }
    // Seeding with the deck number makes the shuffle depend only on that number, so the same
    // number always gives the same order.
    DealRandom::Seed(static_cast<std::uint32_t>(number));
    std::array<int, TurnDeckSize> a = TurnDeckCards;
    // The loop makes three passes over the 24 positions, 72 swaps in all, and swaps each position
    // with a random one.
    for (int i = 0; i < 3 * TurnDeckSize; ++i)
        std::swap(a[static_cast<std::size_t>(i % TurnDeckSize)],
                  a[static_cast<std::size_t>(DealRandom::Random(TurnDeckSize))]);
    for (int card : a)
        Deck().AddCard(new TCard(card));
    // A fresh deck resets the draw count and opens Deal again.
    DrawCount = 0;
    SetDealEnabled(true);
}

void TPokerYachtGame::LayOutNewHand() {
    // The categories reopen before the hand shows its hints.
    for (TCategory& category : Categories)
        category = TCategory{};
    // With every category cleared, RefreshScoreCard gives a sub-total of 0 and the bonus hint
    // without its "still need" line.
    CategoriesUsed = 0;
    RefreshScoreCard();
    for (int position = 0; position < HandPositions; ++position)
        MutablePlaceFlags(position).Enabled = true;
    FillHand();
    SetDealEnabled(true);
    SetAllMarks(MarkDiscard);
    ShowHoldMarks();
}

void TPokerYachtGame::SetDealEnabled(bool enabled) {
    dealEnabled_ = enabled;
    // Every change of Deal notes the scores, because the window's ShowScores also redraws the hold
    // buttons from DealEnabled.
    NoteScores();
}

std::vector<TMove> TPokerYachtGame::LegalMoves() const {
    std::vector<TMove> moves;
    // Open categories come first, in index order, and are followed by Draw and then the hold
    // toggles.
    for (int index = 0; index < CategoryCount; ++index)
        if (!Categories[static_cast<std::size_t>(index)].Used)
            moves.push_back(TMove::ScoreCategory(index));
    if (dealEnabled_)
        moves.push_back(TMove::Draw());
    ListHoldMoves(moves);
    return moves;
}

void TPokerYachtGame::DoMove(const TMove& move) {
    switch (move.Kind) {
    case TMoveKind::ToggleHold: ToggleHold(move.From); break;
    case TMoveKind::Draw: DrawCards(); break;
    case TMoveKind::ScoreCategory: EnterCategory(move.From); break;
    default: break;
    }
}

void TPokerYachtGame::DrawCards() {
    DiscardMarked();
    FillHand();
    NoteSound(GameSound::CardDown);
    ++DrawCount;
    // After the second draw Deal closes for the turn, and only a category can be entered then.
    if (DrawCount >= DrawsPerTurn)
        SetDealEnabled(false);
    // Each draw is saved as an undo step of its own.
    SaveUndoState();
}

int TPokerYachtGame::ScoreCategory(int index) const {
    const std::string text = HandText();
    if (index < ValueCategories) {
        // HandText holds pairs of value and suit letters. Suit letters are C, S, D and H, so they
        // never match a value letter. Two aces score 2 x 14 = 28 in Aces.
        const auto count = std::count(text.begin(), text.end(), CategoryLetters[index]);
        return static_cast<int>(count) * ValuePoints[index];
    }
    if (index < FirstSuitCategory) {
        const int category = EvaluateHand(text).Category;
        // Index 6 maps to the first rule. A full house scores 50 in One Pair, 60 in Two Pair, 70
        // in 3 Of A Kind and 80 in Full House, but 0 in Straight.
        const THandCategory& rule = HandCategories[index - ValueCategories];
        const bool accepted =
            std::find(rule.Accepted.begin(), rule.Accepted.end(), category) != rule.Accepted.end();
        return accepted ? rule.Points : 0;
    }
    // A suit: the other suits' cards blanked, the rest added up.
    std::string suit = text;
    // Each card of another suit becomes "--", and the score is EvaluateHand's Total of the cards
    // left.
    for (std::size_t i = 0; i + 1 < suit.size(); i += 2)
        if (suit[i + 1] != CategorySuits[index - FirstSuitCategory])
            suit[i] = suit[i + 1] = '-';
    return EvaluateHand(suit).Total;
}

void TPokerYachtGame::EnterCategory(int index) {
    TCategory& category = Categories[static_cast<std::size_t>(index)];
    category.Score = ScoreCategory(index);
    category.Used = true;
    EndTurn();
}

void TPokerYachtGame::EndTurn() {
    NoteSound(GameSound::CashIn);
    // The score card is refreshed with the new entry before the turn's cards are cleared.
    RefreshScoreCard();
    ++MoveCount;
    for (int position = 0; position < HandPositions; ++position) {
        Place(position).Empty(true);
        NotePile(position);
    }
    // The turn's hand and deck are both emptied. A turn that follows gets a freshly built 24-card
    // deck with a new number.
    Deck().Empty(true);
    NotePile(DeckPileNumber);
    // The count rises before HandInProgress is checked, so the eighteenth entry ends the game: all
    // marks go off and Deal closes.
    ++CategoriesUsed;
    if (HandInProgress()) {
        BuildTurnDeck(NewRandomHand);
        FillHand();
        SetAllMarks(MarkDiscard);
        SetDealEnabled(true);
    } else {
        SetAllMarks(MarkOff);
        SetDealEnabled(false);
    }
    ShowHoldMarks();
    // The category just used keeps no hint, also after the last turn.
    ShowCategoryHints();
    SaveUndoState();
}

void TPokerYachtGame::RefreshScoreCard() {
    SubTotal = 0;
    for (int index = 0; index < ValueCategories; ++index)
        SubTotal += Categories[static_cast<std::size_t>(index)].Score;
    // A sub-total of 177 or more earns 75 points. At 150 there is no bonus, and the hint adds "You
    // still need 27 points".
    Bonus = SubTotal >= BonusThreshold ? BonusPoints : 0;
    BonusHint.clear();
    if (Bonus == 0) {
        BonusHint = "Score " + std::to_string(BonusThreshold) + " to earn a bonus of " +
                    std::to_string(BonusPoints) + " points.";
        if (SubTotal > 0)
            BonusHint += "\rYou still need " + std::to_string(BonusThreshold - SubTotal) +
                         " points to make it!";
    }
    // The total is the sub-total and bonus plus the scores of categories 6 to 17.
    TotalScore = SubTotal + Bonus;
    for (int index = ValueCategories; index < CategoryCount; ++index)
        TotalScore += Categories[static_cast<std::size_t>(index)].Score;
    NoteScores();
}

void TPokerYachtGame::ShowCategoryHints() {
    for (int index = 0; index < CategoryCount; ++index) {
        TCategory& category = Categories[static_cast<std::size_t>(index)];
        // Each open category shows what the hand in play would score there, and a used category
        // gets an empty hint.
        category.Hint = category.Used ? "" : std::to_string(ScoreCategory(index));
    }
    NoteScores();
}

void TPokerYachtGame::SaveOwnState(TGameContext& context) const {
    SaveHoldMarks(context);
    for (int index = 0; index < CategoryCount; ++index) {
        // Used flags are stored in CardTotals as 1 or 0. DrawCount and CategoriesUsed go into the
        // two counters, and RestoreOwnState reads the same fields back.
        context.Scores[index] = Categories[static_cast<std::size_t>(index)].Score;
        context.CardTotals[index] = Categories[static_cast<std::size_t>(index)].Used ? 1 : 0;
    }
    context.Counter1 = DrawCount;
    context.Counter2 = CategoriesUsed;
}

void TPokerYachtGame::RestoreOwnState(const TGameContext& context) {
    RestoreHoldMarks(context);
    for (int index = 0; index < CategoryCount; ++index) {
        Categories[static_cast<std::size_t>(index)].Score = context.Scores[index];
        Categories[static_cast<std::size_t>(index)].Used = context.CardTotals[index] != 0;
    }
    DrawCount = context.Counter1;
    CategoriesUsed = context.Counter2;
    // The deck is never shown, whatever the record says.
    MutableDeckFlags().Enabled = false;
    // The sub-total, bonus, hints and Deal state are recomputed from the restored fields, not read
    // from the record.
    RefreshScoreCard();
    ShowHoldMarks();
    ShowCategoryHints();
    // A third draw, or a draw after the last category, is not offered.
    SetDealEnabled(DrawCount < DrawsPerTurn && HandInProgress());
}
