#include "pokershuffleform.h"

#include "linescores.h"
#include "pileviews.h"
#include "scoresheet.h"

#include <QAction>
#include <QLabel>

namespace {
// The deck's fan step while it deals (the view stays hidden).
constexpr float DeckStep = 8.0f;
constexpr std::array<int, 6> ToolbarLefts = {4, 50, 97, 143, 190, 236};
constexpr int ToolbarWidth = 269;
} // namespace

TPokerShuffleForm::TPokerShuffleForm(QWidget* launcher)
    : TGameForm(PokerShuffleGame, launcher), Panel3(new QFrame(PanelScore)),
      Panel4(new TScoreSheetPanel(LineCaptions(), Panel3)),
      game_(std::make_unique<TPokerShuffleGame>(Outside())) {
    MakePlaceViews(
        this, CardPileView, Tableau, false,
        {.MouseDown = [this](TCardPileView* sender,
                             Qt::MouseButton button) { TableauMouseDown(sender, button); },
         .StartDrag = [this](TCardPileView* sender) { TableauStartDrag(sender); },
         .DragOver = [this](auto&&... drag) { TableauDragOver(drag...); },
         .EndDrag = [this](TCardPileView* sender) { TableauEndDrag(sender); }});
    for (TCardPileView* view : CardPileView)
        view->SetState(FS_RECYCLE);
    // The deck is hidden: every card is on the table.
    DeckPileView = MakeDeckView(this, DeckStep, {});
    DeckPileView->setEnabled(false);
    DeckPileView->hide();

    PlaceToolbar(ToolbarLefts, ToolbarWidth);
    AdjustPopupMenu();
    PanelScore->resize(285, 277);
    Panel3->setGeometry(8, 48, 269, 221);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 8);
    lblScoreMode = Panel4->lblScoreMode;

    // The drag picture shows over the table, the score area and the line labels.
    ShowDragImageOver({PanelScore, Panel2, Panel3, Panel4});
    for (int row = 1; row <= LineCount; ++row)
        ShowDragImageOver({Panel4->lblHand[static_cast<std::size_t>(row)],
                           Panel4->lblScore[static_cast<std::size_t>(row)]});

    FinishCreate(game_.get());
}

TPokerShuffleForm::~TPokerShuffleForm() = default;

void TPokerShuffleForm::AdjustPopupMenu() {
    // This window's menu: Undo without accelerator or hint, no hint on Redeal,
    // and its own hint on Select Hand.
    auto hint = [](QAction* action, const QString& text) {
        action->setToolTip(text);
        action->setStatusTip(text);
    };
    mnuUndo->setText(QStringLiteral("Undo"));
    hint(mnuUndo, QString());
    hint(mnuRedealHand, QString());
    hint(mnuSelectHand, QStringLiteral("Select a specific hand number"));
}

void TPokerShuffleForm::TableauMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    sender->DragReady = false;
    if (game_->TableauMouseDown(PlaceOf(sender), button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerShuffleForm::TableauStartDrag(TCardPileView* sender) {
    // The card is lifted: the place shows its ring.
    sender->update();
}

void TPokerShuffleForm::TableauDragOver(QWidget* sender, TCardPileView* source, int, int,
                                        TDragState state, bool& accept) {
    auto* place = static_cast<TCardPileView*>(sender);
    // Only the places' own cards are dragged here.
    accept = PlaceOf(source) >= 0 && game_->TableauAccepts(PlaceOf(place));
    source->DropTarget = accept ? place : nullptr;
    ApplyLeaveRule(source, state, accept);
}

void TPokerShuffleForm::TableauEndDrag(TCardPileView* sender) {
    // The pile view has put the card on DropTarget's place, or back on its
    // own (and cleared DropTarget).
    game_->TableauEndDrag(PlaceOf(sender), PlaceOf(sender->DropTarget.data()));
}

void TPokerShuffleForm::LayOutTable() {
    LayOutGrid();
}

void TPokerShuffleForm::ShowScores() {
    ShowLineSheet(*Panel4, game_->Lines, game_->TotalScore);
}
