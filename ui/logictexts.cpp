// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/logictexts.h"

#include "hands/pokercalc.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString TranslateLine(const char* context, const QString& line) {
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    QStringList numbers;
    QString pattern;
    qsizetype from = 0;
    // Each run of digits becomes a numbered placeholder. For example, "Won 3 of 10" gives the key
    // "Won %1 of %2" with numbers ["3","10"], so one translation serves every count.
    for (auto it = number.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        numbers << match.captured();
        pattern += line.mid(from, match.capturedStart() - from) +
                   QStringLiteral("%%1").arg(numbers.size());
        from = match.capturedEnd();
    }
    pattern += line.mid(from);
    const QByteArray key = pattern.toUtf8();
    const QString translated = QCoreApplication::translate(context, key.constData());
    // An unchanged lookup means there is no translation, and the line is returned exactly as it
    // came.
    if (translated == pattern)
        return line;
    QString result = translated;
    // Replaced from the highest number down, so that "%1" cannot match the start of "%10" before
    // "%10" has been put back.
    for (qsizetype i = numbers.size(); i >= 1; --i)
        result.replace(QStringLiteral("%%1").arg(i), numbers[i - 1]);
    return result;
}

} // namespace

QString LogicText(const char* context, const std::string& text) {
    // Without a translation, Qt returns the source text.
    return QCoreApplication::translate(context, text.c_str());
}

QString LogicNumberText(const char* context, const std::string& text) {
    // Lines in the logic's text are separated by carriage returns; each is translated on its own.
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\r'));
    for (QString& line : lines)
        line = TranslateLine(context, line);
    return lines.join(QLatin1Char('\r'));
}

namespace {

// A report naming two paths, translated whole with the paths put back; an
// empty string when the paragraph is none of them.
QString TwoPathReportText(const QString& paragraph) {
    static const QRegularExpression placeholder(QStringLiteral("%([12])"));
    for (const char* report : ReportsWithTwoPaths) {
        // The report's words as they are, each path as any text.
        const QString english = QString::fromLatin1(report);
        QString pattern = QStringLiteral("^");
        QStringList order;
        qsizetype from = 0;
        // The literal text is escaped, and each %1 or %2 becomes a capture. order records which
        // placeholder came first in the English.
        for (auto it = placeholder.globalMatch(english); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            pattern += QRegularExpression::escape(english.mid(from, match.capturedStart() - from)) +
                       QStringLiteral("(.+)");
            order << match.captured(1);
            from = match.capturedEnd();
        }
        pattern += QRegularExpression::escape(english.mid(from)) + QLatin1Char('$');
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(paragraph);
        if (!match.hasMatch() || order.size() != 2)
            continue;
        // When the English names %2 before %1, capture 1 holds the second path. Swapping puts each
        // path back into its own placeholder in the translation.
        const bool swapped = order.front() == QLatin1String("2");
        return QCoreApplication::translate("Store", report)
            .arg(match.captured(swapped ? 2 : 1), match.captured(swapped ? 1 : 2));
    }
    return {};
}

QString StoreParagraphText(const QString& paragraph) {
    const QString whole = TwoPathReportText(paragraph);
    if (!whole.isEmpty())
        return whole;
    // The lines that end in a path or in another program's words keep them.
    static const char* const prefixed[] = {"Unable to write to ",
                                           "The system says: ", "SQLite says: "};
    QStringList lines = paragraph.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        bool done = false;
        for (const char* prefix : prefixed) {
            const QString start = QString::fromLatin1(prefix);
            if (line.startsWith(start)) {
                // The key is the prefix followed by "%1", and the rest of the line is put into it
                // untranslated.
                const QByteArray key = (start + QStringLiteral("%1")).toUtf8();
                line = QCoreApplication::translate("Store", key.constData())
                           .arg(line.mid(start.size()));
                done = true;
                break;
            }
        }
        if (!done)
            line = TranslateLine("Store", line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString StoreMessageText(const std::string& text) {
    // Notices come one per paragraph.
    QStringList paragraphs = QString::fromLocal8Bit(text).split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs)
        paragraph = StoreParagraphText(paragraph);
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString HandNameText(int category) {
    // The category indexes HandNames directly; callers such as PointTableHtml pass 0 to
    // HandCategoryCount - 1.
    return LogicText("Hands", HandNames[static_cast<std::size_t>(category)]);
}
