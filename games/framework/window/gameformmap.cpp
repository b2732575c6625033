// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's map of its table, as every game has it unless its window
// says more: which view shows which pile, which views show a card move, and
// what a screen reader calls a place or the deck.
#include "games/framework/holdhand.h"
#include "games/framework/window/gameform.h"
#include "games/framework/window/spokennames.h"

TCardPileView* TGameForm::ViewOf(int pile) const {
    if (pile == DeckPileNumber)
        return deck_;
    return pile >= 0 && pile < static_cast<int>(tableau_.size())
               ? tableau_[static_cast<std::size_t>(pile)]
               : nullptr;
}

int TGameForm::PileOf(const QWidget* widget) const {
    if (widget != nullptr && widget == deck_)
        return DeckPileNumber;
    for (std::size_t i = 0; i < tableau_.size(); ++i)
        if (tableau_[i] == widget)
            return static_cast<int>(i);
    return NoPile;
}

std::vector<QWidget*> TGameForm::TargetsOf(const TMove& move) const {
    switch (move.Kind) {
    case TMoveKind::PlaceCard: return {ViewOf(move.To)};
    case TMoveKind::Drag: return {ViewOf(move.From), ViewOf(move.To)};
    case TMoveKind::Slide: return {ViewOf(move.From)};
    case TMoveKind::PressDeck: return {deck_};
    default: return {};
    }
}

std::vector<QWidget*> TGameForm::ActionTargets() const {
    std::vector<QWidget*> targets(tableau_.begin(), tableau_.end());
    if (deck_ != nullptr)
        targets.push_back(deck_);
    return targets;
}

QString TGameForm::SpokenName(QWidget* target) const {
    if (target != nullptr && target == deck_)
        return SpokenDeck(deck_->Pile);
    const int place = PileOf(target);
    if (place < 0)
        return {};
    const TCardPile& pile = tableau_[static_cast<std::size_t>(place)]->Pile;
    return tableau_.size() == GridPlaces ? SpokenGridPlace(place, pile)
                                         : SpokenHandPlace(place, pile);
}

