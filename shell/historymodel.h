// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's table: the rows read once, shown through a list of
// indexes that the filter (game, scoring system) and the sort rebuild, so
// that a hundred thousand hands neither become items nor pass through
// QVariant to be sorted.  Texts are made only for the rows on screen.
#pragma once

#include "store/history/handhistory.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

class THistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { GameColumn, HandColumn, ScoringColumn, TotalColumn, MovesColumn, EndedColumn,
                  TimeColumn, ResultColumn, ColumnCount };
    static constexpr int EveryGame = -1;
    static constexpr int EverySystem = -1;

    explicit THistoryModel(QObject* parent = nullptr);

    // New rows: the filter and the sort stay.
    void SetRows(THistoryRows rows);
    const THistoryRows& Rows() const { return rows_; }
    // game: an index into Rows().Games, or EveryGame; system: 0 English,
    // 1 American, 2 Wild (any other stored value counts as Wild), or
    // EverySystem.
    void SetFilter(int game, int system);
    int GameFilter() const { return game_; }
    // The row shown at a place of the table.
    const THistoryRow& Shown(int row) const { return rows_.Rows[shown_[static_cast<std::size_t>(row)]]; }
    // The rows the filter lets through, in the order played.
    std::vector<const THistoryRow*> ShownInOrderPlayed() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The texts of a cell, as the table shows them; untranslated, as the
    // exported file keeps them (in English whatever the player's language).
    QString Text(const THistoryRow& row, int column, bool translated = true) const;
    static QString ScoringName(int system, bool translated = true);
    static QString DurationText(std::int64_t seconds);

private:
    bool Passes(const THistoryRow& row) const;
    void Rebuild();

    THistoryRows rows_;
    std::vector<std::uint32_t> shown_;
    int game_ = EveryGame;
    int system_ = EverySystem;
    // Newest first until the player sorts otherwise.
    int sortColumn_ = EndedColumn;
    Qt::SortOrder order_ = Qt::DescendingOrder;
};
