// SPDX-License-Identifier: GPL-3.0-or-later
// The hand of five on a draw game's window: five card views (CardPileView1
// ... CardPileView5) and a hold button under each
// (btnHold1 ... btnHold5); a click on a card or on its button toggles it
// (the window's input takes both).
#pragma once

#include "games/framework/gridlayout.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

class TCardPile;

class QPushButton;
class QWidget;
class TCardPileView;
class THoldHandGame;
struct TMoveAdvice;

inline constexpr TSize HoldButtonSize = {54, 23};

// What a hold button says for a mark: "Discard", "Hold", or "-" when off.
QString MarkCaption(int mark);

void MakeHoldHand(QWidget* window, std::span<TCardPileView*> views, std::span<QPushButton*> holds,
                  bool bordered);

// What a hint of a draw game marks: for holds and a draw, the cards held
// once the advice's holds are made and then the deal button; for anything
// else, nothing (the window marks it).
// "Hold card 2: Seven of Spades, held" for a hold button; mark is its
// position's hold mark.
QString SpokenHoldButton(int position, const TCardPile& pile, int mark);

std::vector<QWidget*> HoldHintTargets(const TMoveAdvice& advice, const THoldHandGame& game,
                                      std::span<TCardPileView* const> views, QWidget* deal);
