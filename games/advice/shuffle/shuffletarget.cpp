// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/advice/shuffle/shuffletarget.h"

#include "cards/card.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

using TOrder = std::array<int, GridSide>;

// Where each card lies in the grid.
std::array<int, DeckSize> PlacesOf(const TShuffleGrid& grid) {
    // Every entry starts at -1, so a card the grid does not hold keeps -1 as its place.
    std::array<int, DeckSize> places{};
    places.fill(-1);
    for (int place = 0; place < GridPlaces; ++place)
        places[static_cast<std::size_t>(grid[static_cast<std::size_t>(place)])] = place;
    return places;
}

// Reflects the grid on its main diagonal: the card at (row, column) moves to (column, row), so
// place 1 (row 0, column 1) trades with place GridSide.
TShuffleGrid Mirrored(const TShuffleGrid& grid) {
    TShuffleGrid mirrored{};
    for (int row = 0; row < GridSide; ++row)
        for (int column = 0; column < GridSide; ++column)
            mirrored[static_cast<std::size_t>(column * GridSide + row)] =
                grid[static_cast<std::size_t>(row * GridSide + column)];
    return mirrored;
}

// Lists every ordering of 0 to GridSide-1 in rising lexicographic order, starting from the
// identity, so the first entry keeps rows or columns where they are.
std::vector<TOrder> AllOrders() {
    std::vector<TOrder> orders;
    TOrder order{};
    std::iota(order.begin(), order.end(), 0);
    do
        orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));
    return orders;
}

} // namespace

// A cycle of k places needs k-1 swaps, so the total is the places less the cycles; e.g. two cards
// traded among 25 give one 2-cycle and 23 fixed places, 24 cycles, so 1 swap.
int SwapsBetween(const TShuffleGrid& from, const TShuffleGrid& to) {
    const std::array<int, DeckSize> goal = PlacesOf(to);
    std::array<bool, GridPlaces> seen{};
    int cycles = 0;
    for (int start = 0; start < GridPlaces; ++start) {
        if (seen[static_cast<std::size_t>(start)])
            continue;
        ++cycles;
        // Each step jumps to where `to` wants the card now at place; with the same cards in both
        // grids the walk closes back on start.
        for (int place = start; !seen[static_cast<std::size_t>(place)];
             place = goal[static_cast<std::size_t>(from[static_cast<std::size_t>(place)])])
            seen[static_cast<std::size_t>(place)] = true;
    }
    return GridPlaces - cycles;
}

TShuffleGrid NearestVariant(const TShuffleGrid& current, const TShuffleGrid& target) {
    // Built once and shared by every call.
    static const std::vector<TOrder> orders = AllOrders();
    TShuffleGrid nearest = target;
    int fewest = INT_MAX;
    TShuffleGrid variant{};
    // Tries both bases under every pair of row and column orders; variant place (row, column)
    // takes base's card at (rows[row], columns[column]).
    for (const TShuffleGrid& base : {target, Mirrored(target)})
        for (const TOrder& rows : orders)
            for (const TOrder& columns : orders) {
                for (int row = 0; row < GridSide; ++row)
                    for (int column = 0; column < GridSide; ++column)
                        variant[static_cast<std::size_t>(row * GridSide + column)] =
                            base[static_cast<std::size_t>(
                                rows[static_cast<std::size_t>(row)] * GridSide +
                                columns[static_cast<std::size_t>(column)])];
                const int swaps = SwapsBetween(current, variant);
                // Strictly fewer only, so among equals the earliest variant wins, and the
                // unmirrored target in identity order is tried first.
                if (swaps < fewest) {
                    fewest = swaps;
                    nearest = variant;
                    // Nothing beats zero swaps, so the search stops here.
                    if (swaps == 0)
                        return nearest;
                }
            }
    return nearest;
}

TShuffleSwap NextSwap(const TShuffleGrid& current, const TShuffleGrid& target, int scoreSystem) {
    const std::array<int, DeckSize> goal = PlacesOf(target);
    // Left at From -1 when every card is already where target wants it.
    TShuffleSwap best;
    // Higher is better: the total after the swap, both cards in place.
    std::tuple<int, bool> bestRank{INT_MIN, false};
    for (int from = 0; from < GridPlaces; ++from) {
        const int to = goal[static_cast<std::size_t>(current[static_cast<std::size_t>(from)])];
        if (to == from)
            continue;
        TShuffleGrid after = current;
        std::swap(after[static_cast<std::size_t>(from)], after[static_cast<std::size_t>(to)]);
        // True when the card at `to` belongs at `from`, so this one swap settles two cards.
        const bool both =
            goal[static_cast<std::size_t>(current[static_cast<std::size_t>(to)])] == from;
        const std::tuple<int, bool> rank{ShuffleGridTotal(after, scoreSystem), both};
        // Tuples compare the total first and then `both`; strict > keeps the lowest `from` among
        // equals, and the From < 0 test takes the first candidate whatever its rank.
        if (best.From < 0 || rank > bestRank) {
            best = {from, to};
            bestRank = rank;
        }
    }
    return best;
}
