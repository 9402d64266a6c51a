/*
 * Carries the title lines between the document and their file, in which they follow each other
 * without separators. `lines_` refers to the document's own lines, and `unedited_` is the copy
 * they are compared with.
 */
#include "level/title_lines_file.h"

#include <algorithm>

namespace mabri {

Bytes JoinTitleLines(const TitleLines& lines) {
    Bytes bytes;
    for (const WindowText& line : lines) bytes.insert(bytes.end(), line.begin(), line.end());
    return bytes;
}

void TitleLinesFile::ReadTitleLinesFile() {
    const Path file = folder_.TitleLinesFile();
    if (!Exists(file)) return;
    // If the read throws, this stays set; `Adopt` clears it.
    spared_ = true;  // Until the read has succeeded.
    Adopt(ReadAtMost(file, kTitleLinesSize));
}

void TitleLinesFile::WriteTitleLinesFile() {
    if (spared_ && !IsEdited()) return;
    const Path file = folder_.TitleLinesFile();
    const Bytes bytes = JoinTitleLines(lines_);
    if (bytes.size() != kTitleLinesSize) throw Failure(file, "the lines have the wrong length");
    WriteWholeFile(file, bytes);
    unedited_ = lines_;
    spared_ = false;
}

void TitleLinesFile::Adopt(ByteView bytes) {
    for (WindowText& line : lines_) {
        line.assign(kTitleLineWidth, ' ');
        // A remainder shorter than a line is never consumed, so the later lines fail this test too
        // and stay blank.
        if (bytes.size() < kTitleLineWidth) continue;
        std::ranges::copy(bytes.first(kTitleLineWidth), line.begin());
        bytes = bytes.subspan(kTitleLineWidth);
    }
    unedited_ = lines_;
    spared_ = false;
}

}  // namespace mabri
