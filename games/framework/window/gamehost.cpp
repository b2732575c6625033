// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gamehost.h"

#include "ui/application.h"
#include "ui/colorvalue.h"
#include "ui/picturefile.h"
#include "store/gamedata.h"
#include "games/framework/window/selecthand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {
// The stand-in keeps pixmaps, which must go before the application does.
struct TStandInHost : TGameHost {
    void Release() { wallpaper_.reset(); }
};
// A file-scope object, so GameHost has a host to return even before SetGameHost is ever called.
TStandInHost standIn;
TGameHost* installed = nullptr;

// A small woven tile for the stand-in wallpaper.
QImage WovenTile() {
    QImage tile(32, 32, QImage::Format_RGB32);
    tile.fill(QColor(28, 92, 60));
    QPainter p(&tile);
    p.setPen(QColor(38, 112, 74));
    // First pass, lighter green: vertical threads at x = 0, 4, ..., 28 down the top half, and
    // horizontal threads at y = 0, 4, ..., 28 across the right half.
    for (int i = 0; i < 32; i += 4) {
        p.drawLine(i, 0, i, 15);
        p.drawLine(16, i, 31, i);
    }
    p.setPen(QColor(22, 78, 50));
    // Second pass, darker and twice as dense because i / 2 turns steps of 4 into steps of 2 (16,
    // 18, ..., 30): horizontal threads in the bottom-left quarter and vertical ones in the
    // bottom-right, drawn over the first pass.
    for (int i = 0; i < 32; i += 4) {
        p.drawLine(0, 16 + i / 2, 15, 16 + i / 2);
        p.drawLine(16 + i / 2, 16, 16 + i / 2, 31);
    }
    return tile;
}

// The toolbar pictures, drawn: 16 x 16 pictograms in black, or grey when disabled.
QPixmap Pictogram(ToolbarButton button, bool disabled) {
    QPixmap pixmap(16, 16);
    // The transparent fill leaves only the drawn shape visible on the toolbar.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = disabled ? QColor(160, 160, 160) : QColor(0, 0, 0);
    // The accent turns pale grey as well when disabled, so no red is left in a greyed picture.
    const QColor accent = disabled ? QColor(190, 190, 190) : QColor(176, 0, 0);
    p.setPen(QPen(ink, 1.2));
    switch (button) {
    case ToolbarButton::NewHand: // two fanned cards
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 3.5, 8, 11), 1.5, 1.5);
        p.drawRoundedRect(QRectF(6.5, 1.5, 8, 11), 1.5, 1.5);
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10.5, 7), 2, 2);
        break;
    case ToolbarButton::Undo: { // a bent arrow back
        QPainterPath path;
        path.moveTo(13, 13);
        path.cubicTo(13, 6, 9, 5, 4, 5);
        p.setPen(QPen(accent, 2));
        p.drawPath(path);
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(6, 1), QPointF(6, 9)}));
        break;
    }
    case ToolbarButton::Stats: // a bar chart
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(2, 9, 3, 5));
        p.drawRect(QRectF(6.5, 5, 3, 9));
        p.setBrush(accent);
        p.drawRect(QRectF(11, 2, 3, 12));
        break;
    case ToolbarButton::Options: // a tick in a box
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(accent, 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
        break;
    case ToolbarButton::Exit: // a door with an arrow out
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setPen(QPen(accent, 2));
        p.drawLine(QPointF(6, 8), QPointF(14, 8));
        p.drawLine(QPointF(11, 5), QPointF(14, 8));
        p.drawLine(QPointF(11, 11), QPointF(14, 8));
        break;
    case ToolbarButton::Help: { // a question mark
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(14);
        p.setFont(font);
        // The question mark is blue when enabled and uses the grey ink when disabled, not the red
        // accent.
        p.setPen(disabled ? ink : QColor(0, 0, 160));
        p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}
} // namespace

TGameHost& GameHost() {
    return installed != nullptr ? *installed : standIn;
}

void SetGameHost(TGameHost* host) {
    installed = host;
}

void TGameHost::PlaySound(GameSound /*sound*/) {}

bool TGameHost::Confirm(QWidget* parent, const QString& question) {
    return AskYesNo(parent, question);
}

void TGameHost::ReportError(QWidget* parent, const QString& message) {
    ShowErrorMessage(parent, message);
}

bool TGameHost::ShowOptions(QWidget* /*parent*/) {
    return false;
}

void TGameHost::ShowStatistics(QWidget* /*parent*/) {}

void TGameHost::ShowHelp(QWidget* /*parent*/, int /*topic*/) {}

int TGameHost::SelectHand(QWidget* gameWindow, int currentHand) {
    TSelectHandForm dialog(gameWindow);
    // Capturing the dialog by reference holds because it lives for the whole SelectHandNumber
    // call; help goes through the virtual ShowHelp, so an installed host's viewer answers it.
    dialog.HelpRequested = [this, &dialog] { ShowHelp(&dialog, TSelectHandForm::HelpContext); };
    return SelectHandNumber(dialog, currentHand, gameWindow);
}

const QPixmap* TGameHost::Wallpaper() {
    // The wallpaper is built on the first request.
    if (!wallpaper_)
        RebuildWallpaper();
    return wallpaper_.get();
}

void TGameHost::RebuildWallpaper() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1280 x 1024 picture is made instead.
    const QSize size = screen != nullptr ? screen->size() : QSize(1280, 1024);
    // A new pixmap is made only when there is none or the screen size differs; otherwise the
    // existing one is refilled and repainted in place.
    if (!wallpaper_ || wallpaper_->size() != size) {
        // The release routine is added only when no pixmap exists yet.
        if (!wallpaper_)
            qAddPostRoutine([] { standIn.Release(); });
        wallpaper_ = std::make_unique<QPixmap>(size);
    }
    // The table colour shows where no tile lies: everywhere when the picture
    // cannot be loaded.
    wallpaper_->fill(ColorFromValue(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor)));
    // Type 1 tiles the woven pattern, type 2 tiles the picture file named by Bitmap, and any other
    // value leaves the plain colour.
    const int type = ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType);
    QImage tile;
    if (type == 1) {
        tile = WovenTile();
    } else if (type == 2) {
        tile = LoadPictureFile(QString::fromStdString(ReadIniString("Options", "Bitmap", "")));
    }
    // A null tile (another type, or a picture that did not load) leaves the colour fill alone.
    if (tile.isNull())
        return;
    QPainter p(wallpaper_.get());
    // Tiling starts at the top left, and the last row and column are clipped at the edges; for
    // example, 1280 x 1024 with the 32-pixel woven tile takes 40 x 32 copies.
    for (int y = 0; y < size.height(); y += tile.height())
        for (int x = 0; x < size.width(); x += tile.width())
            p.drawImage(x, y, tile);
}

QIcon TGameHost::ToolbarIcon(ToolbarButton button) {
    QIcon icon(Pictogram(button, false));
    // Only these three get a drawn disabled picture; for the others, QIcon derives its own
    // disabled look from the normal one.
    if (button == ToolbarButton::Undo || button == ToolbarButton::Options ||
        button == ToolbarButton::Help)
        icon.addPixmap(Pictogram(button, true), QIcon::Disabled);
    return icon;
}

QIcon TGameHost::TableButtonIcon(TableButton button) {
    QIcon icon;
    // Both states are drawn by the same code: the first pass gives Normal, the second gives
    // Disabled.
    for (const bool disabled : {false, true}) {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = disabled ? QColor(160, 160, 160) : QColor(0, 0, 0);
        p.setPen(QPen(ink, 1.2));
        // Deal is a blue-backed card under a white one; any other button gets the gold coin.
        if (button == TableButton::Deal) { // two cards, one over the other
            p.setBrush(disabled ? QColor(200, 200, 200) : QColor(40, 80, 170));
            p.drawRoundedRect(QRectF(5.5, 6.5, 14, 20), 2, 2);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(12.5, 4.5, 14, 20), 2, 2);
        } else { // a gold coin
            p.setBrush(disabled ? QColor(200, 200, 200) : QColor(230, 180, 40));
            p.drawEllipse(QRectF(6.5, 6.5, 19, 19));
        }
        // Painting ends before the pixmap is handed to the icon; otherwise the painter would stay
        // active on it until the end of the loop body.
        p.end();
        icon.addPixmap(pixmap, disabled ? QIcon::Disabled : QIcon::Normal);
    }
    return icon;
}
