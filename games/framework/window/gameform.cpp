// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gameform.h"

#include "ui/application.h"
#include "cards/views/cardimages.h"
#include "ui/colorvalue.h"
#include "games/context.h"
#include "store/gamedata.h"
#include "store/history/recordinstore.h"
#include "games/framework/window/announcer.h"
#include "games/framework/window/gamehint.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/keycursor.h"
#include "games/framework/window/scoresheet.h"
#include "hands/scoring.h"
#include "ui/windowplacement.h"
#include "ui/logictexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <ctime>
#include <utility>

int TGameForm::firstHand = NewRandomHand;
std::optional<int> TGameForm::firstScoreSystem;

namespace {
constexpr std::array<int, 6> StandardToolbarLefts = {8, 54, 99, 145, 190, 236};

int StoredCardSize() {
    return ReadIniInteger("Options", "CardSize", OptionDefaults::CardSize);
}

int StoredScoreSystem() {
    return ReadIniInteger("Options", "ScoreSystem", OptionDefaults::ScoreSystem);
}
} // namespace

int TGameForm::HelpContext() const {
    return game_.HelpTopic;
}

TGameForm::TGameForm(const TGameTraits& game, QWidget* launcher)
    : QDialog(nullptr), PanelScore(new QFrame(this)), Panel2(new QFrame(PanelScore)),
      PopupMenu1(new QMenu(this)), game_(game), launcher_(launcher), table_(*this, game),
      hint_(new TGameHint(this, game, [this](const TMoveAdvice& advice) {
          return HintTargets(advice);
      })),
      keys_(MakeKeyCursor()), announcer_(new TAnnouncer(this)) {
    // Closing a game window never ends the program: the launcher comes back.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(GameDisplayName());
    setSizeGripEnabled(false);
    // The table is painted here, colour or wallpaper, every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(692, 558);

    TDragSession::SetShowsDragImage(this, true);
    TDragSession::SetDragOverHandler(
        this, [this](QWidget* sender, TCardPileView* source, int x, int y, TDragState state,
                     bool& accept) { FormDragOver(sender, source, x, y, state, accept); });
    TCardImages::SetBackIndex(1);
    SetUndoBeepHook([] { QApplication::beep(); });

    PanelScore->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PaintAsPanel(PanelScore, ButtonFaceColor());
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PaintAsPanel(Panel2, ButtonFaceColor());
    BuildToolbar();
    BuildPopupMenu();
}

TGameForm::~TGameForm() = default;

void TGameForm::BuildToolbar() {
    auto button = [this](ToolbarButton kind, const char* hint, void (TGameForm::*click)()) {
        auto* b = new QToolButton(Panel2);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(GameHost().ToolbarIcon(kind));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(tr(hint));
        // Its picture has no words: a screen reader says its hint.
        b->setAccessibleName(tr(hint));
        connect(b, &QToolButton::clicked, this, click);
        return b;
    };
    btnNewHand =
        button(ToolbarButton::NewHand, QT_TR_NOOP("Deal a new hand"), &TGameForm::btnNewHandClick);
    btnUndo = button(ToolbarButton::Undo, QT_TR_NOOP("Undo"), &TGameForm::mnuUndoClick);
    btnStats =
        button(ToolbarButton::Stats, QT_TR_NOOP("View statistics"), &TGameForm::btnStatsClick);
    btnOptions =
        button(ToolbarButton::Options, QT_TR_NOOP("Set game options"), &TGameForm::btnOptionsClick);
    btnExit = button(ToolbarButton::Exit, QT_TR_NOOP("Exit this game"), &TGameForm::btnExitClick);
    btnHelp = button(ToolbarButton::Help, QT_TR_NOOP("Help"), &TGameForm::btnHelpClick);
    btnUndo->setEnabled(false);
    PlaceToolbar(StandardToolbarLefts, 269);
}

void TGameForm::PlaceToolbar(const std::array<int, 6>& lefts, int width) {
    Panel2->setGeometry(8, 8, width, 33);
    QToolButton* const buttons[] = {btnNewHand, btnUndo, btnStats, btnOptions, btnExit, btnHelp};
    for (std::size_t i = 0; i < 6; ++i)
        buttons[i]->setGeometry(lefts[i], 4, 25, 25);
}

void TGameForm::BuildPopupMenu() {
    PopupMenu1->setToolTipsVisible(true);
    auto entry = [this](const char* caption, const char* hint, void (TGameForm::*click)()) {
        QAction* action = PopupMenu1->addAction(tr(caption));
        action->setToolTip(tr(hint));
        action->setStatusTip(tr(hint));
        connect(action, &QAction::triggered, this, click);
        return action;
    };
    mnuUndo = entry(QT_TR_NOOP("&Undo"), QT_TR_NOOP("Undo"), &TGameForm::mnuUndoClick);
    mnuUndo->setEnabled(false);
    mnuNewHand =
        entry(QT_TR_NOOP("&New Hand"), QT_TR_NOOP("Deal a new hand"), &TGameForm::btnNewHandClick);
    mnuRedealHand = entry(QT_TR_NOOP("&Redeal Hand"), QT_TR_NOOP("Redeal the same hand"),
                          &TGameForm::mnuRedealHandClick);
    mnuSelectHand = entry(QT_TR_NOOP("&Select Hand..."), QT_TR_NOOP("Select a hand number"),
                          &TGameForm::mnuSelectHandClick);
    if (hint_->Available()) {
        mnuHint =
            entry(QT_TR_NOOP("&Hint"), QT_TR_NOOP("Suggest a move"), &TGameForm::mnuHintClick);
        // H works without the menu too.
        mnuHint->setShortcut(QKeySequence(Qt::Key_H));
        mnuHint->setShortcutContext(Qt::WindowShortcut);
        addAction(mnuHint);
    }
    mnuExit = entry(QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit this game"), &TGameForm::btnExitClick);
    AddCommandKeys();
}

void TGameForm::AddCommandKeys() {
    // The toolbar's commands by the keys desktop programs use for them,
    // shown in the popup menu where they have an entry; they work without
    // it.
    auto key = [this](QAction* action, const QKeySequence& keys) {
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    };
    key(mnuUndo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    key(mnuNewHand, QKeySequence(Qt::Key_F2));
    key(mnuExit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    auto command = [this, &key](const QKeySequence& keys, void (TGameForm::*click)()) {
        auto* action = new QAction(this);
        key(action, keys);
        connect(action, &QAction::triggered, this, click);
    };
    command(QKeySequence(Qt::CTRL | Qt::Key_I), &TGameForm::btnStatsClick);
    command(QKeySequence(Qt::CTRL | Qt::Key_Comma), &TGameForm::btnOptionsClick);
}

void TGameForm::mnuHintClick() {
    hint_->Ask(*game_ptr_, [this](const std::optional<TMoveAdvice>& advice) {
        if (!advice)
            QApplication::beep(); // nothing to suggest
        else
            HintChanged();
    });
}

std::vector<QWidget*> TGameForm::HintTargets(const TMoveAdvice& advice) {
    const TMove& move = advice.Move;
    switch (move.Kind) {
    case TMoveKind::PlaceCard: return {ViewOf(move.To)};
    case TMoveKind::Drag: return {ViewOf(move.From), ViewOf(move.To)};
    case TMoveKind::Slide: return {ViewOf(move.From)};
    case TMoveKind::PressDeck: return {DeckPileView};
    default: return {};
    }
}

void TGameForm::LayOutAll() {
    LayOutTable();
    hint_->Place();
    keys_->Place();
}

void TGameForm::FinishCreate(TGame* game) {
    game_ptr_ = game;
    if (DeckPileView != nullptr) {
        table_.SetLargeDeckStep(DeckPileView->XOffset());
        std::vector<TCardPile*> places;
        for (TCardPileView* view : Tableau)
            places.push_back(&view->Pile);
        game->BindPiles(places, &DeckPileView->Pile);
    }
    ShowScoringName();
    MarkReaderTargets();
    // The score panel, its toolbar and its text grow with fitted cards.
    table_.ScaleWithCards(*PanelScore);
    // The placement is fitted to the card size before the window is shown.
    table_.SetCardSizeSetting(StoredCardSize());
    LoadPlacement();
}

void TGameForm::LoadPlacement() {
    const TSize base = table_.BaseWindowSize();
    table_.UpdateSizeLimits();
    // Fitted to the screen's available area, then applied in the screen's
    // pixels with the normal bounds kept under a maximised state.
    ApplyWindowPlacement(this, LoadPlacementOnScreen(GameDisplayName().toStdString(),
                                                     base.Width, base.Height, this));
}

// ---- Showing, activation and closing ----

void TGameForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Coming back from the task bar is no new showing.
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
    FormActivate();
}

void TGameForm::FormShow() {
    ReadTableSettings();
    ApplyWindowColor(look_.BackgroundType != 0);
    SetPileBackgrounds();
    ownSystem_ = std::exchange(firstScoreSystem, std::nullopt);
    game_ptr_->ScoreSystem = ownSystem_.value_or(StoredScoreSystem());
    ShowScoringName();
    LoadGameStats(game_.Index);
    game_ptr_->DealHand(std::exchange(firstHand, NewRandomHand));
    LayOutTable();
}

void TGameForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TGameForm::FormActivate() {
    if (launcher_ != nullptr && launcher_->isVisible())
        launcher_->hide();
}

void TGameForm::reject() {
    close();
}

void TGameForm::keyPressEvent(QKeyEvent* event) {
    // F1 opens the game's own help topic, as the Help button does.
    if (event->key() == Qt::Key_F1) {
        btnHelpClick();
        return;
    }
    // Unlike a dialog, a game window stays open on Esc.
    QWidget::keyPressEvent(event);
}

void TGameForm::closeEvent(QCloseEvent* event) {
    if (!game_ptr_->CloseQuery()) {
        event->ignore();
        return;
    }
    hint_->Clear();
    keys_->Hide();
    FormClose();
    event->accept();
}

void TGameForm::FormClose() {
    const int errorsBefore = storeErrors_;
    const TWindowPlacement placement = WindowPlacementOf(this);
    // The hand in play is recorded first, then the placement is written.
    game_ptr_->Close();
    try {
        SaveWindowPlacement(GameDisplayName().toStdString(), placement);
    } catch (const std::exception& error) {
        // One refused write is told once: not again when the record failed too.
        if (storeErrors_ == errorsBefore)
            ReportStoreError(error);
    }
}

void TGameForm::ReportStoreError(const std::exception& error) {
    ++storeErrors_;
    GameHost().ReportError(this, StoreMessageText(error.what()));
}

// ---- Commands ----

void TGameForm::StartNewHand(int handNumber) {
    dealing_ = true;
    game_ptr_->StartNewHand(handNumber);
    dealing_ = false;
}

void TGameForm::mnuSelectHandClick() {
    const int chosen = GameHost().SelectHand(this, game_ptr_->HandNumber());
    if (chosen != -1)
        StartNewHand(chosen);
}

void TGameForm::mnuUndoClick() {
    game_ptr_->Undo();
}

void TGameForm::btnStatsClick() {
    GameHost().ShowStatistics(this);
}

void TGameForm::btnHelpClick() {
    GameHost().ShowHelp(this, HelpContext());
}

void TGameForm::btnOptionsClick() {
    const int savedSystem = StoredScoreSystem();
    const bool appearanceChanged = GameHost().ShowOptions(this);
    if (appearanceChanged)
        GameHost().RebuildWallpaper();
    ReadTableSettings();
    // The colour is taken whatever the background kind.
    ApplyWindowColor(false);
    // A system this window was opened with holds until another is saved.
    if (StoredScoreSystem() != savedSystem)
        ownSystem_.reset();
    game_ptr_->ScoreSystem = ownSystem_.value_or(StoredScoreSystem());
    ShowScoringName();
    game_ptr_->Rescore();
    if (appearanceChanged) {
        SetPileBackgrounds();
        update();
        LayOutAll();
        // The whole window is painted again, every view included, where it
        // stands: moving it would take a maximised window out of that state.
        RepaintWholeWindow(*this);
    }
}

void TGameForm::ShowScoringName() {
    if (lblScoreMode != nullptr)
        lblScoreMode->setText(
            LogicText("Hands", ScoreSystemName(game_ptr_ != nullptr ? game_ptr_->ScoreSystem : 2)));
}

// ---- Table background ----

void TGameForm::ReadTableSettings() {
    look_.BackgroundType =
        ReadIniInteger("Options", "BackgroundType", OptionDefaults::BackgroundType);
    look_.Color = ColorFromValue(ReadIniInteger("Options", "BGColor", OptionDefaults::BGColor));
    look_.Wallpaper = look_.BackgroundType != 0 ? GameHost().Wallpaper() : nullptr;
    table_.SetCardSizeSetting(StoredCardSize());
}

void TGameForm::ApplyWindowColor(bool wallpaper) {
    QPalette own = palette();
    own.setColor(QPalette::Window, wallpaper ? ButtonFaceColor() : look_.Color);
    setPalette(own);
}

void TGameForm::SetPileBackgrounds() {
    const bool wallpaper = look_.BackgroundType != 0;
    auto set = [&](TCardPileView* view) {
        if (view == nullptr)
            return;
        if (wallpaper) {
            view->BackgroundBitmap = look_.Wallpaper;
            view->SetBackgroundMode(FS_BITMAP);
        } else {
            view->SetBackgroundMode(FS_NORMAL);
        }
        view->update();
    };
    for (TCardPileView* view : Tableau)
        set(view);
    set(DeckPileView);
}

void TGameForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The colour shows wherever the window reaches past the wallpaper.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (look_.Wallpaper != nullptr)
        painter.drawPixmap(0, 0, *look_.Wallpaper);
}

// ---- Sizes ----

void TGameForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (game_ptr_ != nullptr)
        table_.LayOutForResize([this] { LayOutAll(); });
}

void TGameForm::LayOutGrid() {
    table_.LayOutGrid(*PanelScore, *DeckPileView, Tableau);
}

// ---- Drag and drop ----

void TGameForm::FormDragOver(QWidget* /*sender*/, TCardPileView* source, int /*x*/, int /*y*/,
                             TDragState /*state*/, bool& accept) {
    accept = false;
    source->DropTarget = nullptr;
}

void TGameForm::ApplyLeaveRule(TCardPileView* source, TDragState state, bool& accept) const {
    if (state != dsDragLeave)
        return;
    if (!TDragSession::StrictlyInside(frameGeometry(), TDragSession::CursorPos())) {
        source->DropTarget = nullptr;
        accept = false;
    }
}

void TGameForm::ShowDragImageOver(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        TDragSession::SetShowsDragImage(widget, true);
}

// ---- The game's requests ----

bool TGameForm::Confirm(const std::string& question) {
    return GameHost().Confirm(this, LogicText("Games", question));
}

void TGameForm::PlaySound(GameSound sound) {
    GameHost().PlaySound(sound);
}

void TGameForm::RecordResult(int score) {
    // A refused write must not end the program from inside an event handler:
    // it is told and the game goes on (a new hand is still dealt, the window
    // still closes).
    try {
        const TGame& game = *game_ptr_;
        RecordInStore({.Game = game_.Index,
                       .HandNumber = game.HandNumber(),
                       .ScoreSystem = game.ScoreSystem,
                       .Score = score,
                       .Moves = game.MoveCount,
                       // A hand that never ends by itself ends when it is left.
                       .Finished = !game.HandInProgress() || !game.HandEndsByItself(),
                       .Started = handDealt_,
                       .Ended = std::time(nullptr)});
    } catch (const std::exception& error) {
        ReportStoreError(error);
    }
}

void TGameForm::MakeDropMove(const TCardPileView* source) {
    const TCardPileView* target = source->DropTarget.data();
    if (target == nullptr)
        return;
    if (const std::optional<TMove> move = game_ptr_->DropMove(PileOf(source), PlaceOf(target)))
        game_ptr_->MakeMove(*move);
}

void TGameForm::Changed(const TChangeNotice& notice) {
    // Any change of the game ends a hint, and a search still running is
    // dropped.
    const bool hinted = hint_->Shown().has_value();
    hint_->Clear();
    if (notice.HandDealt) {
        handDealt_ = std::time(nullptr);
        setWindowTitle(
            tr("%1 [Hand Number %2]").arg(GameDisplayName()).arg(game_ptr_->HandNumber()));
    }
    for (int pile : notice.Piles)
        ShowPile(pile);
    if (notice.Scores)
        ShowScores();
    if (notice.UndoChanged) {
        btnUndo->setEnabled(notice.UndoAvailable);
        mnuUndo->setEnabled(notice.UndoAvailable);
    }
    for (GameSound sound : notice.Sounds)
        PlaySound(sound);
    if (hinted)
        HintChanged();
    if (mnuHint != nullptr)
        mnuHint->setEnabled(!game_ptr_->LegalMoves().empty());
    keys_->Place();
    UpdateSpokenNames();
    announcer_->Say(SpokenStep(notice));
}

void TGameForm::ShowPile(int pile) {
    TCardPileView* view = ViewOf(pile);
    if (view == nullptr)
        return;
    const TPlaceFlags& flags =
        pile == DeckPileNumber ? game_ptr_->DeckFlags() : game_ptr_->PlaceFlags(pile);
    view->setEnabled(flags.Enabled);
    view->SetIsBordered(flags.IsBordered);
    view->SetState(static_cast<_PileBitmap>(flags.State));
    // While a new hand is dealt the deck shrinks visibly, card by card.
    if (dealing_ && pile == DeckPileNumber && isVisible())
        view->repaint();
    else
        view->update();
}


void TGameForm::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->exec(event->globalPos());
}
