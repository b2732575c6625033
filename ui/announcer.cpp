// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
    if (qobject_cast<TAnnouncer*>(object) == nullptr)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    // One pixel in the corner, never painted and never in the mouse's way.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TAnnouncer::Say(const QString& message) {
    if (message.isEmpty())
        return;
    // A reader speaks a notification when it appears: hidden, renamed and
    // shown again, even when the message repeats the last one.
    hide();
    setAccessibleName(message);
    show();
}
