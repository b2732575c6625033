/*
 * Builds the Poker Squares window: twenty-five bordered cell views in grid order, the fanned deck
 * view, and a score sheet inside a sunken frame, then hands the game object to FinishCreate. Each
 * cell passes clicks and drag-overs to handlers, and the deck passes presses, drag starts and drag
 * ends to handlers. The handlers turn a view into its place number with PlaceOf and call the game.
 * ShowScores copies each line's hand name and score, and the total, into the sheet. ShowPile adds
 * the deal hint to the deck's tooltip.
 */
#include "pokersquaresform.h"

#include "pokercalc.h"
#include "scoresheet.h"

#include <QLabel>

namespace {
// The fan of the deck: steps of 8 pixels, so all 25 cards fit.
constexpr float DeckStep = 8.0f;

// One caption per line, taken from LineCaption in line order, for the rows of the score sheet.
QStringList LineCaptions() {
    QStringList captions;
    for (int line = 0; line < LineCount; ++line)
        captions << QString::fromStdString(LineCaption(line));
    return captions;
}
} // namespace

TPokerSquaresForm::TPokerSquaresForm(QWidget* launcher)
    : TGameForm(PokerSquaresGame, launcher), Panel3(new QFrame(PanelScore)),
      Panel4(new TScoreSheetPanel(LineCaptions(), Panel3)),
      game_(std::make_unique<TPokerSquaresGame>(Outside())) {
    // Object names count from 1, so cell 0 is CardPileView1. Each view is stored both in
    // CardPileView by cell index and in Tableau in the same order.
    for (int cell = 0; cell < GridPlaces; ++cell) {
        auto* view = new TCardPileView(this);
        view->setObjectName(QStringLiteral("CardPileView%1").arg(cell + 1));
        view->SetIsBordered(true);
        view->SetAllowDrag(true);
        view->OnClick = [this](TCardPileView* sender) { TableauClick(sender); };
        view->OnDragOver = [this](QWidget* sender, TCardPileView* source, int x, int y,
                                  TDragState state, bool& accept) {
            TableauDragOver(sender, source, x, y, state, accept);
        };
        CardPileView[static_cast<std::size_t>(cell)] = view;
        Tableau.push_back(view);
    }
    DeckPileView = new TCardPileView(this);
    DeckPileView->setObjectName(QStringLiteral("DeckPileView"));
    DeckPileView->SetXOffset(DeckStep);
    // The deck shows as empty until a hand is laid out.
    DeckPileView->SetState(FS_EMPTY);
    DeckPileView->SetAllowDrag(true);
    DeckPileView->OnMouseDown = [this](TCardPileView* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers, int,
                                       int) { DeckMouseDown(sender, button); };
    DeckPileView->OnStartDrag = [this](TCardPileView* sender) { DeckStartDrag(sender); };
    DeckPileView->OnEndDrag = [this](TCardPileView* sender, QWidget*, int, int) {
        DeckEndDrag(sender);
    };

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

TPokerSquaresForm::~TPokerSquaresForm() = default;

void TPokerSquaresForm::TableauClick(TCardPileView* sender) {
    game_->TableauClick(PlaceOf(sender));
}

void TPokerSquaresForm::TableauDragOver(QWidget* sender, TCardPileView* source, int, int,
                                        TDragState state, bool& accept) {
    // Only the deck's card may be dropped on a cell, so a drag from any other view is refused.
    if (source != DeckPileView) {
        accept = false;
        return;
    }
    auto* cell = static_cast<TCardPileView*>(sender);
    accept = game_->TableauAccepts(PlaceOf(cell));
    // An accepting cell becomes the deck's drop target, which DeckEndDrag later turns into a
    // place. A refusing cell clears the target.
    source->DropTarget = accept ? cell : nullptr;
    ApplyLeaveRule(source, state, accept);
}

void TPokerSquaresForm::DeckMouseDown(TCardPileView* sender, Qt::MouseButton button) {
    // Dragging stays off unless the game accepts this press; it gets whether the left button was
    // used and the deck's selected card.
    sender->DragReady = false;
    if (game_->DeckMouseDown(button == Qt::LeftButton, sender->SelectedCard))
        sender->DragReady = true;
}

void TPokerSquaresForm::DeckStartDrag(TCardPileView* sender) {
    // The lifted card is gone from the fan.
    sender->update();
}

void TPokerSquaresForm::DeckEndDrag(TCardPileView* sender) {
    // The drop target is the one last set in TableauDragOver, and it is null when the last cell
    // hovered refused the drop.
    game_->DeckEndDrag(PlaceOf(sender->DropTarget.data()));
}

void TPokerSquaresForm::LayOutTable() {
    LayOutGrid();
}

void TPokerSquaresForm::ShowScores() {
    for (int line = 0; line < LineCount; ++line) {
        const TLineScore& score = game_->Lines.Lines[static_cast<std::size_t>(line)];
        Panel4->ShowRow(line,
                        QString::fromStdString(HandNames[static_cast<std::size_t>(score.Category)]),
                        score.Score);
    }
    Panel4->ShowTotal(game_->TotalScore);
}

void TPokerSquaresForm::ShowPile(int pile) {
    TGameForm::ShowPile(pile);
    // Every pile is redrawn by the base form. Only the deck also gets its tooltip, the game's deal
    // hint.
    if (pile == DeckPileNumber)
        DeckPileView->setToolTip(QString::fromStdString(game_->DeckHint()));
}
