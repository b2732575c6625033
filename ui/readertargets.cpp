// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/readertargets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Left on the widget for the factory to find.
class TReaderTargetMark : public QObject {
public:
    // Parented to the widget so it goes with it; the object name is what MarkOf looks for.
    TReaderTargetMark(QWidget* widget, TReaderTarget target)
        : QObject(widget), Target(std::move(target)) {
        setObjectName(QStringLiteral("TReaderTargetMark"));
    }
    TReaderTarget Target;
};

// Only direct children are searched; null for a null object.
TReaderTargetMark* MarkOf(const QObject* object) {
    return object == nullptr ? nullptr
                             : object->findChild<TReaderTargetMark*>(
                                   QStringLiteral("TReaderTargetMark"), Qt::FindDirectChildrenOnly);
}

class TAccessibleTarget : public QAccessibleWidget {
public:
    explicit TAccessibleTarget(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    // Always focusable; focused follows the keyboard's mark, not Qt's focus, and is false when no
    // Marked callback is set.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        const TReaderTargetMark* mark = MarkOf(object());
        state.focused = mark != nullptr && mark->Target.Marked && mark->Target.Marked(widget());
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Only the press action does anything, and only when a Press callback was given.
    void doAction(const QString& action) override {
        const TReaderTargetMark* mark = MarkOf(object());
        if (action == pressAction() && mark != nullptr && mark->Target.Press)
            mark->Target.Press(widget());
    }
};

QAccessibleInterface* TargetFactory(const QString&, QObject* object) {
    // Buttons keep Qt's own reading; only marked widgets that are not buttons are read as targets.
    if (MarkOf(object) == nullptr || qobject_cast<QAbstractButton*>(object) != nullptr)
        return nullptr;
    return new TAccessibleTarget(static_cast<QWidget*>(object));
}

} // namespace

void MarkAsReaderTarget(QWidget* widget, TReaderTarget target) {
    // The factory is installed once per process, on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(TargetFactory);
        return true;
    }();
    (void)installed;
    // A second call replaces the widget's target rather than adding another mark.
    delete MarkOf(widget);
    new TReaderTargetMark(widget, std::move(target));
    // A reader may have read the widget before it became a target: its old
    // reading goes, and the next one is made as a target's.
    if (qobject_cast<QAbstractButton*>(widget) == nullptr) {
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(widget);
        if (reading != nullptr && dynamic_cast<TAccessibleTarget*>(reading) == nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(reading));
    }
}
