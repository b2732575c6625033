// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokerholdem/window/pokerholdemform.h"

#include "games/framework/window/miniature.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/handscores.h"
#include "games/framework/window/holdhandviews.h"
#include "games/framework/window/tableinput.h"
#include "games/framework/holdhandlayout.h"
#include "hands/pokercalc.h"
#include "games/framework/window/scoresheet.h"
#include "ui/logictexts.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {
// 99 cards are left after the first five: the fan is made wide for them.
constexpr float DeckStep = 2.0f;
constexpr int DeckFan = 99;
constexpr TSize TableButtonSize = {86, 61};
constexpr TSize HandPanelSize = {185, 61};

QLabel* HandLabel(QWidget* parent, const QString& text, int left, int top, int width,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, 14);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

TPokerHoldemForm::TPokerHoldemForm(const TGameTraits& game, QWidget* launcher)
    : THoldHandForm(game, launcher, TableButtonSize, true, true),
      btnCashIn(new QToolButton(this)), PanelHand(new QFrame(this)),
      Panel3(new QFrame(PanelScore())), Panel4(new TScoreSheetPanel(HandCaptions(), Panel3)),
      game_(std::make_unique<TPokerHoldemGame>(Outside())) {
    auto* deck = new TCardPileView(this);
    deck->setObjectName(QStringLiteral("DeckPileView"));
    deck->SetXOffset(DeckStep);
    deck->SetState(FS_EMPTY);

    btnDeal->setText(tr("Deal"));
    MakeTableButton(btnCashIn, "btnCashIn", TableButton::CashIn, TableButtonSize);
    btnCashIn->setText(tr("Cash In"));
    Input().Take(btnCashIn);

    PanelHand->setObjectName(QStringLiteral("PanelHand"));
    PanelHand->resize(HandPanelSize.Width, HandPanelSize.Height);
    PanelHand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelHand->setLineWidth(2);
    PaintAsPanel(PanelHand, ButtonFaceColor());
    const char* captions[] = {QT_TR_NOOP("Hand:"), QT_TR_NOOP("Card Total:"),
                              QT_TR_NOOP("Hand Score:")};
    QLabel** values[] = {&lblHand, &lblCardTotal, &lblHandScore};
    for (int row = 0; row < 3; ++row) {
        const int top = 8 + 16 * row;
        HandLabel(PanelHand, tr(captions[row]), 4, top, 73, Qt::AlignRight);
        *values[row] = HandLabel(PanelHand, QStringLiteral("?"), 80, top, 100, Qt::AlignLeft);
    }

    PanelScore()->resize(285, 277);
    Panel3->setGeometry(8, 48, 269, 221);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->move(8, 8);
    SetScoreModeLabel(Panel4->lblScoreMode);
    // Cash In and the hand's panel grow with fitted cards, as the score
    // panel does.
    for (QWidget* control : std::initializer_list<QWidget*>{btnCashIn, PanelHand})
        Table().ScaleWithCards(*control);

    FinishHoldHandCreate(game_.get(), deck);
}

TPokerHoldemForm::~TPokerHoldemForm() = default;

namespace {

// Where everything on the table goes for a client area, a score panel (as
// made) and a card size: the panel in the bottom right corner, the deck above
// it (from the panel's left edge, ending at most at its right edge), the hand
// left of the deck with its buttons, Deal and Cash In under the hand and the
// hand's panel between those two (or under them when they leave no room).
// The panel and the buttons grow with fitted cards, the deck's fan closes up
// to the panel's width rather than push the hand aside, and (centred) the
// deck stands right above the panel with the whole table in the middle from
// top to bottom, where that leaves the panel its margin.
struct THoldemTable {
    TRect Panel, Deck, Deal, CashIn, HandPanel;
    THoldHandLayout Hand;
    float FanStep = DeckStep; // the deck's

    std::vector<TRect> All() const {
        std::vector<TRect> all{Panel, Deck, Deal, CashIn, HandPanel};
        all.insert(all.end(), Hand.Cards.begin(), Hand.Cards.end());
        all.insert(all.end(), Hand.Holds.begin(), Hand.Holds.end());
        return all;
    }
};

THoldemTable PlanTable(TSize client, TSize madePanel, TSize card, float deckStep, bool centred) {
    THoldemTable t;
    const TSize panel = ScaledControl(madePanel, card);
    const TSize tableButton = ScaledControl(TableButtonSize, card);
    const TSize handPanel = ScaledControl(HandPanelSize, card);
    const int gap = ScaledControlLength(8, card);
    const int panelLeft = client.Width - panel.Width - 8;
    int panelTop = client.Height - panel.Height - 8;
    int top = (panelTop - card.Height) / 2;
    const int centredTop = (client.Height - (card.Height + gap + panel.Height)) / 2;
    if (centred && centredTop >= 8) {
        top = centredTop;
        panelTop = top + card.Height + gap;
    }
    t.Panel = {panelLeft, panelTop, panel.Width, panel.Height};
    const float closed = static_cast<float>(panel.Width - card.Width) / static_cast<float>(DeckFan);
    t.FanStep = std::min(deckStep, closed);
    const int deckWidth = static_cast<int>(DeckFan * t.FanStep + static_cast<float>(card.Width));
    t.Deck = {panelLeft, top, deckWidth, card.Height};
    t.Hand = LayOutHoldHand(t.Deck.Left, top, card, ScaledControl(HoldButtonSize, card), gap);
    const TRect& first = t.Hand.Holds[0];
    const TRect& fifth = t.Hand.Holds[4];
    const int buttonsTop = t.Hand.Holds[1].Top + t.Hand.Holds[1].Height + gap;
    t.Deal = {first.Left, buttonsTop, tableButton.Width, tableButton.Height};
    t.CashIn = {fifth.Left + fifth.Width - tableButton.Width, buttonsTop, tableButton.Width,
                tableButton.Height};
    const int handLeft = (first.Left + fifth.Left + fifth.Width - handPanel.Width) / 2;
    const bool besideDeal = first.Left + tableButton.Width < handLeft;
    t.HandPanel = {handLeft, besideDeal ? buttonsTop : buttonsTop + tableButton.Height + gap,
                   handPanel.Width, handPanel.Height};
    return t;
}

} // namespace

void TPokerHoldemForm::LayOutTable() {
    const TSize client{width(), height()};
    const TSize panel = Table().MadeSize(*PanelScore());
    // Fitted cards fan the deck in proportion, as far as the panel is wide.
    auto stepFor = [&](TSize card) { return Table().CardOffset(DeckStep, card); };
    const bool centred = Table().CardsFitWindow();
    const TSize card = Table().ApplyCardSize([&](TSize candidate) {
        const THoldemTable t = PlanTable(client, panel, candidate, stepFor(candidate), centred);
        return AllInsideApart(t.All(), client) && HoldHandKeepsGaps(t.Hand, MinCardGap(candidate));
    });
    const THoldemTable t = PlanTable(client, panel, card, stepFor(card), centred);
    auto place = [](QWidget* widget, const TRect& r) {
        widget->setGeometry(r.Left, r.Top, r.Width, r.Height);
    };
    place(PanelScore(), t.Panel);
    DeckPileView()->SetXOffset(t.FanStep);
    place(DeckPileView(), t.Deck);
    for (std::size_t i = 0; i < HandPositions; ++i) {
        place(CardPileView[i], t.Hand.Cards[i]);
        place(btnHold[i], t.Hand.Holds[i]);
    }
    place(btnDeal, t.Deal);
    place(btnCashIn, t.CashIn);
    place(PanelHand, t.HandPanel);
    // The wallpaper behind each view moves with it.
    update();
}

void TPokerHoldemForm::ShowScores() {
    ShowHandSheet(*Panel4, game_->Sheet, game_->TotalScore);
    const TCurrentHand& hand = game_->CurrentHand;
    lblHand->setText(HandNameText(hand.Category));
    lblCardTotal->setText(QString::number(hand.CardTotal));
    lblHandScore->setText(QString::number(hand.HandScore));
    ShowHolds(game_->DealEnabled());
    btnCashIn->setEnabled(game_->CashInEnabled());
}

void TPokerHoldemForm::ShowPile(int pile) {
    THoldHandForm::ShowPile(pile);
    if (pile == DeckPileNumber)
        DeckPileView()->setToolTip(LogicNumberText("Games", game_->DeckHint()));
}

QImage TPokerHoldemForm::Miniature() {
    // The window in small: the hand with its hold buttons, the stock fanned
    // above the score panel, Deal, the hand panel and Cash In below.
    TMiniature m(QSize(187, 143));
    const int hand[5] = {12, 25, 38, 51, 10}; // kings and a jack
    for (int i = 0; i < 5; ++i) {
        const QRectF card(5 + i * 21.5, 14, 19, 26.4);
        m.Card(hand[i], card);
        m.Button(QRectF(card.left() + 0.5, 45.5, 18, 6));
    }
    for (int i = 0; i < 40; ++i)
        m.Card(-1, QRectF(114 + i * 1.2, 14, 19, 26.4));
    m.Button(QRectF(5.5, 58.5, 22, 17));
    m.Sheet(QRectF(32.5, 58.5, 50, 17), 3);
    m.Button(QRectF(87.5, 58.5, 22, 17));
    m.Button(QRectF(114.5, 48.5, 66, 8));
    m.Sheet(QRectF(114.5, 59.5, 66, 78), 11);
    return m.Take();
}

std::vector<QWidget*> TPokerHoldemForm::TargetsOf(const TMove& move) const {
    switch (move.Kind) {
    case TMoveKind::CashInHand: return {btnCashIn};
    case TMoveKind::Draw: return {btnDeal, DeckPileView()};
    default: return THoldHandForm::TargetsOf(move);
    }
}

std::vector<QWidget*> TPokerHoldemForm::ActionTargets() const {
    std::vector<QWidget*> targets = THoldHandForm::ActionTargets();
    targets.push_back(btnCashIn);
    return targets;
}
