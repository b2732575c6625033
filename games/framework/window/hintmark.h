// SPDX-License-Identifier: GPL-3.0-or-later
// The mark the Hint command lays over a place, a label or a button the
// suggested move acts on: a bright frame, and on the first mark of a hint the
// label that says what the advice is worth.  It lets every mouse event
// through to what lies below.
#pragma once

#include <QString>
#include <QWidget>

class THintMark : public QWidget {
    Q_OBJECT
public:
    explicit THintMark(QWidget* parent);

    // Empty: the frame alone.
    void SetLabel(const QString& label);
    const QString& Label() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
};
