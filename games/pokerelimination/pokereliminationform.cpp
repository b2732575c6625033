/*
 * Builds the Poker Elimination window by hand: one bordered, draggable view per grid place and a
 * fanned deck view that starts empty. Every press and drag is forwarded to the owned
 * TPokerEliminationGame. A press arms a view's drag only when the game allows it, and a drag over
 * a grid view becomes the drop target only if the game accepts that place. Grid drags pass both
 * source and target places back, because a grid drag moves a card between two places; deck drags
 * pass only the target.
 */
#include "pokereliminationform.h"

namespace {
// The fan of the deck: steps of 4 pixels, so all 52 cards fit.
constexpr float DeckStep = 4.0f;
} // namespace

TPokerEliminationForm::TPokerEliminationForm(QWidget* launcher)
    : TCashInForm(PokerEliminationGame, launcher, {12, 65, 118, 171, 224}, {16, 69, 122, 175, 228}),
      game_(std::make_unique<TPokerEliminationGame>(Outside())) {
    // Views are stored in place order in both CardPileView and Tableau; the name counts from 1, so
    // place 0 is CardPileView1 and place 24 is CardPileView25.
    for (int place = 0; place < GridPlaces; ++place) {
        auto* view = new TCardPileView(this);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(place + 1));
        view->SetIsBordered(true);
        view->SetAllowDrag(true);
        view->OnMouseDown = [this](TCardPileView* sender, Qt::MouseButton button,
                                   Qt::KeyboardModifiers, int,
                                   int) { TableauMouseDown(sender, button); };
        view->OnStartDrag = [this](TCardPileView* sender) { TableauDragStart(sender); };
        view->OnDragOver = [this](QWidget* sender, TCardPileView* source, int x, int y,
                                  TDragState state, bool& accept) {
            TableauDragOver(sender, source, x, y, state, accept);
        };
        view->OnEndDrag = [this](TCardPileView* sender, QWidget*, int, int) {
            TableauEndDrag(sender);
        };
        CardPileView[static_cast<std::size_t>(place)] = view;
        Tableau.push_back(view);
    }
    DeckPileView = new TCardPileView(this);
    DeckPileView->setObjectName(QStringLiteral("DeckPileView"));
    DeckPileView->SetXOffset(DeckStep);
    // The deck view starts empty until the game lays out its first hand.
    DeckPileView->SetState(FS_EMPTY);
    DeckPileView->SetAllowDrag(true);
    DeckPileView->OnMouseDown = [this](TCardPileView* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers, int,
                                       int) { DeckMouseDown(sender, button); };
    // Shares the grid's start-drag handler: it only repaints, so the lifted top card disappears
    // from the fan.
    DeckPileView->OnStartDrag = [this](TCardPileView* sender) { TableauDragStart(sender); };
    DeckPileView->OnEndDrag = [this](TCardPileView* sender, QWidget*, int, int) {
        DeckEndDrag(sender);
    };
    // Called last, so the game is handed over only after all views above exist.
    FinishCashInCreate(game_.get());
}

TPokerEliminationForm::~TPokerEliminationForm() = default;

void TPokerEliminationForm::TableauMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    // Cleared first, so a refused press never leaves a drag armed from an earlier press.
    sender->DragReady = false;
    if (game_->TableauMouseDown(PlaceOf(sender), button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerEliminationForm::TableauDragStart(TCardPileView* sender) {
    // The lifted card is gone from its view.
    sender->update();
}

void TPokerEliminationForm::TableauDragOver(QWidget* sender, TCardPileView* source, int, int,
                                            TDragState state, bool& accept) {
    auto* place = static_cast<TCardPileView*>(sender);
    accept = game_->TableauAccepts(PlaceOf(place));
    // A refused place clears DropTarget, so a release there reaches the game as PlaceOf(nullptr).
    source->DropTarget = accept ? place : nullptr;
    ApplyLeaveRule(source, state, accept);
}

void TPokerEliminationForm::TableauEndDrag(TCardPileView* sender) {
    // The source place comes from the dragged view itself and the target place from its recorded
    // drop target.
    game_->TableauEndDrag(PlaceOf(sender), PlaceOf(sender->DropTarget.data()));
}

void TPokerEliminationForm::DeckMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    if (game_->DeckMouseDown(button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerEliminationForm::DeckEndDrag(TCardPileView* sender) {
    // Deck drags name only the target place; the moved card is the deck's top one.
    game_->DeckEndDrag(PlaceOf(sender->DropTarget.data()));
}

void TPokerEliminationForm::LayOutTable() {
    LayOutGrid();
}
