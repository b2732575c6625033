// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/aboutbox.h"

#include "ui/application.h"
#include "ui/dialogframe.h"
#include "ui/helpviewer.h"
#include "store/gamedata.h"
#include "resources/programresources.h"
#include "ui/screenmetrics.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Codes 1 to 5 run from monochrome to true colour; any other value reads "Unknown".
QString ColorDepthText(int depthClass) {
    switch (depthClass) {
    case 5: return TAboutBoxForm::tr("24-bit true color");
    case 4: return TAboutBoxForm::tr("16-bit high color");
    case 3: return TAboutBoxForm::tr("256 colors");
    case 2: return TAboutBoxForm::tr("16 colors");
    case 1: return TAboutBoxForm::tr("Monochrome");
    default: return TAboutBoxForm::tr("Unknown");
    }
}

// Only exactly 96 or 120 dots per inch are named; 144, say, reads "Unknown".
QString FontSizeText(int dotsPerInch) {
    if (dotsPerInch == 96)
        return TAboutBoxForm::tr("Small");
    if (dotsPerInch == 120)
        return TAboutBoxForm::tr("Large");
    return TAboutBoxForm::tr("Unknown");
}

} // namespace

// Every child sits at a fixed pixel position in a fixed-size window; labels get only their
// top-left corner here, and their size from adjustSize once their text is set.
TAboutBoxForm::TAboutBoxForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBoxForm"));
    setFixedSize(368, 239);
    SetDialogFrame(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(9, 8, 349, 189);

    imgIcon = new QLabel(Panel1);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(12, 24, 32, 32);
    imgIcon->setAlignment(Qt::AlignCenter);

    lblProductName = new QLabel(Panel1);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSize(24);
    serif.setBold(true);
    lblProductName->setFont(serif);
    QPalette navy = lblProductName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblProductName->setPalette(navy);
    lblProductName->move(53, 12);

    lblVersion = new QLabel(tr("Version ?"), Panel1);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->move(56, 56);
    // QLabel has no click signal, so clicks on this label and on Label4 reach eventFilter through
    // these filters.
    lblVersion->installEventFilter(this);

    Label4 = new QLabel(Panel1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(56, 88);
    QFont link = Label4->font();
    link.setUnderline(true);
    Label4->setFont(link);
    QPalette blue = Label4->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label4->setPalette(blue);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->installEventFilter(this);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Needs the fixed width set above: (368 - 75) / 2 = 146 centres the button.
    OKButton->setGeometry((width() - 75) / 2, 208, 75, 25);
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // Showing: the title, the version record, the icon and the address.
    setWindowTitle(tr("About %1").arg(ApplicationTitle()));
    lblProductName->setText(ApplicationTitle());
    // Resizes the label to its new text; without it the text would be clipped to the label's
    // initial size.
    lblProductName->adjustSize();
    lblVersion->setText(VersionLine());
    lblVersion->adjustSize();
    imgIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    Label4->setText(QString::fromLatin1(MakersWebAddress));
    Label4->adjustSize();
}

// Without a FileVersion entry the line is "Version ?"; a missing BuildDate becomes an empty
// string, so the line then ends in a comma and a blank.
QString TAboutBoxForm::VersionLine() {
    const auto version =
        QueryVersionValue(QStringLiteral("\\StringFileInfo\\040904E4\\FileVersion"));
    if (!version)
        return tr("Version ?");
    const QString built = QueryVersionValue(QStringLiteral("\\StringFileInfo\\040904E4\\BuildDate"))
                              .value_or(QString());
    return tr("Version %1, %2").arg(*version, built);
}

// Four lines: a heading, then screen size, colour depth and font size, each indented by one space.
QString TAboutBoxForm::DisplayReport() {
    // The display as the store knows it (the program fills it from the screen
    // at start), and the screen's density.
    const TDisplayInfo& display = GetDisplayInfo();
    return tr("Debug Information:") + QLatin1Char('\n') +
           tr(" Screen Resolution: %1 x %2").arg(display.Width).arg(display.Height) +
           QLatin1Char('\n') + tr(" Color Depth: ") + ColorDepthText(GetColorDepthClass()) +
           QStringLiteral("\n") + tr(" Font Size: ") +
           FontSizeText(CurrentScreenMetrics().DotsPerInch);
}

void TAboutBoxForm::lblVersionClick() {
    // The report is shown in an information box under the dialog's own title.
    QMessageBox::information(this, windowTitle(), DisplayReport());
}

void TAboutBoxForm::Label4Click() {
    OpenWebSite(this);
}

// F1 is consumed here; every other key goes on to QDialog, which still closes the window on
// Escape.
void TAboutBoxForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Only a left-button release on one of the two labels is taken, and returning true keeps the label
// from seeing it; everything else goes on to QDialog.
bool TAboutBoxForm::eventFilter(QObject* watched, QEvent* event) {
    // The type test comes first, so the cast only ever sees a QMouseEvent.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblVersion) {
            lblVersionClick();
            return true;
        }
        if (watched == Label4) {
            Label4Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
