#include "pokerpuzzleform.h"

namespace {
// The fan of the deck: steps of 4 pixels, as wide as for the whole deck.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerPuzzleForm::TPokerPuzzleForm(QWidget* launcher)
    : TCashInForm(PokerPuzzleGame, launcher, {12, 65, 118, 171, 224}, {16, 69, 122, 175, 228}),
      game_(std::make_unique<TPokerPuzzleGame>(Outside())) {
    // The views are made in place order, so place p is CardPileView(p + 1).
    for (int place = 0; place < GridPlaces; ++place) {
        auto* view = new TCardPileView(this);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(place + 1));
        // No drag is ever armed: the cards are only clicked.
        view->SetAllowDrag(true);
        view->OnClick = [this](TCardPileView* sender) { TableauClick(sender); };
        CardPileView[static_cast<std::size_t>(place)] = view;
        Tableau.push_back(view);
    }
    // The deck is never clicked or dragged.
    DeckPileView = new TCardPileView(this);
    DeckPileView->setObjectName(QStringLiteral("DeckPileView"));
    DeckPileView->SetXOffset(DeckStep);
    DeckPileView->SetState(FS_EMPTY);
    FinishCashInCreate(game_.get());
}

TPokerPuzzleForm::~TPokerPuzzleForm() = default;

void TPokerPuzzleForm::TableauClick(TCardPileView* sender) {
    game_->SlideCard(PlaceOf(sender));
}

void TPokerPuzzleForm::LayOutTable() {
    LayOutGrid();
}
