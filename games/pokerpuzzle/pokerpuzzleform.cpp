#include "pokerpuzzleform.h"

#include "pileviews.h"

namespace {
// The fan of the deck: steps of 4 pixels, as wide as for the whole deck.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerPuzzleForm::TPokerPuzzleForm(QWidget* launcher)
    : TCashInForm(PokerPuzzleGame, launcher, {12, 65, 118, 171, 224}, {16, 69, 122, 175, 228}),
      game_(std::make_unique<TPokerPuzzleGame>(Outside())) {
    // No drag is ever armed: the cards are only clicked.  The deck is never
    // clicked or dragged.
    MakePlaceViews(this, CardPileView, Tableau, false,
                   {.Click = [this](TCardPileView* sender) { TableauClick(sender); }});
    DeckPileView = MakeDeckView(this, DeckStep, {});
    FinishCashInCreate(game_.get());
}

TPokerPuzzleForm::~TPokerPuzzleForm() = default;

void TPokerPuzzleForm::TableauClick(TCardPileView* sender) {
    game_->SlideCard(PlaceOf(sender));
}

void TPokerPuzzleForm::LayOutTable() {
    LayOutGrid();
}
