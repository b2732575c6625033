/*
 * Opens a game's own window by its game index. A table pairs each game index with a maker that
 * builds that game's form over the launcher. OpenGameWindow finds the matching row, runs the form
 * with exec(), destroys it, and then shows the launcher again. An index with no row opens nothing
 * and returns false.
 */
#include "gamewindows.h"

#include "pokershuffleform.h"
#include "pokercolumnsform.h"
#include "pokereliminationform.h"
#include "pokerpuzzleform.h"
#include "pokerholdemform.h"
#include "pokersquaresform.h"
#include "pokeryachtform.h"

#include <QWidget>
#include <memory>

namespace {
using TWindowMaker = std::unique_ptr<TGameForm> (*)(QWidget* launcher);

// One instantiation per form type gives the table a plain function pointer that matches
// TWindowMaker.
template <typename TForm> std::unique_ptr<TGameForm> Make(QWidget* launcher) {
    return std::make_unique<TForm>(launcher);
}

// Each game's window, by game index (the rest of what the program knows of a
// game is in its catalogue row).
struct TGameWindow {
    int Game;
    TWindowMaker MakeWindow;
};
constexpr TGameWindow GameWindows[] = {
    {PokerSquaresGame, &Make<TPokerSquaresForm>},
    {PokerShuffleGame, &Make<TPokerShuffleForm>},
    {PokerColumnsGame, &Make<TPokerColumnsForm>},
    {PokerEliminationGame, &Make<TPokerEliminationForm>},
    {PokerPuzzleGame, &Make<TPokerPuzzleForm>},
    {PokerHoldemGame, &Make<TPokerHoldemForm>},
    {PokerYachtGame, &Make<TPokerYachtForm>},
};
} // namespace

bool OpenGameWindow(int game, QWidget* launcher) {
    for (const TGameWindow& entry : GameWindows) {
        if (entry.Game != game)
            continue;
        std::unique_ptr<TGameForm> window = entry.MakeWindow(launcher);
        // exec() returns only once the window closes, and the form is destroyed before the
        // launcher is shown again.
        window->exec();
        window.reset();
        if (launcher != nullptr)
            launcher->show();
        return true;
    }
    return false;
}
