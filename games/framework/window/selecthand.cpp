// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/selecthand.h"

#include "ui/application.h"
#include "ui/dialogframe.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <optional>


namespace {
// A 32-bit signed decimal integer, blanks around it allowed; nothing else.
std::optional<int> ParseHandNumber(const QString& text) {
    bool ok = false;
    // After trimming, toLongLong accepts only an optional sign and decimal digits. The range check
    // then keeps the value inside int. For example, " 42 " gives 42, while "4x" and "99999999999"
    // give nullopt.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

TUpDown::TUpDown(QLineEdit* associate, QWidget* parent)
    : QWidget(parent), associate_(associate), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        // Auto-repeat keeps emitting clicked while an arrow is held, so each repeat calls Step
        // once more.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(7, 5));
    }
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    // The arrow keys in the edit step as well.
    associate_->installEventFilter(this);
}

void TUpDown::Step(int delta) {
    const std::optional<int> typed = ParseHandNumber(associate_->text());
    // A typed number is clamped before stepping. Typed "0" with +1 becomes 1 and then 2; typed
    // "40000" with +1 stays at 32535. Text that is not a number steps from the last Position.
    const int from = typed ? std::clamp(*typed, Min, Max) : Position;
    Position = std::clamp(from + delta, Min, Max);
    associate_->setText(QString::number(Position));
    // Selecting the new text lets the next key typed replace it.
    associate_->selectAll();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // Returning true consumes the key, so the edit never sees the arrow itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The height is split for the two arrows: at 21 pixels, up gets 10 and down gets 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

TSelectHandForm::TSelectHandForm(QWidget* parent)
    : QDialog(parent), Bevel1(new QFrame(this)), Label1(new QLabel(this)),
      EditHandNumber(new QLineEdit(this)), OKBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this)) {
    setWindowTitle(tr("Select Hand"));
    SetDialogFrame(this);
    setFixedSize(227, 128);
    // The classic dialog size of type, so the caption fits before the edit.
    QFont classic = font();
    classic.setPixelSize(11);
    setFont(classic);

    Bevel1->setGeometry(8, 8, 209, 77);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);

    Label1->setText(tr("Hand Number:"));
    Label1->move(28, 40);
    // The caption ends a few pixels before the edit box, whatever the font.
    FitLabelText(Label1, 108 - 28 - 2, 2);
    Label1->adjustSize();

    EditHandNumber->setGeometry(108, 36, 65, 21);
    // Ten characters can still exceed the int range, for example "9999999999". ParseHandNumber
    // then rejects it, so OK leaves Tag unchanged.
    EditHandNumber->setMaxLength(10);
    EditHandNumber->setText(QStringLiteral("1"));

    UpDownHandNumber = new TUpDown(EditHandNumber, this);
    // The arrows sit flush against the edit's right edge, since 108 + 65 = 173.
    UpDownHandNumber->setGeometry(173, 36, 15, 21);

    OKBtn->setText(tr("OK"));
    OKBtn->setGeometry(35, 96, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn->setText(tr("Cancel"));
    CancelBtn->setGeometry(115, 96, 75, 25);
    connect(OKBtn, &QPushButton::clicked, this, &TSelectHandForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSelectHandForm::CancelBtnClick);
}

void TSelectHandForm::OKBtnClick() {
    // Text that is not a number leaves Tag at the current deal.
    if (const std::optional<int> number = ParseHandNumber(EditHandNumber->text()))
        Tag = *number;
    // The dialog is accepted even when the text was not a number.
    accept();
}

void TSelectHandForm::CancelBtnClick() {
    reject();
}

void TSelectHandForm::reject() {
    // Tag is set to -1 before closing. QDialog routes Esc and the close box to reject as well, so
    // every cancel path reports -1.
    Tag = -1;
    QDialog::reject();
}

void TSelectHandForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every show, so the edit always starts from the current Tag rather than from the last
    // text typed.
    FormActivate();
}

void TSelectHandForm::FormActivate() {
    // The edit shows Tag, so Tag must be set before the dialog is shown; SelectHandNumber does
    // this.
    EditHandNumber->setText(QString::number(Tag));
    EditHandNumber->setFocus();
    EditHandNumber->selectAll();
}

void TSelectHandForm::keyPressEvent(QKeyEvent* event) {
    // F1 is consumed here even when no HelpRequested is set, so it never reaches QDialog.
    if (event->key() == Qt::Key_F1) {
        if (HelpRequested)
            HelpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

int SelectHandNumber(TSelectHandForm& dialog, int currentHand, const QWidget* opener) {
    // Tag is set before ExecOver so that FormActivate shows the current hand. After ExecOver
    // returns, Tag holds the chosen number, or -1 if the dialog was cancelled.
    dialog.Tag = currentHand;
    ExecOver(dialog, opener);
    return dialog.Tag;
}
