// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/pokeryacht/window/pokeryachtform.h"

#include "games/framework/window/gamecommands.h"
#include "games/framework/window/miniature.h"
#include "ui/readertargets.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/holdhandlayout.h"
#include "games/framework/window/holdhandviews.h"
#include "games/framework/window/scoresheet.h"
#include "games/framework/window/tableinput.h"
#include "ui/logictexts.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {
constexpr TSize DealButtonSize = {85, 63};
constexpr TSize ScorePanelSize = {185, 429};

// The label names after "lblHand" and "lblScore", in category order.
const char* const LabelNames[CategoryCount] = {
    "Nines",    "Tens",          "Jacks",     "Queens",    "Kings",    "Aces",
    "OnePair",  "TwoPair",       "ThreeKind", "FullHouse", "Straight", "Flush",
    "FourKind", "StraightFlush", "Clubs",     "Spades",    "Diamonds", "Hearts"};
// The tops of the category rows in the score card.
constexpr int CategoryTops[CategoryCount] = {8,   24,  40,  56,  72,  89,  140, 156, 172,
                                             188, 204, 220, 236, 252, 268, 284, 300, 316};

// A hint with its line break as the screen shows it.
QString HintText(const std::string& hint) {
    return LogicNumberText("Games", hint).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

TPokerYachtForm::TPokerYachtForm(const TGameTraits& game, QWidget* launcher)
    : THoldHandForm(game, launcher, DealButtonSize, false, false),
      Panel3(new QFrame(PanelScore())), Panel4(new QFrame(Panel3)),
      game_(std::make_unique<TPokerYachtGame>(Outside())) {
    // The turn's deck is never shown.
    auto* deck = new TCardPileView(this);
    deck->setObjectName(QStringLiteral("DeckPileView"));
    deck->hide();
    btnDeal->setText(tr("Deal"));

    PanelScore()->resize(ScorePanelSize.Width, ScorePanelSize.Height);
    MutableCommands().PlaceToolbar({4, 31, 58, 86, 113, 140}, 169);
    Panel3->setGeometry(8, 48, 169, 373);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setGeometry(8, 8, 153, 357);
    PaintAsPanel(Panel4, QColor(128, 128, 128));
    QFont small = Panel4->font();
    small.setPixelSize(11);
    Panel4->setFont(small);

    const QColor face = ButtonFaceColor();
    auto label = [&](const QString& name, const QString& text, int left, int top, int width,
                     bool field, bool target = false) {
        QLabel* l = target ? new TTargetLabel(text, Panel4) : new QLabel(text, Panel4);
        l->setObjectName(name);
        l->setGeometry(left, top, width, 14);
        l->setAlignment(Qt::AlignCenter);
        if (!field) {
            // Sub-Total, Bonus and Total Score are written on the grey.
            PaintAsCaptionOnGrey(l);
            return l;
        }
        QPalette own = l->palette();
        own.setColor(QPalette::Window, face);
        l->setAutoFillBackground(true);
        l->setPalette(own);
        return l;
    };
    for (int index = 0; index < CategoryCount; ++index) {
        const auto i = static_cast<std::size_t>(index);
        const int top = CategoryTops[index];
        lblHand[i] = label(QStringLiteral("lblHand%1").arg(QLatin1String(LabelNames[index])),
                           LogicText("Games", CategoryNames[i]), 4, top, 85, true, true);
        lblScore[i] = label(QStringLiteral("lblScore%1").arg(QLatin1String(LabelNames[index])),
                            QStringLiteral("-"), 96, top, 49, true);
        // A click on an open category's name or score enters the hand there.
        for (QLabel* l : {lblHand[i], lblScore[i]}) {
            l->setCursor(Qt::PointingHandCursor);
            Input().Take(l);
        }
    }
    lbl_SubTotal = label(QStringLiteral("lbl_SubTotal"), tr("Sub-Total"), 4, 104, 85, false);
    lblSubTotal = label(QStringLiteral("lblSubTotal"), QStringLiteral("0"), 96, 104, 49, true);
    lbl_Bonus = label(QStringLiteral("lbl_Bonus"), tr("Bonus"), 4, 120, 85, false);
    lblBonus = label(QStringLiteral("lblBonus"), QStringLiteral("0"), 96, 120, 49, true);
    lbl_Total = label(QStringLiteral("lbl_Total"), tr("Total Score"), 4, 336, 85, false);
    lblTotalScore = label(QStringLiteral("lblTotalScore"), QStringLiteral("0"), 96, 336, 49, true);

    FinishHoldHandCreate(game_.get(), deck);
}

TPokerYachtForm::~TPokerYachtForm() = default;

namespace {

// Where everything on the table goes for a client area and a card size: the
// score card at the right, centred from top to bottom, the hand level with
// its top, the hold buttons under the cards and Deal under the middle card.
// With fitted cards the score card and the buttons grow with the cards, and
// the whole table stands in the middle from top to bottom (centred), even
// where the hand reaches lower than the score card.
struct TYachtTable {
    TRect Panel, Deal;
    THoldHandLayout Hand;

    std::vector<TRect*> Each() {
        std::vector<TRect*> each{&Panel, &Deal};
        for (std::size_t i = 0; i < HandPositions; ++i) {
            each.push_back(&Hand.Cards[i]);
            each.push_back(&Hand.Holds[i]);
        }
        return each;
    }
    std::vector<TRect> All() {
        std::vector<TRect> all;
        for (const TRect* r : Each())
            all.push_back(*r);
        return all;
    }
};

TYachtTable PlanTable(TSize client, TSize card, bool centred) {
    TYachtTable t;
    // The score card and the buttons grow with fitted cards.
    const TSize panel = ScaledControl(ScorePanelSize, card);
    const TSize deal = ScaledControl(DealButtonSize, card);
    const int gap = ScaledControlLength(8, card);
    const int margin = card.Width == 45 ? 4 : 8;
    const int panelLeft = client.Width - panel.Width - margin;
    const int panelTop = (client.Height - panel.Height) / 2;
    t.Panel = {panelLeft, panelTop, panel.Width, panel.Height};
    t.Hand = LayOutHoldHand(panelLeft, panelTop, card, ScaledControl(HoldButtonSize, card), gap);
    const TRect& third = t.Hand.Cards[2];
    t.Deal = {third.Left + card.Width / 2 - deal.Width / 2,
              t.Hand.Holds[1].Top + t.Hand.Holds[1].Height + gap, deal.Width, deal.Height};
    if (centred) {
        int bottom = 0;
        for (const TRect* r : t.Each())
            bottom = std::max(bottom, r->Top + r->Height);
        const int up = panelTop - (client.Height - (bottom - panelTop)) / 2;
        for (TRect* r : t.Each())
            r->Top -= up;
    }
    return t;
}

} // namespace

void TPokerYachtForm::LayOutTable() {
    const TSize client{width(), height()};
    const bool centred = Table().CardsFitWindow();
    const TSize card = Table().ApplyCardSize([&](TSize candidate) {
        TYachtTable t = PlanTable(client, candidate, centred);
        return AllInsideApart(t.All(), client) && HoldHandKeepsGaps(t.Hand, MinCardGap(candidate));
    });
    const TYachtTable t = PlanTable(client, card, centred);
    auto place = [](QWidget* widget, const TRect& r) {
        widget->setGeometry(r.Left, r.Top, r.Width, r.Height);
    };
    place(PanelScore(), t.Panel);
    for (std::size_t i = 0; i < HandPositions; ++i) {
        place(CardPileView[i], t.Hand.Cards[i]);
        place(btnHold[i], t.Hand.Holds[i]);
    }
    place(btnDeal, t.Deal);
    // The wallpaper behind each view moves with it.
    update();
}

void TPokerYachtForm::ShowScores() {
    for (int index = 0; index < CategoryCount; ++index) {
        const auto i = static_cast<std::size_t>(index);
        const TCategory& category = game_->Categories[i];
        lblScore[i]->setText(category.Used ? QString::number(category.Score) : QStringLiteral("-"));
        const QString hint = QString::fromStdString(category.Hint);
        for (QLabel* l : {lblHand[i], lblScore[i]}) {
            l->setToolTip(hint);
            l->setCursor(category.Used ? Qt::ArrowCursor : Qt::PointingHandCursor);
        }
    }
    lblSubTotal->setText(QString::number(game_->SubTotal));
    lblBonus->setText(QString::number(game_->Bonus));
    lblBonus->setToolTip(HintText(game_->BonusHint));
    lbl_Bonus->setToolTip(HintText(game_->BonusHint));
    lblTotalScore->setText(QString::number(game_->TotalScore));
    ShowHolds(game_->DealEnabled());
}

QImage TPokerYachtForm::Miniature() {
    // The window in small: the hand of nines to aces with its hold buttons,
    // Deal under the middle card, and the score card beside them.
    TMiniature m(QSize(166, 143));
    const int hand[5] = {8 + 39, 9 + 13, 10, 0 + 26, 0 + 39};
    for (int i = 0; i < 5; ++i) {
        const QRectF card(4 + i * 19.5, 10, 17.5, 24.5);
        m.Card(hand[i], card);
        m.Button(QRectF(card.left() + 0.5, 39.5, 16, 6));
    }
    m.Button(QRectF(41.5, 51.5, 22, 16));
    m.Button(QRectF(104.5, 6.5, 56, 8));
    m.Sheet(QRectF(104.5, 18.5, 56, 119), 22);
    return m.Take();
}

std::vector<QWidget*> TPokerYachtForm::TargetsOf(const TMove& move) const {
    if (move.Kind == TMoveKind::ScoreCategory) {
        const auto index = static_cast<std::size_t>(move.From);
        return {lblHand.at(index), lblScore.at(index)};
    }
    return THoldHandForm::TargetsOf(move);
}

std::vector<QWidget*> TPokerYachtForm::ActionTargets() const {
    std::vector<QWidget*> targets = THoldHandForm::ActionTargets();
    targets.insert(targets.end(), lblHand.begin(), lblHand.end());
    return targets;
}

QString TPokerYachtForm::SpokenName(QWidget* target) const {
    for (std::size_t index = 0; index < lblHand.size(); ++index)
        if (lblHand[index] == target) {
            const TCategory& category = game_->Categories[index];
            return category.Used ? tr("%1: scored %2 points").arg(lblHand[index]->text())
                                       .arg(category.Score)
                                 : tr("Score %1: %2 points").arg(lblHand[index]->text())
                                       .arg(game_->ScoreCategory(static_cast<int>(index)));
        }
    return THoldHandForm::SpokenName(target);
}
