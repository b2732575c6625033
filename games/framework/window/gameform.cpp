// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/framework/window/gameform.h"

#include "cards/views/cardimages.h"
#include "games/context.h"
#include "games/framework/holdhand.h"
#include "games/framework/window/gamecommands.h"
#include "store/history/recordinstore.h"
#include "games/framework/window/gamehint.h"
#include "games/framework/window/gamehost.h"
#include "games/framework/window/scoresheet.h"
#include "games/framework/window/tableinput.h"
#include "games/framework/window/tablespeech.h"
#include "hands/scoring.h"
#include "store/gamedata.h"
#include "ui/keycursor.h"
#include "ui/logictexts.h"
#include "ui/windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <ctime>
#include <utility>

int TGameForm::firstHand = NewRandomHand;
std::optional<int> TGameForm::firstScoreSystem;

namespace {
int StoredCardSize() {
    return ReadIniInteger("Options", "CardSize", OptionDefaults::CardSize);
}
} // namespace

TGameForm::TGameForm(const TGameTraits& game, QWidget* launcher)
    : QDialog(nullptr), game_(game), launcher_(launcher), panelScore_(new QFrame(this)),
      table_(*this, game),
      hint_(new TGameHint(this, game,
                          [this](const TMoveAdvice& advice) { return MarksOf(advice); })),
      input_(new TTableInput(this, *this)),
      speech_(new TTableSpeech(this, [this](QWidget* target) { return SpokenName(target); })) {
    // Closing a game window never ends the program: the launcher comes back.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(GameDisplayName());
    setSizeGripEnabled(false);
    // The table is painted here, colour or wallpaper, every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(692, 558);
    TCardImages::SetBackIndex(1);
    SetUndoBeepHook([] { QApplication::beep(); });

    auto* toolbar = new QFrame(panelScore_);
    for (QFrame* panel : {panelScore_, toolbar}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        PaintAsPanel(panel, ButtonFaceColor());
    }
    TGameCommands::THandlers handlers{
        .NewHand = [this] { btnNewHandClick(); },
        .RedealHand = [this] { mnuRedealHandClick(); },
        .SelectHand = [this] { mnuSelectHandClick(); },
        .Undo = [this] { mnuUndoClick(); },
        .Statistics = [this] { btnStatsClick(); },
        .Options = [this] { btnOptionsClick(); },
        .Exit = [this] { btnExitClick(); },
        .Help = [this] { btnHelpClick(); },
        .Hint = {}};
    if (hint_->Available())
        handlers.Hint = [this] { mnuHintClick(); };
    commands_ = new TGameCommands(this, toolbar, std::move(handlers));
    connect(input_, &TTableInput::DealRequested, this, &TGameForm::btnNewHandClick);
    connect(input_, &TTableInput::MovingAt, speech_, &TTableSpeech::NoteMoveAt);
    // A lift ends a hint as a step of the game does.
    connect(input_, &TTableInput::Lifting, this, &TGameForm::ClearHint);
}

TGameForm::~TGameForm() = default;

const TKeyCursor& TGameForm::Keys() const {
    return input_->Keys();
}

QString TGameForm::LastAnnouncement() const {
    return speech_->LastAnnouncement();
}

void TGameForm::SetViews(std::vector<TCardPileView*> places, TCardPileView* deck) {
    tableau_ = std::move(places);
    deck_ = deck;
    for (TCardPileView* view : tableau_)
        input_->Take(view);
    if (deck_ != nullptr)
        input_->Take(deck_);
}

void TGameForm::ClearHint() {
    const bool hinted = hint_->Shown().has_value();
    hint_->Clear();
    if (hinted)
        HintChanged();
}

void TGameForm::mnuHintClick() {
    hint_->Ask(*game_ptr_, [this](const std::optional<TMoveAdvice>& advice) {
        if (!advice)
            QApplication::beep(); // nothing to suggest
        else
            HintChanged();
    });
}

std::vector<QWidget*> TGameForm::MarksOf(const TMoveAdvice& advice) const {
    return TargetsOf(advice.Move);
}

void TGameForm::LayOutAll() {
    LayOutTable();
    hint_->Place();
    input_->Keys().Place();
}

void TGameForm::FinishCreate(TGame* game) {
    game_ptr_ = game;
    input_->SetGame(game);
    if (deck_ != nullptr) {
        table_.SetLargeDeckStep(deck_->XOffset());
        std::vector<TCardPile*> places;
        for (TCardPileView* view : tableau_)
            places.push_back(&view->Pile);
        game->BindPiles(places, &deck_->Pile);
    }
    ShowScoringName();
    input_->MarkReaderTargets();
    // The score panel, its toolbar and its text grow with fitted cards.
    table_.ScaleWithCards(*panelScore_);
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
    look_.ApplyColor(*this, look_.Wallpaper());
    look_.SetPileBackgrounds(ViewsWithDeck());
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
    input_->Keys().Hide();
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

// ---- The table ----

void TGameForm::ReadTableSettings() {
    look_.Read();
    table_.SetCardSizeSetting(StoredCardSize());
}

std::vector<TCardPileView*> TGameForm::ViewsWithDeck() const {
    std::vector<TCardPileView*> views = tableau_;
    views.push_back(deck_);
    return views;
}

void TGameForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    look_.Paint(painter, event->rect(), palette().color(QPalette::Window));
}

void TGameForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (game_ptr_ != nullptr)
        table_.LayOutForResize([this] { LayOutAll(); });
}

void TGameForm::LayOutGrid() {
    table_.LayOutGrid(*panelScore_, *deck_, tableau_);
}

void TGameForm::ShowDragImageOver(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        TDragSession::SetShowsDragImage(widget, true);
}

void TGameForm::contextMenuEvent(QContextMenuEvent* event) {
    commands_->PopupMenu1()->exec(event->globalPos());
}

// ---- The game's requests ----

bool TGameForm::Confirm(const std::string& question) {
    return GameHost().Confirm(this, LogicText("Games", question));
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

void TGameForm::Changed(const TChangeNotice& notice) {
    // Any change of the game ends a hint, and a search still running is
    // dropped.
    ClearHint();
    if (notice.HandDealt) {
        handDealt_ = std::time(nullptr);
        setWindowTitle(
            tr("%1 [Hand Number %2]").arg(GameDisplayName()).arg(game_ptr_->HandNumber()));
    }
    for (int pile : notice.Piles)
        ShowPile(pile);
    if (notice.Scores)
        ShowScores();
    if (notice.UndoChanged)
        commands_->SetUndoEnabled(notice.UndoAvailable);
    for (GameSound sound : notice.Sounds)
        GameHost().PlaySound(sound);
    if (QAction* hint = commands_->mnuHint())
        hint->setEnabled(!game_ptr_->LegalMoves().empty());
    input_->Keys().Place();
    speech_->Rename(ActionTargets());
    speech_->Tell(notice, *game_ptr_, tableau_.size() > HandPositions,
                  [this](int place) { return SpokenName(ViewOf(place)); });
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
