// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/programresources.h"

#include "resources/rawpicture.h"
#include "resources/titleline.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QHash>
#include <QResource>
#include <QTextStream>

namespace {

QString PicturePath(const QString& name) {
    // Every picture lives in the Qt resource tree under this prefix with a .raw suffix, so a name
    // maps to exactly one path.
    return QStringLiteral(":/tressalo/pictures/%1.raw").arg(name);
}

bool HasPicture(const QString& name) {
    return QResource(PicturePath(name)).isValid();
}

const QHash<int, QString>& StringTable() {
    // Built once on first call; QT_TRANSLATE_NOOP only marks the names for translation in the
    // Wallpapers context, so the table holds the English text and callers translate it.
    static const QHash<int, QString> table = {
        {100, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Burlap"))},
        {101, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Chalk"))},
        {102, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Sandpaper"))},
        {103, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Red Clown"))},
        {104, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Pine Panels"))},
        {105, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Gray Fleck"))},
        {106, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Cracked Earth"))},
        {107, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Brown Tile"))},
        {108, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Clouds"))},
        {109, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Blue Speckles"))},
        {110, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Green Speckles"))},
        {111, QStringLiteral(QT_TRANSLATE_NOOP("Wallpapers", "Rocks"))},
    };
    return table;
}

} // namespace

QImage LoadProgramPicture(const QString& name) {
    const QResource resource(PicturePath(name));
    if (!resource.isValid())
        return {};
    // The pictures are stored uncompressed, so the image lies over the
    // program's own bytes; a compressed one would be unpacked and copied.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return DecodeRawPicture(resource.data(), resource.size());
    const QByteArray bytes = resource.uncompressedData();
    // The uncompressed bytes die when this function returns, so the image made over them must be
    // copied first.
    return DecodeRawPicture(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
}

QImage TitlePicture() {
    const char* const english = "SEVEN POKER SOLITAIRES";
    const QString line = QCoreApplication::translate("Title", "SEVEN POKER SOLITAIRES");
    // translate returns its source text when no translation exists, so an unchanged line means the
    // prebuilt English title can be used as it is.
    if (line == QLatin1String(english))
        return LoadProgramPicture(QStringLiteral("TITLE"));
    QImage image =
        LoadProgramPicture(QStringLiteral("TITLE_BARE")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without TITLE_BARE the null image is returned unpainted.
    if (image.isNull())
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawTitleLine(p, line);
    return image;
}

QPixmap LoadProgramPixmap(const QString& name) {
    const QString sharp = name + QStringLiteral("@2x");
    // A "@2x" picture is shown at device pixel ratio 2, so it takes the same logical size as its
    // plain form with twice the detail; otherwise the plain picture is used, and a missing one
    // gives a null pixmap.
    if (HasPicture(sharp)) {
        QPixmap pixmap = QPixmap::fromImage(LoadProgramPicture(sharp));
        pixmap.setDevicePixelRatio(2);
        return pixmap;
    }
    return QPixmap::fromImage(LoadProgramPicture(name));
}

QIcon LoadProgramIcon(const QString& name) {
    QIcon icon;
    icon.addPixmap(LoadProgramPixmap(name), QIcon::Normal);
    const QPixmap greyed = LoadProgramPixmap(name + QStringLiteral("_DISABLED"));
    // Without a "_DISABLED" picture the icon holds only the normal pixmap.
    if (!greyed.isNull())
        icon.addPixmap(greyed, QIcon::Disabled);
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    // The sizes a window's frame, task bar and switcher use; the window system
    // is handed every size an icon has, so the larger drawings (for the
    // desktop's icon theme) stay out of it.
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(LoadProgramPixmap(QStringLiteral("ICON%1").arg(size)));
    return icon;
}

QString LoadResString(int id) {
    // QHash::value returns an empty QString for an unknown id.
    return StringTable().value(id);
}

std::optional<QString> QueryVersionValue(const QString& block) {
    QFile file(QStringLiteral(":/tressalo/VERSIONINFO.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Lines starting with ';' are skipped as remarks.
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Needs a non-empty key before the first '=', compared case-insensitively with the whole
        // block path; the first match wins, and the value is everything after that '=', untrimmed,
        // so for block "a" the line "A=b=c" gives "b=c".
        if (equals > 0 && line.left(equals).compare(block, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return std::nullopt;
}
