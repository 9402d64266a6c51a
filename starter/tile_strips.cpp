/*
 * Draws each world's tile strip from two text files. ReadInks gives each sign one colour per
 * world, ReadDrawings builds the tiles as rows of those signs, and DrawStrip looks up the colours
 * for one world. The drawings are shared by all the worlds, which differ only in their inks.
 */
#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <map>

#include "source_lines.h"
#include "starter.h"

namespace mabri::starter {
namespace {

constexpr int kSide = 16;

using Drawing = std::vector<std::string>;
using Inks = std::map<char, std::array<QRgb, kWorlds>>;

Inks ReadInks(const Path& file) {
    Inks inks;
    for (SourceLines lines(file); lines.Next();) {
        auto words = lines.Words();
        char sign = 0;
        QRgb color = 0;
        words >> sign >> std::hex;
        for (QRgb& in_world : inks[sign]) {
            // A line may name fewer colours than there are worlds, and the last one then serves
            // the rest: with two colours, the second also paints the third world.
            if (QRgb next = 0; words >> next) color = next;
            in_world = color;
        }
    }
    return inks;
}

Drawing Derive(const Drawing& from, const std::string& how) {
    // Works on a copy, because the loops still need source pixels that an edit in place would have
    // overwritten.
    Drawing drawing = from;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (how == "mirrored") drawing[y][x] = from[y][kSide - 1 - x];
            if (how == "flipped") drawing[y][x] = from[kSide - 1 - y][x];
            // A quarter turn clockwise: the top left pixel comes from row 15, column 0, the bottom
            // left one.
            if (how == "turned") drawing[y][x] = from[kSide - 1 - x][y];
        }
    }
    return drawing;
}

std::vector<Drawing> ReadDrawings(const Path& file, const Inks& inks) {
    std::vector<Drawing> drawings;
    SourceLines lines(file);
    while (lines.Next()) {
        // The closing space keeps "tile 1 " from matching tile 12.
        const std::string heading = "tile " + std::to_string(drawings.size()) + " ";
        lines.Require(lines.Line().starts_with(heading) && lines.Next(), "expected " + heading);
        std::string how;
        std::size_t source = 0;
        // Two words, such as "mirrored 3", derive the tile from an earlier one. A row of a picture
        // has no number after it, so the read fails and the line starts a drawing.
        if (lines.Words() >> how >> source) {
            lines.Require(source < drawings.size(), "not an earlier tile");
            drawings.push_back(Derive(drawings[source], how));
        } else {
            drawings.push_back(lines.Rows(kSide, kSide));
        }
        // Checked here, so that the lookup in DrawStrip finds each sign.
        for (const std::string& row : drawings.back()) {
            lines.Require(std::ranges::all_of(row, [&](char sign) { return inks.contains(sign); }),
                          "the tile uses an unknown ink");
        }
    }
    lines.Require(drawings.size() == kTileKinds, "expected 64 tiles");
    return drawings;
}

QImage DrawStrip(const std::vector<Drawing>& drawings, const Inks& inks, GameWorld world) {
    constexpr int kHalf = kTileKinds * kSide;
    QImage strip(2 * kHalf, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kHalf; ++x) {
            // Column 35, for example, is column 3 of tile 2.
            const QRgb color = inks.at(drawings[x / kSide][y][x % kSide])[world];
            strip.setPixel(x, y, color);
            // The second half repeats all the tiles in inverted colours, 1024 pixels further
            // right.
            strip.setPixel(kHalf + x, y, ~color);
        }
    }
    // Twice the size, so that the map, which halves it again, loses no pixel.
    // With a colour table, the file is a third of the size and quicker to read.
    return strip.scaled(2 * strip.size()).convertToFormat(QImage::Format_Indexed8);
}

}  // namespace

std::array<Bytes, kWorlds> MakeTileStrips(const Path& sources) {
    const Inks inks = ReadInks(sources / "inks.txt");
    const std::vector<Drawing> drawings = ReadDrawings(sources / "tiles.txt", inks);
    std::array<Bytes, kWorlds> strips;
    for (GameWorld world = 0; world < kWorlds; ++world) {
        QBuffer file;
        if (!DrawStrip(drawings, inks, world).save(&file, "bmp")) throw Failure("no BMP writer");
        strips[world].assign(file.data().begin(), file.data().end());
    }
    return strips;
}

}  // namespace mabri::starter
