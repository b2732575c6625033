// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/gridlines.h"
#include "cards/translatable.h"

#include "cards/cardpile.h"

namespace {
// Row i holds places 5i to 5i + 4, and column i holds i, i + 5, up to i + 20. For example, column
// 2 is places 2, 7, 12, 17 and 22.
constexpr std::array<TLine, LineCount> MakeLines() {
    std::array<TLine, LineCount> lines{};
    for (int i = 0; i < GridSide; ++i)
        for (int k = 0; k < GridSide; ++k) {
            lines[i][k] = GridSide * i + k;            // row i
            lines[GridSide + i][k] = i + GridSide * k; // column i
        }
    return lines;
}
} // namespace

const std::array<TLine, LineCount> GridLines = MakeLines();

// A window shows the caption translated with its number as %1.
[[maybe_unused]] static const char* const LineCaptionTexts[] = {
    QT_TRANSLATE_NOOP("Games", "Row %1"), QT_TRANSLATE_NOOP("Games", "Column %1")};

std::string LineCaption(int line) {
    return line < GridSide ? "Row " + std::to_string(line + 1)
                           : "Column " + std::to_string(line - GridSide + 1);
}

// The line's places are walked in table order, so rows read left to right and columns top to
// bottom.
std::string LineHandText(std::span<TCardPile* const> places, int line) {
    std::string text;
    text.reserve(2 * GridSide);
    for (int place : GridLines[line]) {
        const TCard* top = places[place]->CardAt(TCardPile::TopIndex);
        text += top ? top->Name : "--";
    }
    return text;
}
