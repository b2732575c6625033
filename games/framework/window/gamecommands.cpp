// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gamecommands.h"

#include "games/framework/window/gamehost.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace {
// The texts keep the game window's context in the translations.
QString Tr(const char* text) {
    // QT_TRANSLATE_NOOP only marks texts for extraction, so every marked text must also pass
    // through here to be translated under the "TGameForm" context.
    return QCoreApplication::translate("TGameForm", text);
}

// The standard lefts of the six buttons in a toolbar 269 pixels wide.
constexpr std::array<int, 6> StandardToolbarLefts = {8, 54, 99, 145, 190, 236};
} // namespace

// The order of the three calls matters. AddCommandKeys gives shortcuts to mnuUndo_, mnuNewHand_
// and mnuExit_, which only BuildPopupMenu creates. BuildToolbar points into handlers_, which is
// already moved in by the initializer.
TGameCommands::TGameCommands(QWidget* window, QWidget* toolbar, THandlers handlers)
    : QObject(window), window_(window), toolbar_(toolbar), handlers_(std::move(handlers)), menu_(new QMenu(window)) {
    BuildToolbar(toolbar);
    BuildPopupMenu();
    AddCommandKeys();
}

void TGameCommands::BuildToolbar(QWidget* toolbar) {
    struct TEntry {
        ToolbarButton Kind;
        const char* Hint;
        const std::function<void()>* Click;
    };
    // Entry order must match the buttons_ indices used by btnNewHand() through btnHelp(): 0 New
    // Hand, 1 Undo, 2 Stats, 3 Options, 4 Exit, 5 Help.
    const TEntry entries[] = {
        {ToolbarButton::NewHand, QT_TRANSLATE_NOOP("TGameForm", "Deal a new hand"), &handlers_.NewHand},
        {ToolbarButton::Undo, QT_TRANSLATE_NOOP("TGameForm", "Undo"), &handlers_.Undo},
        {ToolbarButton::Stats, QT_TRANSLATE_NOOP("TGameForm", "View statistics"), &handlers_.Statistics},
        {ToolbarButton::Options, QT_TRANSLATE_NOOP("TGameForm", "Set game options"), &handlers_.Options},
        {ToolbarButton::Exit, QT_TRANSLATE_NOOP("TGameForm", "Exit this game"), &handlers_.Exit},
        {ToolbarButton::Help, QT_TRANSLATE_NOOP("TGameForm", "Help"), &handlers_.Help}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const TEntry& entry = entries[i];
        auto* b = new QToolButton(toolbar);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(GameHost().ToolbarIcon(entry.Kind));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(Tr(entry.Hint));
        // Its picture has no words: a screen reader says its hint.
        b->setAccessibleName(Tr(entry.Hint));
        // The handler is copied when the button is built, so later changes to handlers_ do not
        // reach the button.
        connect(b, &QToolButton::clicked, this, [click = *entry.Click] { click(); });
        buttons_[i] = b;
    }
    // Undo starts disabled until SetUndoEnabled reports something to undo.
    btnUndo()->setEnabled(false);
    // Game windows may call PlaceToolbar again with their own lefts and width.
    PlaceToolbar(StandardToolbarLefts, 269);
}

void TGameCommands::PlaceToolbar(const std::array<int, 6>& lefts, int width) {
    // The toolbar sits at 8,8 and is 33 pixels high. Each button is 25 by 25 at top 4, so it is
    // centred vertically.
    toolbar_->setGeometry(8, 8, width, 33);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(lefts[i], 4, 25, 25);
}

void TGameCommands::BuildPopupMenu() {
    menu_->setToolTipsVisible(true);
    // Each menu entry shows its hint both as a tooltip and as a status tip, and runs a copy of its
    // handler.
    auto entry = [this](const char* caption, const char* hint, const std::function<void()>& click) {
        QAction* action = menu_->addAction(Tr(caption));
        action->setToolTip(Tr(hint));
        action->setStatusTip(Tr(hint));
        connect(action, &QAction::triggered, this, [click] { click(); });
        return action;
    };
    // The menu reads Undo, New Hand, Redeal Hand, Select Hand, then Hint if present, then Exit.
    mnuUndo_ = entry(QT_TRANSLATE_NOOP("TGameForm", "&Undo"), QT_TRANSLATE_NOOP("TGameForm", "Undo"), handlers_.Undo);
    mnuUndo_->setEnabled(false);
    mnuNewHand_ = entry(QT_TRANSLATE_NOOP("TGameForm", "&New Hand"), QT_TRANSLATE_NOOP("TGameForm", "Deal a new hand"), handlers_.NewHand);
    mnuRedealHand_ = entry(QT_TRANSLATE_NOOP("TGameForm", "&Redeal Hand"), QT_TRANSLATE_NOOP("TGameForm", "Redeal the same hand"),
                           handlers_.RedealHand);
    mnuSelectHand_ = entry(QT_TRANSLATE_NOOP("TGameForm", "&Select Hand..."), QT_TRANSLATE_NOOP("TGameForm", "Select a hand number"),
                           handlers_.SelectHand);
    // The Hint entry exists only when a handler was given. Otherwise mnuHint_ stays null, which
    // callers check.
    if (handlers_.Hint) {
        mnuHint_ = entry(QT_TRANSLATE_NOOP("TGameForm", "&Hint"), QT_TRANSLATE_NOOP("TGameForm", "Suggest a move"), handlers_.Hint);
        // H works without the menu too.
        mnuHint_->setShortcut(QKeySequence(Qt::Key_H));
        mnuHint_->setShortcutContext(Qt::WindowShortcut);
        // With window shortcut context, the key works only once the action belongs to the window,
        // even while the menu is closed.
        window_->addAction(mnuHint_);
    }
    mnuExit_ = entry(QT_TRANSLATE_NOOP("TGameForm", "E&xit"), QT_TRANSLATE_NOOP("TGameForm", "Exit this game"), handlers_.Exit);
}

void TGameCommands::AddCommandKeys() {
    // The toolbar's commands by the keys desktop programs use for them,
    // shown in the popup menu where they have an entry; they work without
    // it.  Help's F1 is the window's own key.
    auto key = [this](QAction* action, const QKeySequence& keys) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
    };
    key(mnuUndo_, QKeySequence(Qt::CTRL | Qt::Key_Z));
    key(mnuNewHand_, QKeySequence(Qt::Key_F2));
    key(mnuExit_, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // These actions have no menu entry or button. They exist only to carry their key, and this
    // object owns them.
    auto command = [this, &key](const QKeySequence& keys, const std::function<void()>& click) {
        auto* action = new QAction(this);
        key(action, keys);
        connect(action, &QAction::triggered, this, [click] { click(); });
    };
    command(QKeySequence(Qt::CTRL | Qt::Key_I), handlers_.Statistics);
    command(QKeySequence(Qt::CTRL | Qt::Key_Comma), handlers_.Options);
}

// Keeps the Undo button and the Undo menu entry in step.
void TGameCommands::SetUndoEnabled(bool enabled) {
    btnUndo()->setEnabled(enabled);
    mnuUndo_->setEnabled(enabled);
}
