// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statsdialog.h"

#include "ui/readastable.h"

#include "ui/application.h"
#include "ui/dialogframe.h"
#include "ui/helpviewer.h"
#include "ui/colorvalue.h"
#include "shell/historywindow.h"
#include "shell/replay.h"
#include "store/gamedata.h"
#include "store/history/history.h"
#include "ui/logictexts.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

// SharedStatsDialog sets this when it makes the dialog, and TSharedForms's destructor clears it;
// it is null before the first request.
TStatsDialogForm* StatsDialogForm = nullptr;

namespace {

// Every cell is 13 pixels tall with centred text; the header and rows are placed by absolute
// geometry on the panel.
QLabel* CellLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, 13);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Averages are whole numbers (an integer quotient), printed without decimals.
QString NumberText(float value) {
    // The cast truncates toward zero, e.g. 12.9 prints as 12 and -3.7 as -3.
    return QString::number(static_cast<long long>(value));
}

} // namespace

TStatsDialogForm::TStatsDialogForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StatsDialogForm"));
    setWindowTitle(tr("%1 - Statistics").arg(ApplicationTitle()));
    // The grey panel holds the header and a row of 16 pixels per game; the
    // buttons sit under it.
    const int games = static_cast<int>(GameNames().size());
    // A 37-pixel header strip plus 16 pixels per game: with 5 games the panel is 117 high, the
    // buttons start at 8+117+9 = 134 and the window is 166 tall.
    const int panelHeight = 37 + 16 * games;
    const int buttonsTop = 8 + panelHeight + 9;
    setFixedSize(313, buttonsTop + 32);
    SetDialogFrame(this);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(8, 8, 297, panelHeight);
    Panel4->setFrameShape(QFrame::NoFrame);
    Panel4->setAutoFillBackground(true);
    QPalette grey = Panel4->palette();
    // The panel is filled with the grey-text colour, and the header labels are drawn over it in
    // the button-face colour.
    grey.setColor(QPalette::Window, ColorFromValue(ColorGrayText));
    Panel4->setPalette(grey);

    const QColor face = ColorFromValue(ColorButtonFace);
    auto header = [&](const char* name, const QString& text, int left, int width) {
        QLabel* label = CellLabel(Panel4, name, text, left, 12, width);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, face);
        label->setPalette(palette);
        return label;
    };
    Label10 = header("Label10", tr("Game"), 12, 93);
    Label11 = header("Label11", tr("Games"), 108, 57);
    lblHand0 = header("lblHand0", tr("Average"), 168, 57);
    lblScore0 = header("lblScore0", tr("Best"), 228, 57);

    auto cell = [&](const QString& name, const QString& text, int left, int top, int width) {
        // An empty name goes to CellLabel because it takes a const char*; the row's own name
        // replaces it on the next line.
        QLabel* label = CellLabel(Panel4, "", text, left, top, width);
        label->setObjectName(name);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, face);
        palette.setColor(QPalette::WindowText, ColorFromValue(ColorButtonText));
        label->setPalette(palette);
        return label;
    };
    for (int g = 0; g < games; ++g) {
        // Rows start at 28, just under the header at 12, and repeat every 16 pixels, so game 2
        // sits at 60.
        const int top = 28 + 16 * g;
        lblGameName.push_back(
            cell(QStringLiteral("lblGameName%1").arg(g), QStringLiteral("?"), 12, top, 93));
        lblNumGames.push_back(
            cell(QStringLiteral("lblNumGames%1").arg(g), QStringLiteral("0"), 108, top, 57));
        lblAvgScore.push_back(
            cell(QStringLiteral("lblAvgScore%1").arg(g), QStringLiteral("-"), 168, top, 57));
        lblBestScore.push_back(
            cell(QStringLiteral("lblBestScore%1").arg(g), QStringLiteral("0"), 228, top, 57));
    }
    // A screen reader reads the panel as the table it looks like.
    std::vector<std::vector<QLabel*>> rows{{Label10, Label11, lblHand0, lblScore0}};
    for (std::size_t g = 0; g < lblGameName.size(); ++g)
        rows.push_back({lblGameName[g], lblNumGames[g], lblAvgScore[g], lblBestScore[g]});
    // The header row comes first, then one row per game, in the same column order as the four
    // vectors.
    ReadAsTable(Panel4, std::move(rows));
    // The rows answer a double-click with the game's history.
    for (const auto* column : {&lblGameName, &lblNumGames, &lblAvgScore, &lblBestScore})
        for (QLabel* label : *column)
            label->installEventFilter(this);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(35, buttonsTop, 75, 25);
    // OK is the default button, so Enter accepts; Clear and Help are not auto-default, so focus on
    // them does not take Enter.
    OKBtn->setDefault(true);
    btnClear = new QPushButton(tr("Clear"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClear->setGeometry(119, buttonsTop, 75, 25);
    btnClear->setAutoDefault(false);
    HelpBtn = new QPushButton(tr("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(203, buttonsTop, 75, 25);
    HelpBtn->setAutoDefault(false);

    // Escape rejects the dialog, which closes it just as OK does.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });

    mnuHistory = new QAction(tr("History..."), this);
    mnuHistory->setObjectName(QStringLiteral("mnuHistory"));
    // -1 opens the history as it was last left, tied to no row.
    connect(mnuHistory, &QAction::triggered, this, [this] { OpenHistory(-1); });
    addAction(mnuHistory);
    // The dialog's context menu lists the dialog's own actions, here mnuHistory.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool TStatsDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The watched label is searched for across the four columns, and its row index is the game
        // index passed on; double-clicks on anything else fall through to QDialog.
        for (std::size_t g = 0; g < lblGameName.size(); ++g)
            if (watched == lblGameName[g] || watched == lblNumGames[g] ||
                watched == lblAvgScore[g] || watched == lblBestScore[g]) {
                OpenHistory(static_cast<int>(g));
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TStatsDialogForm::OpenHistory(int game) {
    ShowHistory(this, game);
    // ReplayRequested is checked after ShowHistory returns; the request stays pending for the
    // launcher to take.
    if (ReplayRequested())
        accept();
}

void TStatsDialogForm::showEvent(QShowEvent* event) {
    // Only shows the program makes, not spontaneous ones coming from the window system, reload the
    // figures from the store.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TStatsDialogForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TStatsDialogForm::FormShow() {
    // The loop stops at whichever is shorter, the rows built at construction or the current game
    // list, so a list that grew later gets no new rows.
    for (std::size_t i = 0; i < lblGameName.size() && i < GameNames().size(); ++i) {
        // Each game's figures are loaded into GameStats[i] before the next line reads them.
        LoadGameStats(static_cast<int>(i));
        const TGameStats& stats = GameStats[i];
        lblGameName[i]->setText(QString::fromStdString(GameNames()[i]));
        // The longest name keeps a little room at both ends of its cell.
        FitLabelText(lblGameName[i], lblGameName[i]->width(), 3);
        lblNumGames[i]->setText(QString::number(stats.Games));
        lblAvgScore[i]->setText(NumberText(stats.Average));
        lblBestScore[i]->setText(QString::number(stats.Best));
    }
}

void TStatsDialogForm::btnClearClick() {
    if (!AskYesNo(this, tr("Are you sure you want to clear the statistics?")))
        return;
    // The history is asked about only when it holds hands.
    THandHistory* history = ProgramHistory();
    // The second question is asked only when the first was answered yes and the history holds
    // hands; the && order keeps it from appearing otherwise.
    const bool clearHistory = history != nullptr && history->HasHands() &&
                              AskYesNo(this, tr("Do you also want to clear the history of hands?"));
    // A refused write stops the clearing; the window then keeps what it showed.
    RunReportingErrors([this] {
        ClearGameStats();
        FormShow();
    });
    if (clearHistory)
        history->Clear();
    // Shown only when a history notice is waiting; an empty string means there is none.
    if (const std::string notice = TakeHistoryNotice(); !notice.empty())
        ShowErrorMessage(this, StoreMessageText(notice));
}
