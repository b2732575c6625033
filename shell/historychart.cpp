// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/historychart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The totals line and its dots, the moving average, the best point and the grid lines each keep
// one of these fixed colours, whatever the palette.
const QColor TotalColor(96, 140, 200);
const QColor AverageColor(196, 56, 40);
const QColor BestColor(240, 176, 0);
const QColor GridColor(224, 224, 224);

// A step of 1, 2 or 5 times a power of ten giving about `lines` grid lines.
double NiceStep(double span, int lines) {
    // Example: span 150 over 4 lines gives rough 37.5 and power 10; 10 and 20 fall short and 50 is
    // returned. The span must be above zero, which paintEvent ensures.
    const double rough = span / lines;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= rough)
            return m * power;
    // Reached when even 5 times the power falls short. Example: rough 70 with power 10 gives 100.
    return 10 * power;
}

} // namespace

std::vector<double> MovingAverage(const std::vector<int>& totals, int window) {
    std::vector<double> average(totals.size());
    // The running sum holds at most `window` totals at a time. It is a long long, so a window of
    // large totals cannot overflow.
    long long sum = 0;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        sum += totals[i];
        // Once the window is full, the total that has just left it is taken off. Example: window 3
        // and totals 1, 2, 3, 4. At i = 3 the sum is 10 - 1 = 9 over a count of 3, an average of
        // 3.
        if (i >= static_cast<std::size_t>(window))
            sum -= totals[i - static_cast<std::size_t>(window)];
        // Before the window fills, the average is over the i + 1 totals so far. The first value is
        // therefore the first total itself.
        const std::size_t count = std::min(i + 1, static_cast<std::size_t>(window));
        average[i] = static_cast<double>(sum) / static_cast<double>(count);
    }
    return average;
}

int BestPlace(const std::vector<int>& totals) {
    if (totals.empty())
        return -1;
    // max_element returns the first of equal highest totals, so a tie goes to the earliest hand.
    return static_cast<int>(std::max_element(totals.begin(), totals.end()) - totals.begin());
}

THistoryChart::THistoryChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtTotals"));
    setMinimumHeight(140);
}

int THistoryChart::AverageWindowFor(std::size_t hands) {
    // Example: 2500 hands give a window of 25. 500 hands give max(10, 5) = 10.
    return std::max(10, static_cast<int>(hands / 100));
}

void THistoryChart::SetTotals(std::vector<int> totals) {
    totals_ = std::move(totals);
    // The window, the average and the best place are worked out together from the new totals.
    // Whenever totals_ is not empty, average_ has the same length and best_ is a valid place.
    window_ = AverageWindowFor(totals_.size());
    average_ = MovingAverage(totals_, window_);
    best_ = BestPlace(totals_);
    // A cleared message together with non-empty totals is what makes paintEvent draw the chart
    // instead of text.
    message_.clear();
    update();
}

void THistoryChart::SetMessage(const QString& message) {
    // Emptying the totals is what sends paintEvent to the message branch.
    totals_.clear();
    average_.clear();
    best_ = -1;
    message_ = message;
    update();
}

void THistoryChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics = fontMetrics();
    if (totals_.empty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, message_);
        return;
    }

    // The range of totals, 0 always in it, rounded out to grid lines.
    const int low = std::min(0, *std::min_element(totals_.begin(), totals_.end()));
    // The top of the range is the best total, but at least low + 1, so NiceStep never gets a zero
    // span. Example: every total 0 gives low 0 and high 1.
    const int high = std::max(low + 1, totals_[static_cast<std::size_t>(best_)]);
    const double step = NiceStep(high - low, 4);
    // Example: totals -30, 120 and 45 give low -30 and high 120. The step is 50, so bottom is -50
    // and top is 150.
    const double bottom = std::floor(low / step) * step;
    const double top = std::ceil(high / step) * step;

    const int labelWidth = std::max(metrics.horizontalAdvance(QString::number(top)),
                                    metrics.horizontalAdvance(QString::number(bottom)));
    const int lineHeight = metrics.height();
    // The left margin holds the widest grid label, the top one line of key, and the bottom one
    // line of hand counts.
    const QRect plot = rect().adjusted(labelWidth + 12, lineHeight + 10, -12, -(lineHeight + 6));
    // When the widget is too small for a plot, only the background and frame are left.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    const int n = static_cast<int>(totals_.size());
    const auto xOf = [&](int i) {
        // A single hand sits in the middle. Otherwise hand 0 is at the left edge and hand n - 1 at
        // the right edge, and the index times width product is taken in long long.
        return n == 1 ? plot.center().x()
                      : plot.left() + static_cast<int>(static_cast<long long>(i) *
                                                       (plot.width() - 1) / (n - 1));
    };
    const auto yOf = [&](double total) {
        // bottom maps to plot.bottom() and top to plot.top(). The divisor is above zero because
        // top is above bottom.
        return plot.bottom() - (total - bottom) * (plot.height() - 1) / (top - bottom);
    };

    // Grid lines with their totals; the hands counted under the plot.
    painter.setFont(font());
    // The half-step of slack lets the top line be drawn even when repeated additions of step land
    // slightly above top.
    for (double value = bottom; value <= top + step / 2; value += step) {
        const int y = static_cast<int>(std::lround(yOf(value)));
        painter.setPen(GridColor);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(4, y - lineHeight / 2, labelWidth + 4, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    const int labelsTop = plot.bottom() + 4;
    painter.drawText(QRect(plot.left() - 20, labelsTop, 40, lineHeight), Qt::AlignCenter,
                     QStringLiteral("1"));
    if (n > 1) {
        // The last count ends at the plot's end, or at the window's edge.
        const QString last = QString::number(n);
        // The last count is centred under the plot's right end, unless that would pass 4 pixels
        // from the widget's edge.
        const int right = std::min(width() - 4, plot.right() + metrics.horizontalAdvance(last) / 2);
        painter.drawText(QRect(right - 120, labelsTop, 120, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, last);
    }
    painter.drawText(QRect(plot.left(), labelsTop, plot.width(), lineHeight), Qt::AlignCenter,
                     tr("hands in the order played"));

    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath averagePath;
    // Example: in a plot 600 pixels wide, up to 300 hands are drawn as a line through each total,
    // and up to 100 also get dots (322).
    if (n <= plot.width() / 2) {
        // Few hands: a line through every total, a dot on each.
        QPainterPath totalsPath;
        for (int i = 0; i < n; ++i) {
            const QPointF point(xOf(i), yOf(totals_[static_cast<std::size_t>(i)]));
            // The first point starts each path; every later point extends it.
            i == 0 ? totalsPath.moveTo(point) : totalsPath.lineTo(point);
            const QPointF mean(xOf(i), yOf(average_[static_cast<std::size_t>(i)]));
            i == 0 ? averagePath.moveTo(mean) : averagePath.lineTo(mean);
        }
        painter.setPen(QPen(TotalColor, 1));
        painter.drawPath(totalsPath);
        if (n <= plot.width() / 6) {
            painter.setBrush(TotalColor);
            for (int i = 0; i < n; ++i)
                painter.drawEllipse(QPointF(xOf(i), yOf(totals_[static_cast<std::size_t>(i)])),
                                    2, 2);
        }
    } else {
        // Many hands: in each pixel column, from the lowest to the highest
        // total that falls in it, lighter; the average at the column's last
        // hand.
        painter.setPen(QPen(TotalColor.lighter(140), 1));
        const int columns = plot.width();
        for (int c = 0; c < columns; ++c) {
            // Column c covers hands c*n/columns through (c+1)*n/columns - 1. Example: 1000 hands
            // over 400 columns gives column 1 hands 2 to 4. With fewer hands than columns the
            // upper bound can fall below first, so max keeps at least one hand per column.
            const int first = static_cast<int>(static_cast<long long>(c) * n / columns);
            const int last = std::max(first, static_cast<int>(static_cast<long long>(c + 1) * n /
                                                               columns) - 1);
            const auto [lo, hi] = std::minmax_element(totals_.begin() + first,
                                                      totals_.begin() + last + 1);
            const int x = plot.left() + c;
            painter.drawLine(QPointF(x, yOf(*lo)), QPointF(x, yOf(*hi)));
            // The average is taken at the column's last hand, so the average path has one point
            // per column.
            const QPointF mean(x, yOf(average_[static_cast<std::size_t>(last)]));
            c == 0 ? averagePath.moveTo(mean) : averagePath.lineTo(mean);
        }
    }
    // The dots set a brush, so it is cleared here; otherwise the average path would be filled.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AverageColor, 2));
    painter.drawPath(averagePath);

    // The best total: a marked point with its value beside it.
    const int bestTotal = totals_[static_cast<std::size_t>(best_)];
    // xOf is based on the hand index, so in column mode the best mark falls in the column holding
    // that hand.
    const QPointF best(xOf(best_), yOf(bestTotal));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(BestColor);
    painter.drawEllipse(best, 5, 5);
    const QString bestText = tr("Best %1").arg(bestTotal);
    const int textWidth = metrics.horizontalAdvance(bestText) + 4;
    int textLeft = static_cast<int>(best.x()) + 8;
    // When the label would cross the plot's right edge, it is moved to the left of the point.
    if (textLeft + textWidth > plot.right())
        textLeft = static_cast<int>(best.x()) - 8 - textWidth;
    painter.drawText(QRect(textLeft, static_cast<int>(best.y()) - lineHeight / 2, textWidth,
                           lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, bestText);

    // The key, over the plot.
    painter.setRenderHint(QPainter::Antialiasing, false);
    int x = plot.left();
    const int keyY = 4 + lineHeight / 2;
    // Each call draws a sample line and its text, then moves x past them, so the entries sit side
    // by side.
    const auto key = [&](const QColor& color, int width, const QString& text) {
        painter.setPen(QPen(color, width));
        painter.drawLine(x, keyY, x + 18, keyY);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(x + 22, 4, metrics.horizontalAdvance(text) + 2, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 22 + metrics.horizontalAdvance(text) + 16;
    };
    key(TotalColor, 1, tr("Total"));
    // The window shown is the one the average was computed with in SetTotals.
    key(AverageColor, 2, tr("Average of the last %1 hands").arg(window_));
}
