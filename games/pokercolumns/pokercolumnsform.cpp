/*
 * Builds the Poker Columns window: the grid views and a fanned deck view, whose presses and drags
 * are forwarded to the owned TPokerColumnsGame, plus a score panel holding cash-in labels and a
 * hand sheet. A press arms a view's drag only when the game allows the pressed card to move. A
 * drag over a grid view asks the game whether that place accepts and keeps the view as the
 * source's drop target. The end of the drag hands that target's place back to the game. ShowScores
 * copies the game's sheet, total and cash-in choices onto the panel.
 */
#include "pokercolumnsform.h"

#include "cashinpanel.h"
#include "handscores.h"
#include "pileviews.h"
#include "pokercalc.h"
#include "scoresheet.h"

#include <QLabel>

namespace {
// The fan of the deck: steps of 4 pixels, so all 52 cards fit.
constexpr float DeckStep = 4.0f;
} // namespace

// CashIn and Panel4 are parented to Panel1, so Panel1 must already be built when they are made.
TPokerColumnsForm::TPokerColumnsForm(QWidget* launcher)
    : TGameForm(PokerColumnsGame, launcher), Panel1(new QFrame(PanelScore)),
      CashIn(
          new TCashInPanel(Panel1, PopupMenu1, {14, 66, 118, 170, 222}, {17, 69, 121, 173, 225})),
      Panel4(new TScoreSheetPanel(HandCaptions(), Panel1)),
      game_(std::make_unique<TPokerColumnsGame>(Outside())) {
    // Grid views reuse the deck's start-drag handler, which only repaints the sender, so a card
    // lifted from a cell vanishes from it too.
    MakePlaceViews(
        this, CardPileView, Tableau, true,
        {.MouseDown = [this](TCardPileView* sender,
                             Qt::MouseButton button) { TableauMouseDown(sender, button); },
         .StartDrag = [this](TCardPileView* sender) { DeckStartDrag(sender); },
         .DragOver = [this](auto&&... drag) { TableauDragOver(drag...); },
         .EndDrag = [this](TCardPileView* sender) { TableauEndDrag(sender); }});
    DeckPileView = MakeDeckView(
        this, DeckStep,
        {.MouseDown = [this](TCardPileView* sender,
                             Qt::MouseButton button) { DeckMouseDown(sender, button); },
         .StartDrag = [this](TCardPileView* sender) { DeckStartDrag(sender); },
         .EndDrag = [this](TCardPileView* sender) { DeckEndDrag(sender); }});

    PanelScore->resize(285, 313);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 48, 269, 257);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 44);
    lblScoreMode = Panel4->lblScoreMode;
    // The chosen line index goes to the game unchanged; the game does the scoring.
    CashIn->OnCashIn = [this](int line) { game_->CashInLine(line); };

    // The drag picture shows over the table and the hand and score labels.
    for (int row = 1; row <= HandSlotCount; ++row)
        ShowDragImageOver({Panel4->lblHand[static_cast<std::size_t>(row)],
                           Panel4->lblScore[static_cast<std::size_t>(row)]});

    // Called last, so the game is handed over only after every view and panel above exists.
    FinishCreate(game_.get());
}

TPokerColumnsForm::~TPokerColumnsForm() = default;

void TPokerColumnsForm::TableauMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    // Cleared first, so a refused press never leaves a drag armed from an earlier press.
    sender->DragReady = false;
    if (game_->TableauMouseDown(PlaceOf(sender), button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerColumnsForm::TableauDragOver(QWidget* sender, TCardPileView* source, int, int,
                                        TDragState state, bool& accept) {
    auto* cell = static_cast<TCardPileView*>(sender);
    // A refused place clears DropTarget, so a release there reaches the game as PlaceOf(nullptr).
    accept = game_->TableauAccepts(PlaceOf(cell));
    source->DropTarget = accept ? cell : nullptr;
    ApplyLeaveRule(source, state, accept);
}

void TPokerColumnsForm::TableauEndDrag(TCardPileView* sender) {
    // Only the drop place is passed, not the grid view the drag started from.
    game_->TableauEndDrag(PlaceOf(sender->DropTarget.data()));
}

void TPokerColumnsForm::DeckMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    if (game_->DeckMouseDown(button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerColumnsForm::DeckStartDrag(TCardPileView* sender) {
    // The lifted card is gone from its view.
    sender->update();
}

void TPokerColumnsForm::DeckEndDrag(TCardPileView* sender) {
    game_->DeckEndDrag(PlaceOf(sender->DropTarget.data()));
}

void TPokerColumnsForm::mnuCashInClick(const QObject* sender) {
    CashIn->mnuCashInClick(sender);
}

void TPokerColumnsForm::LayOutTable() {
    LayOutGrid();
}

// The hand sheet and the cash-in labels are refreshed together from the same game state.
void TPokerColumnsForm::ShowScores() {
    ShowHandSheet(*Panel4, game_->Sheet, game_->TotalScore);
    CashIn->ShowChoices(game_->Choices);
}
