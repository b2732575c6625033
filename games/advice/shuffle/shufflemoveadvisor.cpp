// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/shuffle/shufflemoveadvisor.h"

#include "games/advice/shuffle/shuffletarget.h"
#include "games/pokershuffle/pokershuffle.h"

#include <algorithm>
#include <string>

// Holds one entry only: a hit needs both the same score system and the same sorted cards.
std::optional<TShufflePar> TShuffleParMemory::Find(const TShuffleGrid& sortedCards,
                                                   int scoreSystem) {
    const std::lock_guard lock(mutex_);
    if (system_ == scoreSystem && cards_ == sortedCards)
        return par_;
    return std::nullopt;
}

// Overwrites that single entry, so a par found for another deal replaces the one kept before.
void TShuffleParMemory::Keep(const TShuffleGrid& sortedCards, int scoreSystem,
                             const TShufflePar& par) {
    const std::lock_guard lock(mutex_);
    cards_ = sortedCards;
    system_ = scoreSystem;
    par_ = par;
}

std::optional<TShufflePar> TShuffleMoveAdvisor::ParOf(const TShuffleGrid& cards, int scoreSystem,
                                                      const std::atomic<bool>& cancel) {
    // Sorting makes the key depend only on which cards lie on the grid, so every swap within one
    // deal finds the same stored par.
    TShuffleGrid sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    if (std::optional<TShufflePar> known = memory_->Find(sorted, scoreSystem))
        return known;
    const std::optional<TShufflePar> par = FindShufflePar(sorted, scoreSystem, &cancel, limits_);
    // A par cut short by the time is used once; the next hint searches again.
    if (par && par->Whole)
        memory_->Keep(sorted, scoreSystem, *par);
    return par;
}

std::optional<TMoveAdvice> TShuffleMoveAdvisor::Advise(TGame& game,
                                                       const std::atomic<bool>& cancel) {
    auto* shuffle = dynamic_cast<TPokerShuffleGame*>(&game);
    if (shuffle == nullptr || cancel.load() || shuffle->LegalMoves().empty())
        return std::nullopt;
    TShuffleGrid current{};
    // Reads the top card of each grid place; any empty place means there is no advice.
    for (int place = 0; place < GridPlaces; ++place) {
        const TCard* card = shuffle->Place(place).CardAt(TCardPile::TopIndex);
        if (card == nullptr)
            return std::nullopt;
        current[static_cast<std::size_t>(place)] = card->Number;
    }
    const std::optional<TShufflePar> par = ParOf(current, game.ScoreSystem, cancel);
    // No hint once the grid already scores the par or more, e.g. a total of 120 against a par of
    // 120.
    if (!par || game.TotalScore >= par->Total)
        return std::nullopt;
    // The target is the par arrangement nearest the current grid, and one swap of two places is
    // taken toward it; a From below zero, or a drag the game refuses, gives no advice.
    const TShuffleGrid target = NearestVariant(current, par->Grid);
    const TShuffleSwap swap = NextSwap(current, target, game.ScoreSystem);
    const TMove move = TMove::Drag(swap.From, swap.To);
    if (swap.From < 0 || !game.IsLegal(move))
        return std::nullopt;
    // The expected total reported is the par itself, not the grid's current total.
    return TMoveAdvice{move, par->Total, "best " + std::to_string(par->Total)};
}

std::unique_ptr<TMoveAdvisor> MakePokerShuffleAdvisor() {
    // Each hint makes its advisor afresh; the par of the deal in play stays.
    static const auto memory = std::make_shared<TShuffleParMemory>();
    // The search ends in time for the hint's second, even where it cannot
    // make all its runs by then.
    TShuffleParLimits limits;
    limits.Milliseconds = 700;
    return std::make_unique<TShuffleMoveAdvisor>(limits, memory);
}
