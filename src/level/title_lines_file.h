#pragma once

#include "level/document.h"
#include "level/program_folder.h"

namespace mabri {

inline constexpr std::size_t kTitleLinesSize = kTitleLineCount * kTitleLineWidth;

/// The lines as their file and an archive hold them: window text, one line after the other.
Bytes JoinTitleLines(const TitleLines& lines);

/// The file that holds the document's title lines between edits.
class TitleLinesFile {
public:
    TitleLinesFile(const ProgramFolder& folder, Document& document)
        : folder_(folder), lines_(document.title_lines), unedited_(lines_) {}

    /// A missing file leaves the lines as they are.
    void ReadTitleLinesFile();

    /// Spares a file that could not be read, unless the designer has edited the lines since.
    void WriteTitleLinesFile();

    /// Takes the lines from the bytes that the file now holds. A line not held whole is blank.
    void Adopt(ByteView bytes);

    /// Whether the designer has changed the lines since they were last read or written.
    bool IsEdited() const { return lines_ != unedited_; }

private:
    const ProgramFolder& folder_;
    TitleLines& lines_;
    TitleLines unedited_;
    bool spared_ = false;
};

}  // namespace mabri
