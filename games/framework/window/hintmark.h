// SPDX-License-Identifier: GPL-3.0-or-later
// What the Hint command lays on the table: a bright frame over each place,
// label or button the suggested move acts on, and one badge with the label
// that says what the advice is worth ("expected total 1732").  Both let every
// mouse event through to what lies below.
#pragma once

#include <QString>
#include <QWidget>

class THintMark : public QWidget {
    Q_OBJECT
public:
    explicit THintMark(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class THintBadge : public QWidget {
    Q_OBJECT
public:
    explicit THintBadge(QWidget* parent);

    // The badge takes the size its text needs, in the font for this card
    // height.
    void SetLabel(const QString& label, int cardHeight);
    const QString& Label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
};
