#include "editor/tile_store.h"

#include <QBuffer>
#include <QImageReader>
#include <QtMath>
#include <algorithm>

#include "platform/files.h"

namespace mabri {
namespace {

/// A BMP picture of tiles side by side: the 64 kinds, then their inverse-video forms.
using TileStrip = QImage;

constexpr int kTileSide = 32;
constexpr int kTilesInStrip = 2 * kTileKinds;

// Far beyond any real strip, yet read in a moment.
constexpr qint64 kMostPixels = qint64{4096} * 2048;
constexpr std::size_t kMostBytes = 5 * kMostPixels;

TileStrip ReadTileStrip(const Path& file) {
    // Qt takes a cut file for a whole one and leaves the missing rows uninitialised. It gives
    // itself away by reading the byte that is put after the end.
    Bytes bytes = ReadAtMost(file, kMostBytes);
    bytes.push_back(0);
    auto data = QByteArray::fromRawData(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    if (!size.isValid()) throw Failure(file, "not a BMP picture");
    if (qint64{size.width()} * size.height() > kMostPixels) throw Failure(file, "far too large");
    if (size.width() < kTileSide || size.height() < kTileSide) {
        throw Failure(file, "too small to hold a tile");
    }
    TileStrip strip = reader.read();
    if (strip.isNull() || buffer.atEnd()) throw Failure(file, "damaged or cut short");
    return strip;
}

}  // namespace

void TileStore::LoadStrip(const Path& file, GameWorld world, qreal pixel_ratio) {
    const TileStrip strip = ReadTileStrip(file);
    const int cell_side = qCeil(pixel_ratio * kTileSide / 2);
    TileSet& tiles = worlds_[world] = {};
    for (int index = 0; index < std::min(strip.width() / kTileSide, kTilesInStrip); ++index) {
        const QImage tile = strip.copy(index * kTileSide, 0, kTileSide, kTileSide)
                                .convertToFormat(QImage::Format_RGB32);
        const int code = index < kTileKinds ? index : index - kTileKinds + kInverse;
        tiles[code] = {QPixmap::fromImage(tile),
                       QPixmap::fromImage(tile.scaled(cell_side, cell_side))};
    }
}

}  // namespace mabri
