// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the catalogue's games into a text file at build time: the manual
// page and the software centre's entry list the games as the program has
// them.
//   tressalo_gamelist TEMPLATE OUTPUT
// replaces, in TEMPLATE,
//   @GAME_NAMES@    "Poker Squares, Poker Shuffle, ... and Poker Yacht"
//   @GAME_INDEXES@  "0 Poker Squares, 1 Poker Shuffle, ..., 6 Poker Yacht"
//   @GAME_ITEMS@    one "<li>NAME: SUMMARY</li>" line per game
#include "shell/catalogue.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Names() {
    std::string text;
    const int count = GameCount();
    for (int game = 0; game < count; ++game) {
        if (game > 0)
            text += game + 1 == count ? " and " : ", ";
        text += GameInfo(game).Name();
    }
    return text;
}

std::string Indexes() {
    std::string text;
    for (int game = 0; game < GameCount(); ++game) {
        if (game > 0)
            text += ", ";
        text += std::to_string(game) + " " + GameInfo(game).Name();
    }
    return text;
}

std::string Items() {
    std::string text;
    for (const TGameInfo& game : GameCatalogue())
        text += "      <li>" + game.Name() + ": " + game.Summary + "</li>\n";
    if (!text.empty())
        text.pop_back();
    return text;
}

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tressalo_gamelist TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tressalo_gamelist: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    ReplaceAll(text, "@GAME_NAMES@", Names());
    ReplaceAll(text, "@GAME_INDEXES@", Indexes());
    ReplaceAll(text, "@GAME_ITEMS@", Items());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    return out.good() ? 0 : 1;
}
