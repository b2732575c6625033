// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/scoresheet.h"

#include "ui/readastable.h"

#include <QApplication>
#include <QLabel>

namespace {
// Rows lie 16 pixels apart, starting 8 pixels down, and each label is 13 pixels high. The header
// row 0 sits at 8 and row 10 at 168; the total line is placed on its own at 184.
constexpr int RowStep = 16;
constexpr int FirstRowTop = 8;
constexpr int LabelHeight = 13;

// Vertical centring is always added to the horizontal alignment passed in. The label is a child of
// parent, so the panel owns it.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, LabelHeight);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

QColor ButtonFaceColor() {
    // Read from the application palette each time, so it follows whatever palette the application
    // has when called.
    return QApplication::palette().color(QPalette::Button);
}

void PaintAsCaptionOnGrey(QLabel* label) {
    QPalette own = label->palette();
    own.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(own);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

// Window gets the given colour and Button the button face. Auto-fill makes the panel paint its own
// Window colour instead of showing its parent's background.
void PaintAsPanel(QWidget* panel, const QColor& color) {
    QPalette own = panel->palette();
    own.setColor(QPalette::Window, color);
    own.setColor(QPalette::Button, ButtonFaceColor());
    panel->setPalette(own);
    panel->setAutoFillBackground(true);
}

// Rows run from 0 to ScoreSheetRows inclusive. Row 0 is the header, and row n takes positions[n -
// 1]; QStringList::value gives an empty caption when the list is shorter.
TScoreSheetPanel::TScoreSheetPanel(const QStringList& positions, QWidget* parent) : QFrame(parent) {
    resize(253, 205);
    PaintAsPanel(this, QColor(128, 128, 128));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    const QColor face = ButtonFaceColor();
    for (int row = 0; row <= ScoreSheetRows; ++row) {
        const int top = FirstRowTop + row * RowStep;
        const bool header = row == 0;
        lblScorePosition[row] =
            MakeLabel(this, header ? " " : positions.value(row - 1), 8, top, 65, Qt::AlignHCenter);
        lblHand[row] = MakeLabel(this, header ? QLatin1Char(' ') + tr("Hand") : QStringLiteral("-"),
                                 76, top, 121, Qt::AlignHCenter);
        lblScore[row] = MakeLabel(this, header ? tr("Score") : QStringLiteral("0"), 200, top, 45,
                                  Qt::AlignHCenter);
        for (QLabel* label : {lblScorePosition[row], lblHand[row], lblScore[row]}) {
            if (header) {
                // Headers are light text straight on the grey.
                PaintAsCaptionOnGrey(label);
                continue;
            }
            // Data cells fill their background with the button face, so they stand out as light
            // fields on the panel's grey.
            QPalette own = label->palette();
            own.setColor(QPalette::Window, face);
            label->setAutoFillBackground(true);
            label->setPalette(own);
        }
    }
    Label1 = MakeLabel(this, tr("Total Score:"), 124, 184, 73, Qt::AlignRight);
    PaintAsCaptionOnGrey(Label1);
    lblTotalScore = MakeLabel(this, "0", 200, 184, 45, Qt::AlignHCenter);
    QPalette field = lblTotalScore->palette();
    field.setColor(QPalette::Window, face);
    lblTotalScore->setPalette(field);
    lblTotalScore->setAutoFillBackground(true);
    // The mode label is made empty and hidden here, and nothing in this file shows it.
    lblScoreMode = MakeLabel(this, "", 8, 184, 97, Qt::AlignLeft);
    lblScoreMode->setToolTip(tr("Scoring Mode - Click To Toggle"));
    lblScoreMode->hide();

    // A screen reader reads the sheet as the table it looks like.
    std::vector<std::vector<QLabel*>> rows;
    for (int row = 0; row <= ScoreSheetRows; ++row)
        rows.push_back({lblScorePosition[row], lblHand[row], lblScore[row]});
    // The total line has no hand cell, so its middle column is nullptr.
    rows.push_back({Label1, nullptr, lblTotalScore});
    ReadAsTable(this, std::move(rows));
}

void TScoreSheetPanel::ShowRow(int row, const QString& hand, int score) {
    // The row is shifted by one to skip the header: row 0 writes lblHand[1], and row 9 writes
    // lblHand[10].
    lblHand[row + 1]->setText(hand);
    lblScore[row + 1]->setText(QString::number(score));
}

void TScoreSheetPanel::ShowTotal(int total) {
    lblTotalScore->setText(QString::number(total));
}
