// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/views/cardimages.h"

#include "cards/views/artsetdraw.h"
#include "resources/cardart/cardart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

// Holds one program-wide card image set for the current size: the built-in small or large pictures
// loaded by name, or a set fitted to the window drawn from the card art. TImageList stores
// equal-sized pixmaps and draws them at their own size or scaled. The loaders, EnsureImages and
// LoadPileBitmaps do nothing while a set is loaded, so every change of size calls FreeCardBitmaps
// first. drawnSize and drawnRatio record which fitted set is loaded, and FittedSetPending compares
// them with the wanted size and ratio.
_CardSize TCardImages::CurrentCardSize = FS_LARGE;
int TCardImages::BackIndex = 0;
std::unique_ptr<TImageList> TCardImages::CardImages;
std::unique_ptr<TImageList> TCardImages::BackImages;
std::unique_ptr<TImageList> TCardImages::PileImages;
bool TCardImages::BitmapsLoaded = false;
double TCardImages::PixelRatioSetting = 0;
QSize TCardImages::FittedCardSize(72, 100);
double TCardImages::FittedPixelRatio = 1.0;
int TCardImages::FittedSetsDrawn = 0;

// The generated card set lives in a static library; registering it here also
// makes sure the linker keeps it.
static void RegisterCardArt() {
    // The static local runs the resource registration once, on the first call.
    static const bool registered = [] {
        Q_INIT_RESOURCE(cardart);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr int FaceCount = 53; // 52 cards and the joker
constexpr int BackCount = 3;
constexpr int FirstFace = 100;
constexpr int FirstBack = 153;
constexpr int FirstMark = 156;
constexpr int LastResource = 158;

// The built-in large pictures for views that keep them while the cards are
// fitted to a window.
std::unique_ptr<TImageList> BuiltInFaces, BuiltInBacks;

} // namespace

TImageList::TImageList(int width, int height) : size_(width, height) {}

// The picture is brought to the list size times its own ratio, so 72 x 100 at 1.25 becomes 90 x
// 125 pixels. Any pixel whose colour matches the key, whatever its alpha, becomes fully
// transparent.
void TImageList::AddMasked(const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    QImage masked = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize pixels(qMax(1, qRound(size_.width() * ratio)),
                       qMax(1, qRound(size_.height() * ratio)));
    if (masked.size() != pixels) // nearest pixels, so the key colour stays exact
        masked = masked.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000u) == FuchsiaKey)
                line[x] = 0;
    }
    masked.setDevicePixelRatio(ratio);
    images_.push_back(QPixmap::fromImage(masked));
}

// Adds the picture with no scaling or keying; DrawArtPictures gives pictures whose corners are
// already transparent.
void TImageList::AddReady(QImage&& image) {
    images_.push_back(QPixmap::fromImage(std::move(image)));
}

// at() throws std::out_of_range for an index outside the list.
const QPixmap& TImageList::Image(int index) const {
    return images_.at(static_cast<std::size_t>(index));
}

void TImageList::Draw(QPainter& canvas, QPoint at, int index) const {
    const QPixmap& image = Image(index);
    // On a device of another resolution the picture has to be resampled;
    // smoothly, or thin lines would break up.
    const QPaintDevice* device = canvas.device();
    // The hint is switched on only when needed and switched off again only if it was set here, so
    // the painter's own setting survives.
    const bool resampled = device && device->devicePixelRatio() != image.devicePixelRatio();
    const bool smooth = canvas.testRenderHint(QPainter::SmoothPixmapTransform);
    if (resampled && !smooth)
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    canvas.drawPixmap(at, image); // logical size: pixels / device pixel ratio
    if (resampled && !smooth)
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void TImageList::DrawSized(QPainter& canvas, const QRect& target, int index) const {
    const bool smooth = canvas.testRenderHint(QPainter::SmoothPixmapTransform);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    canvas.drawPixmap(target, Image(index));
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// Small and large are fixed sizes; fitted returns whatever SetFittedCardSize last stored.
QSize TCardImages::CardPixelSize(_CardSize size) {
    if (size == FS_FITTED)
        return FittedCardSize;
    return size == FS_SMALL ? QSize(45, 63) : QSize(72, 100);
}

QSize TCardImages::CardPixelSize() {
    return CardPixelSize(CurrentCardSize);
}

// A positive setting wins; otherwise the application's ratio, or 1.0 when there is no application
// object.
double TCardImages::ArtPixelRatio() {
    if (PixelRatioSetting > 0)
        return PixelRatioSetting;
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

namespace {

// The size and pixel ratio the loaded fitted set was drawn at (empty while
// the loaded set is a built-in one).
QSize drawnSize;
double drawnRatio = 0.0;

// Moves pictures first to first + count - 1 into a new list, leaving those vector entries
// moved-from.
std::unique_ptr<TImageList> ListOf(QSize size, std::vector<QImage>& pictures, std::size_t first,
                                   std::size_t count) {
    auto list = std::make_unique<TImageList>(size.width(), size.height());
    for (std::size_t i = first; i < first + count; ++i)
        list->AddReady(std::move(pictures[i]));
    return list;
}

// Returns early while any set is loaded, even a built-in one, which is why DrawFittedSet frees
// first. Each set drawn here is counted and its size and ratio recorded.
void LoadFittedSet() {
    if (TCardImages::BitmapsLoaded)
        return;
    TCardImages::TImageSet set =
        TCardImages::DrawImageSet(TCardImages::FittedCardSize, TCardImages::FittedPixelRatio);
    TCardImages::CardImages = std::move(set.Cards);
    TCardImages::BackImages = std::move(set.Backs);
    TCardImages::PileImages = std::move(set.Piles);
    TCardImages::BitmapsLoaded = true;
    ++TCardImages::FittedSetsDrawn;
    drawnSize = TCardImages::FittedCardSize;
    drawnRatio = TCardImages::FittedPixelRatio;
}

void EnsureImages() {
    if (TCardImages::CurrentCardSize == FS_SMALL)
        TCardImages::LoadSmallCardBitmaps();
    else if (TCardImages::CurrentCardSize == FS_FITTED)
        LoadFittedSet();
    else
        TCardImages::LoadCardBitmaps();
}

const char* NameFormat(_CardSize size) {
    return size == FS_SMALL ? "sFSCARD%d" : "FSCARD%d";
}

// For example, FS_SMALL, 153 and 3 load sFSCARD153 to sFSCARD155 keyed at 45 x 63, at the current
// art ratio.
std::unique_ptr<TImageList> LoadList(_CardSize size, int first, int count) {
    const QSize pixels = TCardImages::CardPixelSize(size);
    const double ratio = TCardImages::ArtPixelRatio();
    auto list = std::make_unique<TImageList>(pixels.width(), pixels.height());
    for (int i = 0; i < count; ++i)
        list->AddMasked(
            TCardImages::LoadResourceImage(QString::asprintf(NameFormat(size), first + i), ratio));
    return list;
}

// Faces and backs are loaded as a pair; while a set is loaded, asking for
// either size does nothing (sizes change through SetCardSize).
void LoadSet(_CardSize size) {
    // Only faces and backs are loaded here; the marks come from LoadPileBitmaps.
    if (TCardImages::BitmapsLoaded)
        return;
    TCardImages::CardImages = LoadList(size, FirstFace, FaceCount);
    TCardImages::BackImages = LoadList(size, FirstBack, BackCount);
    TCardImages::BitmapsLoaded = true;
}

} // namespace

void TCardImages::Install() {
    TCard::SetEnsureImagesHook(&EnsureImages);
}

void TCardImages::LoadCardBitmaps() {
    LoadSet(FS_LARGE);
}

void TCardImages::LoadSmallCardBitmaps() {
    LoadSet(FS_SMALL);
}

// The built-in lists kept for DrawBuiltInCardOnCanvas go too, and clearing the drawn size and
// ratio makes any fitted size pending again.
void TCardImages::FreeCardBitmaps() {
    BuiltInFaces.reset();
    BuiltInBacks.reset();
    CardImages.reset();
    BackImages.reset();
    PileImages.reset();
    BitmapsLoaded = false;
    drawnSize = QSize();
    drawnRatio = 0.0;
}

void TCardImages::SetCardSize(int size) {
    // 0 means small and any other value means large; FS_FITTED is never chosen here, so leaving
    // fitted mode always reloads.
    const _CardSize wanted = size == 0 ? FS_SMALL : FS_LARGE;
    if (wanted == CurrentCardSize)
        return;
    FreeCardBitmaps();
    CurrentCardSize = wanted;
    EnsureImages();
    LoadPileBitmaps();
}

bool TCardImages::SetFittedCardSize(QSize size, double pixelRatio, bool drawNow) {
    // The size is at least small: 40 x 80 becomes 45 x 80. A ratio of zero or below counts as 1.
    size = size.expandedTo(CardPixelSize(FS_SMALL));
    const double ratio = pixelRatio > 0.0 ? pixelRatio : 1.0;
    const bool builtInRatio = ratio == ArtPixelRatio();
    // A built-in size at the art ratio uses the ready pictures instead of drawing a set.
    if (builtInRatio && (size == CardPixelSize(FS_SMALL) || size == CardPixelSize(FS_LARGE))) {
        SetCardSize(size == CardPixelSize(FS_SMALL) ? FS_SMALL : FS_LARGE);
        return false;
    }
    // Whatever set is loaded stays, shown at the new size, until the set for
    // it is drawn.
    const bool wasLoaded = BitmapsLoaded;
    CurrentCardSize = FS_FITTED;
    FittedCardSize = size;
    FittedPixelRatio = ratio;
    if (!FittedSetPending())
        return false;
    // With nothing loaded there would be nothing to show until later, so the set is drawn at once.
    if (drawNow || !wasLoaded) {
        DrawFittedSet();
        return false;
    }
    return true;
}

bool TCardImages::FittedSetPending() {
    return CurrentCardSize == FS_FITTED &&
           (drawnSize != FittedCardSize || drawnRatio != FittedPixelRatio);
}

void TCardImages::DrawFittedSet() {
    if (!FittedSetPending())
        return;
    // One fitted set at a time: the old one goes before the new is drawn.
    FreeCardBitmaps();
    LoadFittedSet();
}

// Resources 100 to 158, in order, give 59 pictures: indexes 0 to 52 are faces, 53 to 55 backs, and
// 56 to 58 the three marks.
TCardImages::TImageSet TCardImages::DrawImageSet(QSize size, double pixelRatio) {
    std::vector<int> resources;
    for (int r = FirstFace; r <= LastResource; ++r)
        resources.push_back(r);
    std::vector<QImage> pictures = DrawArtPictures(resources, size, pixelRatio);
    TImageSet set;
    set.Cards = ListOf(size, pictures, 0, FaceCount);
    set.Backs = ListOf(size, pictures, FaceCount, BackCount);
    set.Piles = ListOf(size, pictures, FaceCount + BackCount, LastResource - FirstMark + 1);
    return set;
}

void TCardImages::SetBackIndex(int index) {
    // For example, 5 becomes 2 and -1 becomes 0.
    BackIndex = std::clamp(index, 0, BackCount - 1);
}

void TCardImages::LoadPileBitmaps() {
    // After FreeCardBitmaps the marks are null and are loaded again here.
    if (PileImages)
        return;
    if (CurrentCardSize == FS_FITTED) {
        EnsureImages(); // the marks come with the fitted set
        return;
    }
    PileImages = LoadList(CurrentCardSize, FirstMark, LastResource - FirstMark + 1);
}

namespace {

// Draws picture index of a list as a card of the current size: at its own
// size, or, while a window waits for the set of its new size, brought to it.
void DrawAsCard(const TImageList& list, QPainter& canvas, QPoint point, int index) {
    const QSize card = TCardImages::CardPixelSize();
    // While a deferred fitted set is pending, the loaded pictures have the old size, so they are
    // scaled to the current card size.
    if (card == QSize(list.Width(), list.Height()))
        list.Draw(canvas, point, index);
    else
        list.DrawSized(canvas, QRect(point, card), index);
}

} // namespace

void TCardImages::DrawPileMark(QPainter& canvas, int index) {
    LoadPileBitmaps();
    DrawAsCard(*PileImages, canvas, {0, 0}, index);
}

void TCardImages::DrawCardOnCanvas(const TCard& card, QPoint point, QPainter& canvas) {
    EnsureImages();
    if (card.FaceUp) {
        // A face number outside the list draws nothing, and the back index is clamped again
        // because BackIndex is a public field.
        if (card.Number >= 0 && card.Number < CardImages->Count())
            DrawAsCard(*CardImages, canvas, point, card.Number);
    } else {
        DrawAsCard(*BackImages, canvas, point, std::clamp(BackIndex, 0, BackCount - 1));
    }
}

QSize TCardImages::BuiltInCardPixelSize() {
    return CurrentCardSize == FS_FITTED ? CardPixelSize(FS_LARGE) : CardPixelSize();
}

void TCardImages::DrawBuiltInCardOnCanvas(const TCard& card, QPoint point, QPainter& canvas) {
    if (CurrentCardSize != FS_FITTED)
        return DrawCardOnCanvas(card, point, canvas);
    // FreeCardBitmaps also drops these lists, so they are loaded again on their next use.
    if (!BuiltInFaces) {
        BuiltInFaces = LoadList(FS_LARGE, FirstFace, FaceCount);
        BuiltInBacks = LoadList(FS_LARGE, FirstBack, BackCount);
    }
    if (card.FaceUp) {
        if (card.Number >= 0 && card.Number < BuiltInFaces->Count())
            BuiltInFaces->Draw(canvas, point, card.Number);
    } else {
        BuiltInBacks->Draw(canvas, point, std::clamp(BackIndex, 0, BackCount - 1));
    }
}

void TCardImages::GetCardBitmap(const TCard& card, QPixmap& bitmap) {
    EnsureImages();
    // A number outside the faces gives a null pixmap.
    if (card.Number >= 0 && card.Number < CardImages->Count())
        bitmap = CardImages->Image(card.Number);
    else
        bitmap = QPixmap();
}

QImage TCardImages::LoadResourceImage(const QString& name, double devicePixelRatio) {
    static const QRegularExpression pattern(QStringLiteral("^(S?)FSCARD(\\d{3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    // The regular expression allows only three digits, and the range check then rejects any
    // outside 100 to 158.
    const int number = match.captured(2).toInt();
    if (number < FirstFace || number > LastResource)
        return {};
    const bool small = !match.captured(1).isEmpty();
    // Any positive ratio other than 1 and 2 is drawn from the art now; for example, sFSCARD101 at
    // 1.5 gives RenderArt(101, true, 1.5).
    if (devicePixelRatio != 1.0 && devicePixelRatio != 2.0 && devicePixelRatio > 0.0)
        return cardart::RenderArt(number, small, devicePixelRatio);
    RegisterCardArt();
    const int ratio = devicePixelRatio == 2.0 ? 2 : 1;
    QImage image(QStringLiteral(":/cards/%1%2%3.png")
                     .arg(small ? "SFSCARD" : "FSCARD")
                     .arg(number)
                     .arg(ratio == 2 ? "@2x" : ""));
    image.setDevicePixelRatio(ratio);
    return image;
}
