// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/tablelayout.h"

#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"
#include "store/gamedata.h"
#include "ui/windowplacement.h"

#include <QStyle>
#include <QWidget>

// Zero means At96Dpi asks the window for its real layout density; any other value set by a test is
// used in its place.
int TTableLayout::densityForTesting = 0;

TTableLayout::TTableLayout(QWidget& window, const TGameTraits& game)
    : window_(window), baseSizes_(game.BaseSizes), deckFactor_(game.DeckFactor),
      cardSize_(OptionDefaults::CardSize) {
    // A single-shot timer that is started again while a resize goes on keeps pushing its timeout
    // back, so DrawSettledCards runs once, after the resize has rested for CardSettleMilliseconds
    // (120 ms).
    settle_.setSingleShot(true);
    settle_.setInterval(CardSettleMilliseconds);
    QObject::connect(&settle_, &QTimer::timeout, &settle_, [this] { DrawSettledCards(); });
}

bool TTableLayout::At96Dpi() const {
    // Only exactly 96 counts: a density of 120 or 144 gives false.
    const int density = densityForTesting != 0 ? densityForTesting : LayoutDotsPerInch(&window_);
    return density == 96;
}

int TTableLayout::SizingFrameWidth() const {
    return window_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window_);
}

TSize TTableLayout::BaseWindowSize() const {
    return GetBaseWindowSize(baseSizes_, cardSize_ == 0, At96Dpi());
}

void TTableLayout::UpdateSizeLimits() {
    // Fitted cards shrink down to small cards, so their limit is the small-card base size (true);
    // otherwise the limit is the base size for the stored card size.
    const TSize base =
        CardsFitWindow() ? GetBaseWindowSize(baseSizes_, true, At96Dpi()) : BaseWindowSize();
    // The frame width is added twice, for both sides, to the width only; the height stays the base
    // height.
    window_.setMinimumSize(base.Width + 2 * SizingFrameWidth(), base.Height);
}

TSize TTableLayout::ApplyCardSize(const std::function<bool(TSize card)>& fits) {
    TSize card;
    // Without a fits test a fitted setting falls through to the else branch, where a nonzero
    // cardSize_ picks large cards.
    if (CardsFitWindow() && fits) {
        card = LargestFittingCard(window_.width(), fits);
        // While the window is being resized the layout follows at once, but
        // the cards are drawn for the new size only once the resizing
        // settles; until then the set in hand is shown at the new size.
        const bool drawNow = !resizing_ || !window_.isVisible();
        // Only when the card images report a fitted set to draw is the settle timer started, or
        // started again.
        if (TCardImages::SetFittedCardSize(QSize(card.Width, card.Height),
                                           window_.devicePixelRatioF(), drawNow))
            settle_.start();
    } else {
        // A stored 0 picks small cards; every other value picks large ones.
        TCardImages::SetCardSize(cardSize_ == 0 ? FS_SMALL : FS_LARGE);
        card = CardDimensions(cardSize_);
    }
    // The controls are scaled for the card before the size limits are worked out from it.
    controls_.Apply(ControlScale(card));
    UpdateSizeLimits();
    return card;
}

TSize TTableLayout::MadeSize(const QWidget& control) const {
    const QSize made = controls_.BaseSize(&control);
    return {made.width(), made.height()};
}

float TTableLayout::CardOffset(float largeCardOffset, TSize card) const {
    return CardsFitWindow() ? ScaledCardOffset(largeCardOffset, card) : largeCardOffset;
}

void TTableLayout::LayOutGrid(QWidget& panel, TCardPileView& deck,
                              const std::vector<TCardPileView*>& places) {
    TGridLayoutInput in;
    in.ClientWidth = window_.width();
    in.ClientHeight = window_.height();
    in.WindowHeight = window_.frameGeometry().height();
    in.Panel = MadeSize(panel);
    in.At96Dpi = At96Dpi();
    in.DeckFactor = deckFactor_;
    in.DeckXOffset = largeDeckStep_;
    // ApplyCardSize may resize the panel and the other scaled controls while it looks for the
    // card.
    const TSize card =
        ApplyCardSize([&](TSize candidate) { return GridFitsAtCard(in, candidate); });
    // The panel has its size for the card already (ApplyCardSize).
    if (CardsFitWindow())
        in = GridInputForCard(in, card);
    else
        in.Card = card;
    // Read back after ApplyCardSize, so the layout goes by the panel's actual size.
    in.Panel = {panel.width(), panel.height()};
    deck.SetXOffset(in.DeckXOffset);
    const TGridLayout layout = ::LayOutGrid(in);
    auto place = [](QWidget& widget, const TRect& r) {
        widget.setGeometry(r.Left, r.Top, r.Width, r.Height);
    };
    place(panel, layout.Panel);
    place(deck, layout.Deck);
    // The loop stops at whichever is fewer, GridPlaces or the views given, so extra views are
    // never placed.
    for (int i = 0; i < GridPlaces && i < static_cast<int>(places.size()); ++i)
        place(*places[static_cast<std::size_t>(i)], layout.Cells[static_cast<std::size_t>(i)]);
    // The wallpaper behind each view moves with it.
    window_.update();
}

void TTableLayout::LayOutForResize(const std::function<void()>& layOut) {
    resizing_ = true;
    layOut();
    resizing_ = false;
}

void TTableLayout::DrawSettledCards() {
    // A timeout with no fitted set left waiting does nothing, so no extra repaint happens.
    if (!TCardImages::FittedSetPending())
        return;
    TCardImages::DrawFittedSet();
    RepaintWholeWindow(window_);
}

void RepaintWholeWindow(QWidget& window) {
    window.update();
    // findChildren searches recursively, so widgets nested inside other widgets are repainted as
    // well.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->update();
}
