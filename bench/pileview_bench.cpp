// SPDX-License-Identifier: GPL-3.0-or-later
// Paint time of a pile view: a 25-card fan (the Poker Squares deck) on a
// colour and on wallpaper.  Prints the median of many timed paints.
#include "cards/views/cardimages.h"
#include "cards/views/cardpileview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The result is the median of 2000 samples, each the mean of 5 paints.
constexpr int Samples = 2000;
constexpr int PaintsPerSample = 5;

// Paints 50 times untimed, then times 2000 samples and returns their median in microseconds per
// paint.
double MedianMicroseconds(const std::function<void()>& paint) {
    for (int i = 0; i < 50; ++i) // warm the caches and the image lists
        paint();
    std::vector<double> samples;
    samples.reserve(Samples);
    QElapsedTimer timer;
    for (int s = 0; s < Samples; ++s) {
        timer.start();
        for (int i = 0; i < PaintsPerSample; ++i)
            paint();
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0 / PaintsPerSample);
    }
    // nth_element puts the value a full sort would place at index 1000 there; with an even count
    // this is the upper of the two middle values.
    std::nth_element(samples.begin(), samples.begin() + Samples / 2, samples.end());
    return samples[Samples / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform is named, and this has to happen before the
    // QApplication is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TCardImages::SetCardSize(FS_LARGE);

    // The vector owns the cards and the pile holds raw pointers; it is declared before the view,
    // so it is destroyed after the view.
    std::vector<std::unique_ptr<TCard>> cards;
    QWidget table;
    table.resize(800, 600);
    TCardPileView view(&table);
    view.setGeometry(400, 8, 264, 100);
    view.SetXOffset(8.0f);
    view.SetIsBordered(true);
    for (int i = 0; i < 25; ++i) {
        // Card numbers 0, 2, ..., 48; only the last card (i == 24) is face up, so the fan shows 24
        // backs and one face.
        cards.push_back(std::make_unique<TCard>(i * 2));
        cards.back()->FaceUp = i == 24;
        view.Pile.AddCard(cards.back().get());
    }
    // The image matches the view's size, and render draws the whole view into it.
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] { view.render(&target); };

    std::printf("25-card fan, colour:     %8.1f us per paint (median of %d)\n",
                MedianMicroseconds(paint), Samples);

    // A checkerboard of 40-pixel squares in two browns, alternating with the parity of (x + y) /
    // 40.
    QPixmap wallpaper(1920, 1080);
    {
        QPainter p(&wallpaper);
        for (int y = 0; y < 1080; y += 40)
            for (int x = 0; x < 1920; x += 40)
                p.fillRect(x, y, 40, 40,
                           ((x + y) / 40) % 2 ? QColor(90, 60, 30) : QColor(120, 80, 40));
    }
    // The view keeps a pointer to the pixmap, which stays alive until main returns.
    view.BackgroundBitmap = &wallpaper;
    view.SetBackgroundMode(FS_BITMAP);
    std::printf("25-card fan, wallpaper:  %8.1f us per paint (median of %d)\n",
                MedianMicroseconds(paint), Samples);

    // The third measurement turns every card face up.
    for (TCard* card : view.Pile.Cards)
        card->FaceUp = true;
    std::printf("25-card fan, all faces:  %8.1f us per paint (median of %d)\n",
                MedianMicroseconds(paint), Samples);
    // The pile is emptied before its cards are freed.
    view.Pile.Empty(false);
    return 0;
}
