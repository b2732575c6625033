// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/tablespeech.h"

#include "games/framework/gamebase.h"
#include "ui/announcer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

namespace {
// The texts keep the game window's context in the translations.
QString Tr(const char* text) {
    return QCoreApplication::translate("TGameForm", text);
}
} // namespace

TTableSpeech::TTableSpeech(QWidget* window, TNamer name)
    : QObject(window), name_(std::move(name)), announcer_(new TAnnouncer(window)) {}

void TTableSpeech::Rename(const std::vector<QWidget*>& targets) {
    for (QWidget* target : targets) {
        const QString name = name_(target);
        if (!name.isEmpty() && name != target->accessibleName())
            target->setAccessibleName(name);
    }
}

void TTableSpeech::NoteMoveAt(QWidget* target, const TMove& move) {
    if (ScoresHand(move))
        scoredByKeys_ = target->accessibleName();
}

void TTableSpeech::Tell(const TChangeNotice& notice, const TGame& game, bool grid,
                        const TPlaceNamer& placeName) {
    announcer_->Say(SpokenStep(notice, game, grid, placeName));
    scoredByKeys_.clear();
}

QString TTableSpeech::SpokenStep(const TChangeNotice& notice, const TGame& game, bool grid,
                                 const TPlaceNamer& placeName) {
    QStringList parts;
    if (notice.HandDealt) {
        parts << Tr(QT_TRANSLATE_NOOP("TGameForm", "Hand number %1")).arg(game.HandNumber());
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
        if (places.size() <= 2 || !grid)
            for (int place : places)
                parts << placeName(place);
    }
    if (notice.Scores && !notice.HandDealt)
        parts << Tr(QT_TRANSLATE_NOOP("TGameForm", "Total score %1")).arg(game.TotalScore);
    const bool inProgress = game.HandInProgress();
    if (handInProgress_ && !inProgress && !notice.HandDealt)
        parts << Tr(QT_TRANSLATE_NOOP("TGameForm", "Hand over, final score %1")).arg(game.TotalScore);
    handInProgress_ = inProgress;
    parts.removeAll(QString());
    return parts.join(QStringLiteral(". "));
}

QString TTableSpeech::LastAnnouncement() const {
    return announcer_->Said();
}
