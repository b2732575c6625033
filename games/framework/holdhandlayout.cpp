#include "holdhandlayout.h"

namespace {
// The first button reaches the second: its right edge (left + width) plus
// one passes the second's left.
bool Reaches(const TRect& first, const TRect& second) {
    return first.Left + first.Width + 1 > second.Left;
}
} // namespace

THoldHandLayout LayOutHoldHand(int right, int top, TSize card, TSize button) {
    THoldHandLayout out;
    const int g = (right - 5 * card.Width) / 6;
    for (int i = 0; i < 5; ++i) {
        const int left = g + i * (card.Width + g);
        out.Cards[i] = {left, top, card.Width, card.Height};
        out.Holds[i] = {left + (card.Width - button.Width) / 2, top + card.Height + 8, button.Width,
                        button.Height};
    }
    if (Reaches(out.Holds[0], out.Holds[1])) {
        out.Holds[0].Left = out.Cards[0].Left;
        out.Holds[4].Left = out.Cards[4].Left + card.Width - button.Width;
    }
    if (Reaches(out.Holds[0], out.Holds[1])) {
        out.Holds[1].Top += button.Height + 8;
        out.Holds[3].Top += button.Height + 8;
    }
    return out;
}
