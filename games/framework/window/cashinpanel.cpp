// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/cashinpanel.h"

#include "ui/readertargets.h"
#include "ui/logictexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

// The panel's QObject parent is the labels' parent widget, so the panel lives exactly as long as
// the labels do.
TCashInPanel::TCashInPanel(QWidget* parent, QMenu* popup, const std::array<int, 5>& rowLefts,
                           const std::array<int, 5>& columnLefts)
    : QObject(parent), mnuCashIn(new QMenu(tr("Cash In"), parent)) {
    QFont small = parent->font();
    small.setPixelSize(11);
    for (int line = 0; line < LineCount; ++line) {
        const bool row = line < GridSide;
        const int k = line % GridSide;
        auto* label = new TTargetLabel((row ? tr("Row %1") : tr("Col %1")).arg(k + 1), parent);
        label->move(row ? rowLefts[k] : columnLefts[k], row ? 8 : 24);
        // Wide enough for the bold caption of a complete line.
        QFont bold = small;
        bold.setBold(true);
        label->setFont(bold);
        label->adjustSize();
        label->setFont(small);
        // A line that can be cashed in stands out dark and bold; one that
        // cannot is plainly greyed.
        QPalette grey = label->palette();
        grey.setColor(QPalette::WindowText, QColor(0, 0, 0));
        grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
        label->setPalette(grey);
        label->setCursor(Qt::PointingHandCursor);
        // Labels and menu entries start disabled and hidden. Only ShowChoices turns them on.
        label->setEnabled(false);
        lblLines[line] = label;
        mnuLines[line] = mnuCashIn->addAction(LogicNumberText("Games", LineCaption(line)));
        mnuLines[line]->setVisible(false);
        QAction* entry = mnuLines[line];
        // The action itself is passed, so LineOf can find its line by pointer comparison.
        connect(entry, &QAction::triggered, this, [this, entry] { mnuCashInClick(entry); });
    }
    // Inserting before the current first action makes the submenu the first entry. On an empty
    // menu, nullptr appends it instead.
    QAction* before = popup->actions().isEmpty() ? nullptr : popup->actions().first();
    mnuCashInEntry = popup->insertMenu(before, mnuCashIn);
    mnuCashInEntry->setVisible(false);
}

// Each line's menu entry, enabled state and bold follow Complete. The tooltip depends only on
// whether Hint is empty: its text is never shown, and the category and points are shown in its
// place.
void TCashInPanel::ShowChoices(const std::array<TCashInChoice, LineCount>& choices) {
    bool any = false;
    for (int line = 0; line < LineCount; ++line) {
        const TCashInChoice& choice = choices[line];
        mnuLines[line]->setVisible(choice.Complete);
        QLabel* label = lblLines[line];
        label->setEnabled(choice.Complete);
        QFont font = label->font();
        font.setBold(choice.Complete);
        label->setFont(font);
        // The hand's name and its points, as the game words it.
        label->setToolTip(choice.Hint.empty()
                              ? QString()
                              : tr("%1, %2").arg(HandNameText(choice.Category)).arg(choice.Points));
        any = any || choice.Complete;
    }
    // The submenu entry is hidden when no line is complete.
    mnuCashInEntry->setVisible(any);
}

// Searches labels and menu entries together, so one handler serves both kinds of sender.
int TCashInPanel::LineOf(const QObject* sender) const {
    for (int line = 0; line < LineCount; ++line)
        if (sender == lblLines[line] || sender == mnuLines[line])
            return line;
    return -1;
}

void TCashInPanel::mnuCashInClick(const QObject* sender) {
    const int line = LineOf(sender);
    // Unknown senders (-1) and an unset OnCashIn are ignored.
    if (line >= 0 && OnCashIn)
        OnCashIn(line);
}
