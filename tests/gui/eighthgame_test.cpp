// SPDX-License-Identifier: GPL-3.0-or-later
// A game the program does not have, made here only to show that one
// catalogue row is all a new game needs beyond its own rules and window: the
// launcher lists and opens it, the statistics window and the store keep its
// hands, and the command line takes its name and number.
#include "games/framework/gamebase.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/pileviews.h"
#include "shell/catalogue.h"
#include "shell/commandline.h"
#include "shell/gamewindows.h"
#include "shell/pokermain.h"
#include "shell/statsdialog.h"
#include "tests/gui/shelltesting.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <memory>

namespace {

// One place and the deck: each click on the place turns the deck's top card
// onto it for a point.
class TTurnOverGame : public TGame {
public:
    explicit TTurnOverGame(TGameOutside& outside) : TGame(1, 52, outside) {}

    std::vector<TMove> LegalMoves() const override {
        if (Deck().Cards.empty())
            return {};
        return {TMove::PlaceCard(0)};
    }

protected:
    void DoMove(const TMove&) override {
        TCard* card = TakeDeckTop();
        card->FaceUp = true;
        Place(0).AddCard(card);
        ++MoveCount;
        ++TotalScore;
        SaveUndoState();
    }

public:
    bool HandInProgress() const override { return false; }

protected:
    void RescoreHand() override {}
    void LayOutNewHand() override { TotalScore = 0; }
};

class TTurnOverForm : public TGameForm {
public:
    explicit TTurnOverForm(const TGameTraits& game, QWidget* launcher = nullptr)
        : TGameForm(game, launcher), game_(std::make_unique<TTurnOverGame>(Outside())) {
        MakePlaceViews(this, place_, true);
        SetViews({place_.begin(), place_.end()}, MakeDeckView(this, 2.0f, false));
        FinishCreate(game_.get());
    }
    static QImage Miniature() {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(QColor(0, 100, 0));
        return picture;
    }
    TTurnOverGame& TurnOver() { return *game_; }

protected:
    void LayOutTable() override {
        Tableau()[0]->setGeometry(8, 8, 72, 100);
        DeckPileView()->setGeometry(100, 8, 72 + 2 * 52, 100);
    }
    void ShowScores() override {}

private:
    std::array<TCardPileView*, 1> place_{};
    std::unique_ptr<TTurnOverGame> game_;
};

constexpr const char* Name = "Poker Turnover";
constexpr const char* Description = "Turn the deck over one card at a time.";

class EighthGame : public TShellTest {
protected:
    void SetUp() override {
        TShellTest::SetUp();
        programGames = GameCount();
        AddGameToCatalogue({{0, Name, 0, {{556, 391}, {692, 558}, {626, 460}, {762, 558}}, 24},
                            Description,
                            "turn the deck over.",
                            &MakeGameWindow<TTurnOverForm>,
                            &TTurnOverForm::Miniature});
    }
    void TearDown() override {
        DropAddedGames();
        TShellTest::TearDown();
    }
    int programGames = 0;
};

TEST_F(EighthGame, OneCatalogueRowPutsItEverywhere) {
    const int game = programGames; // after the program's own games
    ASSERT_EQ(GameCount(), programGames + 1);
    EXPECT_EQ(CatalogueRowOf<TTurnOverForm>().Traits.Index, game);

    // The command line knows it by name and by number, and its range grows.
    EXPECT_EQ(GameFromArgument(QStringLiteral("poker turnover")), game);
    EXPECT_EQ(GameFromArgument(QString::number(game)), game);
    EXPECT_FALSE(GameFromArgument(QString::number(game + 1)));
    EXPECT_TRUE(CommandLineHelp().contains(QStringLiteral("%1  %2").arg(game).arg(Name)));
    const TCommandLine wrong = ParseCommandLine(
        {QStringLiteral("tressalo"), QStringLiteral("--game"), QStringLiteral("poker fifty")});
    EXPECT_TRUE(wrong.Error.endsWith(QStringLiteral("from 0 to %1").arg(game)))
        << wrong.Error.toStdString();

    // The launcher lists it with its picture and description, and Play opens
    // its window; a hand played there is recorded under its name.
    TPokerMainForm launcher(StoreFile());
    launcher.show();
    ASSERT_EQ(launcher.lstGames->count(), GameCount());
    EXPECT_EQ(launcher.lstGames->item(game)->text(), QString::fromLatin1(Name));
    launcher.lstGames->setCurrentRow(game);
    EXPECT_EQ(launcher.lblGameDescription->text(), QString::fromLatin1(Description));
    EXPECT_EQ(launcher.imgScreenShot->pixmap().size(), QSize(120, 90));
    bool played = false;
    WhenModal<TGameForm>([&](TGameForm* form) {
        auto* window = dynamic_cast<TTurnOverForm*>(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->windowTitle().startsWith(QString::fromLatin1(Name)));
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(window->Tableau()[0], Qt::LeftButton);
        played = window->TurnOver().TotalScore == 3;
        window->close();
    });
    QTest::mouseClick(launcher.btnPlay, Qt::LeftButton);
    EXPECT_TRUE(played);
    EXPECT_EQ(ReadIniInteger(Name, "Games", 0), 1);
    EXPECT_EQ(ReadIniInteger(Name, "Best", 0), 3);
    EXPECT_EQ(launcher.lblNumGames->text(), QStringLiteral("1"));

    // The statistics window gives it the last row, below the others.
    TStatsDialogForm stats;
    stats.show();
    ASSERT_EQ(stats.lblGameName.size(), static_cast<std::size_t>(GameCount()));
    const auto row = static_cast<std::size_t>(game);
    EXPECT_EQ(stats.lblGameName[row]->text(), QString::fromLatin1(Name));
    EXPECT_EQ(stats.lblNumGames[row]->text(), QStringLiteral("1"));
    EXPECT_EQ(stats.lblBestScore[row]->text(), QStringLiteral("3"));
    EXPECT_GT(stats.lblGameName[row]->y(), stats.lblGameName[row - 1]->y());
    EXPECT_LT(stats.lblGameName[row]->geometry().bottom(), stats.OKBtn->y());
    stats.hide();
    launcher.close();
}

// The game-window list opens only what the catalogue holds.
TEST_F(EighthGame, OnlyCatalogueGamesOpen) {
    QWidget launcher;
    EXPECT_FALSE(OpenGameWindow(GameCount(), &launcher));
    EXPECT_FALSE(OpenGameWindow(-1, &launcher));
    bool opened = false;
    WhenModal<TGameForm>([&opened](TGameForm* window) {
        opened = dynamic_cast<TTurnOverForm*>(window) != nullptr;
        window->close();
    });
    EXPECT_TRUE(OpenGameWindow(programGames, &launcher));
    EXPECT_TRUE(opened);
}

} // namespace
