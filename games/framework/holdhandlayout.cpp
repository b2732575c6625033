// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/holdhandlayout.h"

namespace {
// The first button reaches the second: its right edge (left + width) plus
// one passes the second's left.
bool Reaches(const TRect& first, const TRect& second) {
    return first.Left + first.Width + 1 > second.Left;
}
} // namespace

// g splits the width left of right into six equal gaps around five cards: right 500 and card 72
// give g = 23, so the cards start at 23, 118, 213, 308 and 403. Because the spacing is even,
// buttons 0 and 1 stand for every neighbouring pair. The second check sees button 0 already moved
// out to its card's edge.
THoldHandLayout LayOutHoldHand(int right, int top, TSize card, TSize button, int gap) {
    THoldHandLayout out;
    const int g = (right - 5 * card.Width) / 6;
    for (int i = 0; i < 5; ++i) {
        const int left = g + i * (card.Width + g);
        out.Cards[i] = {left, top, card.Width, card.Height};
        out.Holds[i] = {left + (card.Width - button.Width) / 2, top + card.Height + gap,
                        button.Width, button.Height};
    }
    if (Reaches(out.Holds[0], out.Holds[1])) {
        out.Holds[0].Left = out.Cards[0].Left;
        out.Holds[4].Left = out.Cards[4].Left + card.Width - button.Width;
    }
    if (Reaches(out.Holds[0], out.Holds[1])) {
        out.Holds[1].Top += button.Height + gap;
        out.Holds[3].Top += button.Height + gap;
    }
    return out;
}

namespace {
// Rectangles that only share an edge do not meet, because the comparisons are strict.
bool Meet(const TRect& a, const TRect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}
} // namespace

// Each pair is compared once, j always after i. The first rectangle outside the client area or
// overlapping another ends the test.
bool AllInsideApart(const std::vector<TRect>& rects, TSize client) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const TRect& r = rects[i];
        if (r.Left < 0 || r.Top < 0 || r.Left + r.Width > client.Width ||
            r.Top + r.Height > client.Height)
            return false;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (Meet(r, rects[j]))
                return false;
    }
    return true;
}

// Only the space before the first card and between cards is checked, not the space after the last.
bool HoldHandKeepsGaps(const THoldHandLayout& hand, int gap) {
    if (hand.Cards[0].Left < gap)
        return false;
    for (std::size_t i = 1; i < hand.Cards.size(); ++i)
        if (hand.Cards[i].Left - (hand.Cards[i - 1].Left + hand.Cards[i - 1].Width) < gap)
            return false;
    return true;
}
