/*
 * Builds the learned line-value table of each scoring system from float arrays compiled into the
 * program. The first call of For fills all three tables, and later calls return them without
 * copying.
 */
#include "games/advisor/linevalues.h"

#include "hands/scoring.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {
#include "games/advisor/linevalues_data.inc"

TLineValues Load(int system, const float* begin, const float* end) {
    TLineValues values(system);
    // The array must fill every slot exactly. A table of the wrong length throws std::logic_error
    // and loads nothing.
    if (static_cast<std::size_t>(end - begin) != values.Slots())
        throw std::logic_error("the learned line values do not fit the table");
    std::copy(begin, end, values.Table().begin());
    return values;
}
} // namespace

const TLineValues& TLineValues::For(int scoreSystem) {
    static const TLineValues english =
        Load(EnglishScoring, std::begin(EnglishLineValues), std::end(EnglishLineValues));
    static const TLineValues american =
        Load(AmericanScoring, std::begin(AmericanLineValues), std::end(AmericanLineValues));
    static const TLineValues wild =
        Load(WildScoring, std::begin(WildLineValues), std::end(WildLineValues));
    // Any system other than English or American gets the wild table.
    switch (scoreSystem) {
    case EnglishScoring: return english;
    case AmericanScoring: return american;
    default: return wild;
    }
}
