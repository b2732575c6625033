// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes of a game window's table: the card size the player chose (small,
// large, or fitted to the window), the smallest window for it, the density
// the layouts go by, the common 5 x 5 layout, and the fitted card set drawn
// again once a resize of the window settles.  The game window owns it and
// hands it the stored card size whenever it reads its settings.
#pragma once

#include "games/framework/gametraits.h"
#include "games/framework/gridlayout.h"
#include "ui/widgetscale.h"

#include <QTimer>
#include <functional>
#include <vector>

class QWidget;
class TCardPileView;

class TTableLayout {
public:
    // How long a resize must rest before fitted cards are drawn for the new
    // size: short, so the set in hand is seen brought to size only briefly.
    static constexpr int CardSettleMilliseconds = 120;

    // window: the game window whose table this lays out.
    TTableLayout(QWidget& window, const TGameTraits& game);
    TTableLayout(const TTableLayout&) = delete;
    TTableLayout& operator=(const TTableLayout&) = delete;

    // The stored "CardSize" the window last read.
    void SetCardSizeSetting(int setting) { cardSize_ = setting; }
    // Whether the cards are fitted to the window.
    bool CardsFitWindow() const { return cardSize_ == FitToWindowCardSize; }

    // Whether the window's density counts as 96 pixels per inch.
    bool At96Dpi() const;
    // The width of a sizing window frame, twice of which the window must be
    // wider than its base width.
    int SizingFrameWidth() const;
    // The window's default and smallest size for the card size.
    TSize BaseWindowSize() const;
    // Holds the window to its smallest size.  Fitted cards shrink down to
    // small cards, so a window of fitted cards may shrink as far as one of
    // small cards.
    void UpdateSizeLimits();

    // Passes the card size to the card images, sizes the controls that grow
    // with the cards for it, holds the window to its smallest size and
    // returns the card.  With "Fit to Window" the card is the largest at
    // which fits holds (never smaller than small cards); without a fits test,
    // large cards.  A fits test sizes the controls for its card itself
    // (ScaledControl, MadeSize).
    TSize ApplyCardSize(const std::function<bool(TSize card)>& fits = {});
    // A fan step or offset given for large cards, at the card size in use:
    // in proportion when the cards are fitted, as given otherwise.
    float CardOffset(float largeCardOffset, TSize card) const;

    // A control of the table (the score panel, a game's button or panel)
    // grows with fitted cards, with everything in it: as made now, it is
    // ControlScale times as large at each card size.  Its place stays the
    // layout's.
    void ScaleWithCards(QWidget& control) { controls_.Remember(&control); }
    // A control's size as it was made (for the card at hand: ScaledControl).
    TSize MadeSize(const QWidget& control) const;

    // The deck's fan step for large cards, as the game set it.
    void SetLargeDeckStep(float step) { largeDeckStep_ = step; }
    // The common 5 x 5 layout: the score panel in the bottom right corner,
    // the deck above it as wide as the game's catalogue row says, and the
    // places in the grid.
    void LayOutGrid(QWidget& panel, TCardPileView& deck, const std::vector<TCardPileView*>& places);

    // Runs a layout for a resize of the window: fitted cards are drawn for
    // the new size only once the resizing settles.
    void LayOutForResize(const std::function<void()>& layOut);
    // Draws the fitted set a resize left waiting and repaints the window.
    void DrawSettledCards();

    // Tests may pretend another screen density (0: the real one).
    static void SetDensityForTesting(int dotsPerInch) { densityForTesting = dotsPerInch; }

private:
    QWidget& window_;
    TBaseWindowSizes baseSizes_;
    int deckFactor_;
    int cardSize_;
    float largeDeckStep_ = 0.0f;
    TWidgetScale controls_;
    bool resizing_ = false; // the layout runs for a resize of the window
    QTimer settle_;         // the resize has rested: fitted cards are drawn for it

    static int densityForTesting;
};

// Asks for the window and every widget on it to be painted again, where it
// stands.
void RepaintWholeWindow(QWidget& window);
