// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"

#include "games/framework/gamebase.h"
#include "games/pokercolumns/window/pokercolumnsform.h"
#include "games/pokerelimination/window/pokereliminationform.h"
#include "games/pokerholdem/window/pokerholdemform.h"
#include "games/pokerpuzzle/window/pokerpuzzleform.h"
#include "games/pokershuffle/window/pokershuffleform.h"
#include "games/pokersquares/window/pokersquaresform.h"
#include "games/pokeryacht/window/pokeryachtform.h"
#include "store/gamedata.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// What the shell adds to a game's row of the rules catalogue, which it is
// found by: the launcher's texts and picture, and the window's maker.
struct TWindowedGame {
    // The key a row of the rules catalogue is matched by: the address of its rules maker.
    TRulesMaker MakeRules;
    const char* Description;
    const char* Summary;
    std::unique_ptr<TGameForm> (*MakeWindow)(const TGameTraits& game, QWidget* launcher);
    QImage (*DrawMiniature)();
};

// Ties a window class to its rules class; &MakeGameRules<TRules> is what Rows compares.
template <typename TForm, typename TRules>
TWindowedGame Windowed(const char* description, const char* summary) {
    return {&MakeGameRules<TRules>, description, summary, &MakeGameWindow<TForm>,
            &TForm::Miniature};
}

// Built once, on the first call, in the rules catalogue's order rather than this list's; a rules
// row without an entry here throws std::logic_error, and since the static then stays uninitialised
// the next call tries again. Entries here whose rules have no row are left out. Descriptions are
// marked for translation but stored untranslated; summaries are not marked.
std::vector<TGameInfo>& Rows() {
    static std::vector<TGameInfo> rows = [] {
        const TWindowedGame windowed[] = {
            Windowed<TPokerSquaresForm, TPokerSquaresGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "Deal cards from the deck one by one, creating the best possible poker hands "
                    "on the five rows and columns of a 5 x 5 grid."),
                "deal cards one by one onto a 5 x 5 grid, making the best hands in its rows and "
                "columns."),
            Windowed<TPokerShuffleForm, TPokerShuffleGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "The game starts with twenty-five cards dealt to a 5 x 5 grid.  Rearrange the "
                    "cards within the grid to make the best poker hands in the five rows and five "
                    "columns."),
                "twenty-five cards are dealt to the grid; rearrange them into the best hands."),
            Windowed<TPokerEliminationForm, TPokerEliminationGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "This game is a mixture of the best elements of Poker Squares and Poker "
                    "Shuffle, requiring a bit of the skills and strategy of each."),
                "a mixture of Poker Squares and Poker Shuffle."),
            Windowed<TPokerPuzzleForm, TPokerPuzzleGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "A poker version of the classic 'fifteen puzzle' game, where cards are moved "
                    "in "
                    "a 5 x 5 grid, using a single open space, in order to create poker hands.  As "
                    "hands are created, they are cashed in."),
                "the fifteen puzzle with cards, cashing in hands as they are made."),
            Windowed<TPokerColumnsForm, TPokerColumnsGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "Cross Poker and Tetris, and this is what you get, a unique solitaire with "
                    "intriguing card movement and strategy."),
                "drop cards into columns where they fall, and cash in full rows and columns."),
            Windowed<TPokerHoldemForm, TPokerHoldemGame>(
                QT_TRANSLATE_NOOP("Catalogue",
                                  "Think 'Video Poker Meets Solitaire', and you\u2019ll have a "
                                  "pretty good concept "
                                  "of the idea behind this interesting two-deck poker patience."),
                "hold and discard as in video poker, drawing from two decks."),
            Windowed<TPokerYachtForm, TPokerYachtGame>(
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "A version of the popular Poker Dice game played with cards instead of dice, "
                    "using a short deck of 24 cards."),
                "poker dice played with a short deck of 24 cards."),
        };
        std::vector<TGameInfo> games;
        for (const TGameTraits& traits : RulesCatalogue()) {
            auto ofGame = [&](const TWindowedGame& w) { return w.MakeRules == traits.MakeRules; };
            // A linear search by function address, so if two entries shared one rules class the
            // first would win.
            const auto* match = std::find_if(std::begin(windowed), std::end(windowed), ofGame);
            if (match == std::end(windowed))
                throw std::logic_error(traits.Name + " has no window in the catalogue");
            games.push_back({traits, match->Description, match->Summary, match->MakeWindow,
                             match->DrawMiniature});
        }
        return games;
    }();
    return rows;
}

// The games added after the program's own, and the pictures drawn so far.
std::size_t& AddedGames() {
    // Counts the rows appended by AddGameToCatalogue; DropAddedGames trims exactly this many from
    // the end, so rows must only be appended through it.
    static std::size_t added = 0;
    return added;
}

std::vector<QImage>& Drawn() {
    // Pictures by game index, parallel to Rows; a null image means not drawn yet.
    static std::vector<QImage> drawn;
    return drawn;
}

} // namespace

const std::vector<TGameInfo>& GameCatalogue() {
    return Rows();
}

int GameCount() {
    return static_cast<int>(Rows().size());
}

const TGameInfo& GameInfo(int game) {
    // Both ends are checked: with seven rows, -1 and 7 both throw.
    if (game < 0 || game >= GameCount())
        throw std::out_of_range("no game " + std::to_string(game));
    return Rows()[static_cast<std::size_t>(game)];
}

QImage GameMiniature(int game) {
    const TGameInfo& row = GameInfo(game);
    // GameInfo has already checked the index, so growing the cache to GameCount makes it valid,
    // also for rows added since the cache was last sized.
    if (Drawn().size() <= static_cast<std::size_t>(game))
        Drawn().resize(static_cast<std::size_t>(GameCount()));
    QImage& picture = Drawn()[static_cast<std::size_t>(game)];
    // A miniature that draws as a null image is drawn again on the next call.
    if (picture.isNull())
        picture = row.DrawMiniature();
    return picture;
}

std::vector<std::string> GameNamesInCatalogue() {
    std::vector<std::string> names;
    for (const TGameInfo& game : Rows())
        names.push_back(game.Name());
    return names;
}

void AddGameToCatalogue(TGameInfo row) {
    // Any index the caller set is overwritten: with seven rows the new one gets 7.
    row.Traits.Index = GameCount();
    Rows().push_back(std::move(row));
    ++AddedGames();
    // The store's list of game names is redone so the new game gets a section.
    RegisterGamesWithStore();
}

void DropAddedGames() {
    // Removes only the added rows from the end; the cache is trimmed too, so a game added later at
    // a dropped index is drawn afresh rather than showing a stale picture.
    Rows().resize(Rows().size() - AddedGames());
    AddedGames() = 0;
    Drawn().resize(Rows().size());
    RegisterGamesWithStore();
}

void RegisterGamesWithStore() {
    SetGameNames(GameNamesInCatalogue());
}
