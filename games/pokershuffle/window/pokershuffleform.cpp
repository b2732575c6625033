// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokershuffle/window/pokershuffleform.h"

#include "games/framework/window/miniature.h"
#include "games/framework/window/gamecommands.h"
#include "games/framework/window/gamehint.h"
#include "games/framework/window/pileviews.h"
#include "games/framework/window/scoresheet.h"

#include <QAction>
#include <QLabel>

namespace {
// The deck's fan step while it deals (the view stays hidden).
constexpr float DeckStep = 8.0f;
constexpr std::array<int, 6> ToolbarLefts = {4, 50, 97, 143, 190, 236};
constexpr int ToolbarWidth = 269;
} // namespace

TPokerShuffleForm::TPokerShuffleForm(const TGameTraits& game, QWidget* launcher)
    : TLineForm(game, launcher), game_(std::make_unique<TPokerShuffleGame>(Outside())) {
    // A card is dragged onto another place, and the two change places; a
    // lifted card's place shows the ring.
    MakePlaceViews(this, CardPileView, false);
    for (TCardPileView* view : CardPileView)
        view->SetState(FS_RECYCLE);
    // The deck is hidden: every card is on the table.
    TCardPileView* deck = MakeDeckView(this, DeckStep, false);
    deck->setEnabled(false);
    deck->hide();
    SetViews({CardPileView.begin(), CardPileView.end()}, deck);

    MutableCommands().PlaceToolbar(ToolbarLefts, ToolbarWidth);
    AdjustPopupMenu();
    // In the total's row, left of "Total Score:".
    lblPar = new QLabel(Panel4);
    lblPar->setObjectName(QStringLiteral("lblPar"));
    lblPar->setGeometry(8, 184, 110, 16);
    lblPar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PaintAsCaptionOnGrey(lblPar);
    lblPar->hide();
    FinishLineCreate(game_.get());
}

void TPokerShuffleForm::Changed(const TChangeNotice& notice) {
    TLineForm::Changed(notice);
    // A new deal has a par of its own, shown once it is asked for.
    if (notice.HandDealt)
        lblPar->hide();
}

void TPokerShuffleForm::HintChanged() {
    if (const std::optional<TMoveAdvice>& shown = Hint().Shown()) {
        lblPar->setText(tr("Par %1").arg(shown->Value));
        lblPar->show();
    }
}

TPokerShuffleForm::~TPokerShuffleForm() = default;

void TPokerShuffleForm::AdjustPopupMenu() {
    // This window's menu: Undo without accelerator or hint, no hint on Redeal,
    // and its own hint on Select Hand.
    QAction* mnuUndo = Commands().mnuUndo();
    auto hint = [](QAction* action, const QString& text) {
        action->setToolTip(text);
        action->setStatusTip(text);
    };
    mnuUndo->setText(tr("Undo"));
    hint(mnuUndo, QString());
    hint(Commands().mnuRedealHand(), QString());
    hint(Commands().mnuSelectHand(), tr("Select a specific hand number"));
}

QImage TPokerShuffleForm::Miniature() {
    // The table as the window shows it: all 25 cards face up, the score panel
    // (toolbar and score sheet) in the bottom right corner and bare table
    // above it, the deck being hidden.  One card is on its way to another
    // place: its own place shows the ring.
    TMiniature m(QSize(187, 143));
    constexpr int Lifted = 8; // row 1, column 3
    for (int i = 0; i < 25; ++i) {
        if (i == Lifted)
            m.Card(156 - 100, MiniatureGridCell(i / 5, i % 5)); // FSCARD156, the ring
        else
            m.Card(MiniatureDeal[(i * 7) % 25], MiniatureGridCell(i / 5, i % 5));
    }
    const QRectF panel(116.5, 54.5, 66, 84);
    m.Button(panel);
    for (int b = 0; b < 6; ++b)
        m.Button(QRectF(panel.left() + 3 + b * 10, panel.top() + 3, 8, 8));
    m.Sheet(QRectF(panel.left() + 3, panel.top() + 14, panel.width() - 6, panel.height() - 17),
            11);
    // The card in flight, over the row below, a little askew of the grid.
    const QRectF from = MiniatureGridCell(Lifted / 5, Lifted % 5);
    m.Card(MiniatureDeal[(Lifted * 7) % 25], from.translated(-27, 22));
    return m.Take();
}
