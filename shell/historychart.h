// SPDX-License-Identifier: GPL-3.0-or-later
// The history window's chart: one game's totals in the order played, their
// moving average and the best total marked.  A long history is drawn a pixel
// column at a time (the lowest to the highest total of the hands that fall
// in it), so a hundred thousand hands paint as fast as a few hundred.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

// The average of each total with the ones before it, over `window` totals
// (fewer at the start).
std::vector<double> MovingAverage(const std::vector<int>& totals, int window);
// The first place of the highest total; -1 for none.
int BestPlace(const std::vector<int>& totals);

class THistoryChart : public QWidget {
    Q_OBJECT
public:
    // Hands the moving average runs over: 10, or a hundredth of a long
    // history, so that its line shows the trend over weeks.
    static int AverageWindowFor(std::size_t hands);

    explicit THistoryChart(QWidget* parent = nullptr);

    // The totals of one game, in the order played.
    void SetTotals(std::vector<int> totals);
    // No chart: this text instead.
    void SetMessage(const QString& message);
    const std::vector<int>& Totals() const { return totals_; }
    const QString& Message() const { return message_; }

    QSize sizeHint() const override { return {640, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> totals_;
    std::vector<double> average_;
    int best_ = -1;
    int window_ = 10;
    QString message_;
};
