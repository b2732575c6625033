// SPDX-License-Identifier: GPL-3.0-or-later
// Cards fitted to the window: the time to draw the set for the card size of
// a maximised 1920 x 1080 Poker Squares window, at pixel ratios 1 and 2 --
// the whole set (53 faces, 3 backs, 3 marks) and the pictures a grid game
// shows first (25 faces and the deck's back) -- and the memory the set takes.
// Run headless: QT_QPA_PLATFORM=offscreen build/bench/fitcards_bench
#include "shell/catalogue.h"
#include "cards/views/artsetdraw.h"
#include "resources/cardart/cardart.h"
#include "cards/views/cardimages.h"
#include "store/gamedata.h"
#include "games/pokersquares/window/pokersquaresform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

QSize fittedCard;

// The card size Poker Squares fits into a maximised 1920 x 1080 window
// (a 30-pixel title bar above the client area).
QSize MaximisedCard() {
    QTemporaryDir store;
    RegisterGamesWithStore();
    InitGameData((store.path() + "/Tressalo.INI").toStdString());
    TCardImages::Install();
    WriteIniInteger("Options", "CardSize", 2);
    WriteIniInteger("Poker Squares", "Width", 1920);
    WriteIniInteger("Poker Squares", "Height", 1080 - 30);
    TPokerSquaresForm form(CatalogueRowOf<TPokerSquaresForm>().Traits);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.resize(1920, 1080 - 30);
    QCoreApplication::processEvents();
    const QSize card = TCardImages::CardPixelSize();
    form.hide();
    TCardImages::FreeCardBitmaps();
    return card;
}

void FullSet(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    for (auto _ : state) {
        TCardImages::TImageSet set = TCardImages::DrawImageSet(fittedCard, ratio);
        benchmark::DoNotOptimize(set.Cards.get());
    }
    state.SetLabel(
        QStringLiteral("%1 x %2").arg(fittedCard.width()).arg(fittedCard.height()).toStdString());
}

// What a grid game shows on its first frame: 25 faces and one back.
void VisibleSet(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    std::vector<int> resources;
    for (int i = 0; i < 25; ++i)
        resources.push_back(cardart::FirstResource + i * 2);
    resources.push_back(cardart::FirstBackResource);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawArtPictures(resources, fittedCard, ratio));
}

// One picture on one thread, the unit the set is shared out in.
void OneCourt(benchmark::State& state) {
    const double ratio = static_cast<double>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cardart::RenderArtMasked(cardart::FirstResource + 12, fittedCard, ratio));
}

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

qint64 Bytes(const TImageList& list) {
    qint64 total = 0;
    for (int i = 0; i < list.Count(); ++i)
        total += list.Image(i).toImage().sizeInBytes();
    return total;
}

void ReportMemory() {
    for (const double ratio : {1.0, 2.0}) {
        TCardImages::FreeCardBitmaps();
        const long before = ResidentKiB();
        TCardImages::SetFittedCardSize(fittedCard, ratio);
        const long after = ResidentKiB();
        const qint64 set = Bytes(*TCardImages::CardImages) + Bytes(*TCardImages::BackImages) +
                           Bytes(*TCardImages::PileImages);
        std::printf("fitted set %d x %d at ratio %.0f: pictures %lld KiB, resident %ld KiB "
                    "(%+ld KiB with the set)\n",
                    fittedCard.width(), fittedCard.height(), ratio,
                    static_cast<long long>(set / 1024), after, after - before);
    }
    TCardImages::FreeCardBitmaps();
}

} // namespace

BENCHMARK(FullSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VisibleSet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OneCourt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    fittedCard = MaximisedCard();
    ReportMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
