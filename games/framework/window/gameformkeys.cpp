// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's play by keys: the keyboard's mark acts through the
// game's listed moves, as the mouse does.
#include "cards/views/cardimages.h"
#include "games/framework/window/gameform.h"
#include "games/framework/holdhand.h"
#include "games/framework/window/announcer.h"
#include "games/framework/window/keycursor.h"
#include "games/framework/window/readertargets.h"
#include "games/framework/window/spokennames.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QLabel>

#include <QPixmap>

std::vector<QWidget*> TGameForm::KeyTargets() {
    std::vector<QWidget*> targets(Tableau.begin(), Tableau.end());
    if (DeckPileView != nullptr)
        targets.push_back(DeckPileView);
    return targets;
}

QWidget* TGameForm::KeyTargetOf(const TMove& move) {
    switch (move.Kind) {
    case TMoveKind::PlaceCard: return ViewOf(move.To);
    case TMoveKind::Drag:
    case TMoveKind::Slide:
    case TMoveKind::PressDeck:
    case TMoveKind::ToggleHold: return ViewOf(move.From);
    default: return nullptr;
    }
}

TKeyCursor* TGameForm::MakeKeyCursor() {
    TKeyCursor::TTable table;
    table.Targets = [this] { return KeyTargets(); };
    table.Activate = [this](QWidget* target) { KeyActivate(target); };
    table.CanLift = [this](QWidget* target) { return KeyCanLift(target); };
    table.LiftedPicture = [this](QWidget* target) {
        QPixmap picture;
        const auto* view = qobject_cast<const TCardPileView*>(target);
        if (const TCard* card = view ? view->Pile.CardAt(TCardPile::TopIndex) : nullptr)
            TCardImages::GetCardBitmap(*card, picture);
        return picture;
    };
    table.Drop = [this](QWidget* from, QWidget* to) { KeyDrop(from, to); };
    auto* cursor = new TKeyCursor(this, std::move(table));
    // A screen reader follows the mark as it follows the focus.
    connect(cursor, &TKeyCursor::Moved, this, [](QWidget* target) {
        QAccessibleEvent event(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    });
    return cursor;
}

void TGameForm::KeyActivate(QWidget* target) {
    // What a click there does: the first listed move made there.  Carrying
    // is Space's; a click that makes no move does nothing.
    for (const TMove& move : game_ptr_->LegalMoves())
        if (move.Kind != TMoveKind::Drag && KeyTargetOf(move) == target) {
            if (ScoresHand(move))
                scoredByKeys_ = target->accessibleName();
            game_ptr_->MakeMove(move);
            scoredByKeys_.clear();
            return;
        }
}

bool TGameForm::KeyCanLift(QWidget* target) const {
    const auto* view = qobject_cast<const TCardPileView*>(target);
    if (view == nullptr || (view != DeckPileView && PlaceOf(view) < 0))
        return false;
    return game_ptr_->LiftsFrom(PileOf(view));
}

void TGameForm::KeyDrop(QWidget* from, QWidget* to) {
    const auto* source = qobject_cast<const TCardPileView*>(from);
    const auto* target = qobject_cast<const TCardPileView*>(to);
    if (source == nullptr || target == nullptr || PlaceOf(target) < 0)
        return;
    // One move made by the rules, or nothing, as a drop with the mouse.
    if (const std::optional<TMove> move = game_ptr_->DropMove(PileOf(source), PlaceOf(target)))
        game_ptr_->MakeMove(*move);
}

QString TGameForm::SpokenName(QWidget* target) {
    if (target == DeckPileView && DeckPileView != nullptr)
        return SpokenDeck(DeckPileView->Pile);
    const auto* view = qobject_cast<const TCardPileView*>(target);
    const int place = view != nullptr ? PlaceOf(view) : -1;
    if (place >= 0)
        return Tableau.size() == 25 ? SpokenGridPlace(place, view->Pile)
                                    : SpokenHandPlace(place, view->Pile);
    return {};
}

void TGameForm::UpdateSpokenNames() {
    for (QWidget* target : KeyTargets()) {
        const QString name = SpokenName(target);
        if (!name.isEmpty() && name != target->accessibleName())
            target->setAccessibleName(name);
    }
}

void TGameForm::MarkReaderTargets() {
    TReaderTarget reading;
    reading.Marked = [this](const QWidget* target) {
        return keys_->Shown() && keys_->Current() == target;
    };
    reading.Press = [this](QWidget* target) { KeyActivate(target); };
    for (QWidget* target : KeyTargets())
        MarkAsReaderTarget(target, reading);
}

QString TGameForm::SpokenStep(const TChangeNotice& notice) {
    const TGame& game = *game_ptr_;
    QStringList parts;
    if (notice.HandDealt) {
        parts << tr("Hand number %1").arg(game.HandNumber());
    } else if (!scoredByKeys_.isEmpty()) {
        parts << scoredByKeys_;
    } else {
        // A card put down or two swapped, or the cards a draw brought to a
        // hand; a step that moves many on a grid (a deal, a line cashed in,
        // the grid falling) is told by its score.
        std::vector<int> places;
        for (int pile : notice.Piles)
            if (pile != DeckPileNumber)
                places.push_back(pile);
        if (places.size() <= 2 || static_cast<int>(Tableau.size()) <= HandPositions)
            for (int place : places)
                parts << SpokenName(ViewOf(place));
    }
    if (notice.Scores && !notice.HandDealt)
        parts << tr("Total score %1").arg(game.TotalScore);
    const bool inProgress = game.HandInProgress();
    if (handInProgress_ && !inProgress && !notice.HandDealt)
        parts << tr("Hand over, final score %1").arg(game.TotalScore);
    handInProgress_ = inProgress;
    parts.removeAll(QString());
    return parts.join(QStringLiteral(". "));
}

QString TGameForm::LastAnnouncement() const {
    return announcer_->Said();
}
