// SPDX-License-Identifier: GPL-3.0-or-later
// The mark the Hint command lays over the suggested cell: a bright frame and
// the expected final score.  It lets every mouse event through to the cell.
#pragma once

#include <QWidget>

class THintMark : public QWidget {
    Q_OBJECT
public:
    explicit THintMark(QWidget* parent);

    void SetScore(int score);
    int Score() const { return score_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int score_ = 0;
};
