// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/historymodel.h"

#include "hands/scoring.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace {

// 0 English, 1 American, anything else Wild.
int SystemOf(int stored) {
    // The filter, the sort key and the displayed name all use this one mapping, so an unknown
    // stored value is filtered, sorted and named as Wild alike.
    return stored == EnglishScoring || stored == AmericanScoring ? stored : WildScoring;
}

} // namespace

THistoryModel::THistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void THistoryModel::SetRows(THistoryRows rows) {
    // shown_ holds indexes into rows_, so replacing the rows invalidates every row the views know.
    // A full reset is needed.
    beginResetModel();
    rows_ = std::move(rows);
    Rebuild();
    endResetModel();
}

void THistoryModel::SetFilter(int game, int system) {
    beginResetModel();
    game_ = game;
    system_ = system;
    Rebuild();
    endResetModel();
}

bool THistoryModel::Passes(const THistoryRow& row) const {
    // A game_ that equals no row's Game, such as -2, lets no row through.
    return (game_ == EveryGame || row.Game == game_) &&
           (system_ == EverySystem || SystemOf(row.ScoreSystem) == system_);
}

void THistoryModel::sort(int column, Qt::SortOrder order) {
    // A column outside the table leaves the sort as it was.
    if (column < 0 || column >= ColumnCount)
        return;
    // The set of shown rows does not change here, only its order, so a layout change is announced
    // rather than a reset.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    order_ = order;
    Rebuild();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void THistoryModel::Rebuild() {
    shown_.clear();
    // shown_ keeps the positions in rows_.Rows of the rows that pass the filter, as 32-bit
    // indexes.
    for (std::size_t i = 0; i < rows_.Rows.size(); ++i)
        if (Passes(rows_.Rows[i]))
            shown_.push_back(static_cast<std::uint32_t>(i));
    // Games sort by name.
    std::vector<int> nameRank(rows_.Games.size());
    std::iota(nameRank.begin(), nameRank.end(), 0);
    // This sorts the Game column by name rather than by position in Games. Example: Games
    // {"Spider", "Klondike"} gives rankOf {1, 0}.
    std::sort(nameRank.begin(), nameRank.end(),
              [&](int a, int b) { return rows_.Games[static_cast<std::size_t>(a)] <
                                         rows_.Games[static_cast<std::size_t>(b)]; });
    std::vector<int> rankOf(rows_.Games.size());
    for (std::size_t r = 0; r < nameRank.size(); ++r)
        rankOf[static_cast<std::size_t>(nameRank[r])] = static_cast<int>(r);

    // Every column is reduced to one 64-bit key, so a single comparison serves them all.
    const auto key = [&](const THistoryRow& row) -> std::int64_t {
        switch (sortColumn_) {
        case GameColumn: return rankOf[static_cast<std::size_t>(row.Game)];
        case HandColumn: return row.HandNumber;
        case ScoringColumn: return SystemOf(row.ScoreSystem);
        case TotalColumn: return row.Total;
        case MovesColumn: return row.Moves;
        case TimeColumn: return row.Seconds;
        case ResultColumn: return row.Finished ? 1 : 0;
        // EndedColumn takes this branch.
        default: return row.Ended;
        }
    };
    // Equal keys keep the order played, in the same direction.
    const bool descending = order_ == Qt::DescendingOrder;
    // std::sort is not stable. The Id tie-break gives equal keys a fixed order, reversed along
    // with a descending sort.
    std::sort(shown_.begin(), shown_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const THistoryRow& x = rows_.Rows[a];
        const THistoryRow& y = rows_.Rows[b];
        const std::int64_t kx = key(x);
        const std::int64_t ky = key(y);
        if (kx != ky)
            return descending ? kx > ky : kx < ky;
        return descending ? x.Id > y.Id : x.Id < y.Id;
    });
}

std::vector<const THistoryRow*> THistoryModel::ShownInOrderPlayed() const {
    // This walks rows_.Rows in stored order rather than shown_, so the table's current sort does
    // not affect it.
    std::vector<const THistoryRow*> played;
    for (const THistoryRow& row : rows_.Rows)
        if (Passes(row))
            played.push_back(&row);
    return played;
}

int THistoryModel::rowCount(const QModelIndex& parent) const {
    // The model is a flat table, so no index has children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int THistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString THistoryModel::ScoringName(int system, bool translated) {
    const char* name = nullptr;
    switch (SystemOf(system)) {
    case EnglishScoring: name = QT_TR_NOOP("English"); break;
    case AmericanScoring: name = QT_TR_NOOP("American"); break;
    default: name = QT_TR_NOOP("Wild"); break;
    }
    // QT_TR_NOOP only marks the English name. It is translated at this point, or kept as Latin-1
    // for export.
    return translated ? tr(name) : QString::fromLatin1(name);
}

QString THistoryModel::DurationText(std::int64_t seconds) {
    // Example: 3725 seconds gives "1:02:05", with minutes padded to two digits after hours. 65
    // seconds gives "1:05".
    const std::int64_t hours = seconds / 3600;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(seconds / 60 % 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesAndSeconds
                     : minutesAndSeconds;
}

QString THistoryModel::Text(const THistoryRow& row, int column, bool translated) const {
    switch (column) {
    case GameColumn: return QString::fromStdString(rows_.Games[static_cast<std::size_t>(row.Game)]);
    case HandColumn: return QString::number(row.HandNumber);
    case ScoringColumn: return ScoringName(row.ScoreSystem, translated);
    case TotalColumn: return QString::number(row.Total);
    case MovesColumn: return QString::number(row.Moves);
    case EndedColumn:
        // The timestamp is shown in local time.
        return QDateTime::fromSecsSinceEpoch(row.Ended).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case TimeColumn: return DurationText(row.Seconds);
    case ResultColumn: {
        const char* result = row.Finished ? QT_TR_NOOP("Finished") : QT_TR_NOOP("Left");
        return translated ? tr(result) : QString::fromLatin1(result);
    }
    default: return {};
    }
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const {
    // An invalid index or a row past the shown ones gives an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return Text(Shown(index.row()), index.column());
    if (role == Qt::TextAlignmentRole) {
        const int column = index.column();
        const bool number = column == HandColumn || column == TotalColumn ||
                            column == MovesColumn || column == TimeColumn;
        // The numeric columns are right-aligned and the others left-aligned.
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant THistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const headers[ColumnCount] = {
        QT_TR_NOOP("Game"),  QT_TR_NOOP("Hand Number"), QT_TR_NOOP("Scoring"),
        QT_TR_NOOP("Total"), QT_TR_NOOP("Moves"),       QT_TR_NOOP("Ended"),
        QT_TR_NOOP("Time"),  QT_TR_NOOP("Result")};
    // Only horizontal display headers have text. A section outside the columns gives an empty
    // value.
    return section >= 0 && section < ColumnCount ? tr(headers[section]) : QVariant();
}
