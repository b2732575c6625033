// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/catalogue.h"

#include "games/advice/holdhandplans.h"
#include "games/advice/moveadvisor.h"
#include "games/advice/rolloutadvisor.h"
#include "games/advice/shuffle/shufflemoveadvisor.h"
#include "games/advice/squares/squaresmoveadvisor.h"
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

#include <stdexcept>

namespace {

template <typename TForm, typename TRules>
TGameInfo Row(const char* name, int helpTopic, TBaseWindowSizes baseSizes, int deckFactor,
              const char* description, const char* summary,
              TAdvisorMaker makeAdvisor = nullptr) {
    return {{0, name, helpTopic, baseSizes, deckFactor, &MakeGameRules<TRules>, makeAdvisor},
            description,
            summary,
            &MakeGameWindow<TForm>,
            &TForm::Miniature};
}

std::vector<TGameInfo>& Rows() {
    // Base sizes: the default and smallest window for small and large cards
    // at 96 pixels per inch, then at any other density.
    static std::vector<TGameInfo> rows = [] {
        std::vector<TGameInfo> games = {
            Row<TPokerSquaresForm, TPokerSquaresGame>(
                "Poker Squares", 185, {{556, 391}, {692, 558}, {626, 460}, {762, 558}}, 24,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "Deal cards from the deck one by one, creating the best possible poker hands "
                    "on the five rows and columns of a 5 x 5 grid."),
                "deal cards one by one onto a 5 x 5 grid, making the best hands in its rows and "
                "columns.",
                &MakePokerSquaresAdvisor),
            Row<TPokerShuffleForm, TPokerShuffleGame>(
                "Poker Shuffle", 180, {{556, 391}, {692, 558}, {626, 391}, {762, 558}}, 24,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "The game starts with twenty-five cards dealt to a 5 x 5 grid.  Rearrange the "
                    "cards within the grid to make the best poker hands in the five rows and five "
                    "columns."),
                "twenty-five cards are dealt to the grid; rearrange them into the best hands.",
                &MakePokerShuffleAdvisor),
            Row<TPokerEliminationForm, TPokerEliminationGame>(
                "Poker Elimination", 170, {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "This game is a mixture of the best elements of Poker Squares and Poker "
                    "Shuffle, requiring a bit of the skills and strategy of each."),
                "a mixture of Poker Squares and Poker Shuffle.", &MakeRolloutAdvisor),
            Row<TPokerPuzzleForm, TPokerPuzzleGame>(
                "Poker Puzzle", 175, {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "A poker version of the classic 'fifteen puzzle' game, where cards are moved "
                    "in "
                    "a 5 x 5 grid, using a single open space, in order to create poker hands.  As "
                    "hands are created, they are cashed in."),
                "the fifteen puzzle with cards, cashing in hands as they are made.",
                &MakeRolloutAdvisor),
            Row<TPokerColumnsForm, TPokerColumnsGame>(
                "Poker Columns", 165, {{556, 434}, {692, 558}, {626, 503}, {762, 558}}, 52,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "Cross Poker and Tetris, and this is what you get, a unique solitaire with "
                    "intriguing card movement and strategy."),
                "drop cards into columns where they fall, and cash in full rows and columns.",
                &MakeRolloutAdvisor),
            Row<TPokerHoldemForm, TPokerHoldemGame>(
                "Poker Holdem", 172, {{576, 392}, {699, 427}, {624, 458}, {770, 498}}, 52,
                QT_TRANSLATE_NOOP("Catalogue",
                                  "Think 'Video Poker Meets Solitaire', and you\u2019ll have a "
                                  "pretty good concept "
                                  "of the idea behind this interesting two-deck poker patience."),
                "hold and discard as in video poker, drawing from two decks.",
                &MakeHoldHandAdvisor),
            Row<TPokerYachtForm, TPokerYachtGame>(
                "Poker Yacht", 187, {{486, 464}, {598, 468}, {625, 575}, {625, 575}}, 52,
                QT_TRANSLATE_NOOP(
                    "Catalogue",
                    "A version of the popular Poker Dice game played with cards instead of dice, "
                    "using a short deck of 24 cards."),
                "poker dice played with a short deck of 24 cards.", &MakeHoldHandAdvisor),
        };
        for (std::size_t i = 0; i < games.size(); ++i)
            games[i].Traits.Index = static_cast<int>(i);
        return games;
    }();
    return rows;
}

// The games added after the program's own, and the pictures drawn so far.
std::size_t& AddedGames() {
    static std::size_t added = 0;
    return added;
}

std::vector<QImage>& Drawn() {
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
    if (game < 0 || game >= GameCount())
        throw std::out_of_range("no game " + std::to_string(game));
    return Rows()[static_cast<std::size_t>(game)];
}

QImage GameMiniature(int game) {
    const TGameInfo& row = GameInfo(game);
    if (Drawn().size() <= static_cast<std::size_t>(game))
        Drawn().resize(static_cast<std::size_t>(GameCount()));
    QImage& picture = Drawn()[static_cast<std::size_t>(game)];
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
    row.Traits.Index = GameCount();
    Rows().push_back(std::move(row));
    ++AddedGames();
    RegisterGamesWithStore();
}

void DropAddedGames() {
    Rows().resize(Rows().size() - AddedGames());
    AddedGames() = 0;
    Drawn().resize(Rows().size());
    RegisterGamesWithStore();
}

void RegisterGamesWithStore() {
    SetGameNames(GameNamesInCatalogue());
}
