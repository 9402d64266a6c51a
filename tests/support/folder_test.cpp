/*
 * Supplies the byte helpers, sample data, scripted dialogs and fixture that the other tests build
 * on. The fixture fills a temporary program folder and diverts standard error into a stream that
 * Log drains. Sample levels differ by number, so a test can tell from the masks or colours which
 * one it holds.
 */
#include "support/folder_test.h"

#include <fstream>
#include <iostream>
#include <random>

namespace mabri {

namespace fs = std::filesystem;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Reading past the end throws instead of giving a short slice.
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t length) {
    Bytes slice;
    for (std::size_t i = 0; i < length; ++i) slice.push_back(bytes.at(offset + i));
    return slice;
}

// Works on a copy and never lengthens it: a patch that runs over the end throws.
Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch) {
    for (const std::uint8_t byte : patch) bytes.at(offset++) = byte;
    return bytes;
}

// The standard fixes the output of mt19937, so a seed gives the same bytes everywhere.
Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// Longer text is cut to `width`, not left as it is.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

Bytes SampleLevel(int number) {
    Bytes level = Patched(Bytes(931), 32, Bytes(800, 5));
    // Row 1 fills bytes 73 to 110, leaving columns 0 and 39 as wall. Rows 0 and 19 are not
    // touched.
    for (int row = 1; row <= 18; ++row) level = Patched(level, 32 + 40 * row + 1, Bytes(38, 1));
    for (int i = 0; i < 12; ++i) level[16 + i] = static_cast<std::uint8_t>(number + i);
    level[832] = static_cast<std::uint8_t>(number);
    return level;
}

Bytes SampleArchive() {
    Bytes archive = BytesOf(std::string(20, 'X') + std::string(20, 'Y') + std::string(20, 'Z'));
    // Numbers 41 to 72 cannot be confused with working levels 1 to 32, and as mask counts they
    // stay within the limit of 99.
    for (int number = 41; number <= 72; ++number) Append(archive, SampleLevel(number));
    return archive;
}

// A missing file reads as empty, so a test that cares about the difference must also check that
// the file exists.
Bytes Get(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Put(const Path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(bytes.begin(), bytes.end());
}

std::map<Path, Bytes> Snapshot(const Path& folder) {
    std::map<Path, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders are left out, so a tree of empty folders gives an empty map.
        if (entry.is_regular_file()) files[entry] = Get(entry);
    }
    return files;
}

void Block(const Path& file) {
    fs::remove(file);
    fs::create_directories(file);
}

bool ScriptedDialogs::Show(const Message& message) {
    // Both tables are indexed by the enum values and must keep the order of the enums.
    constexpr std::array kIcons = {"|error|", "|exclamation|", "|information|"};
    constexpr std::array kButtons = {"OK|", "OK Cancel|", "Yes No|"};
    asked.push_back(std::string(message.title) + kIcons[static_cast<int>(message.icon)] +
                    kButtons[static_cast<int>(message.buttons)] + message.text);
    return answer;
}

std::optional<Path> ScriptedDialogs::ChooseFile(const FileRequest& request) {
    std::string line = request.purpose == FileRequest::Purpose::kOpen ? "open|" : "save|";
    line += request.default_name;
    // A save request for PODIM.7 with one filter becomes "save|PODIM.7|Game level|PODIM.*".
    for (const auto& [label, pattern] : request.filters) line += '|' + label + '|' + pattern;
    asked.push_back(line);
    start_folder = request.start_folder;
    if (files.empty()) return std::nullopt;
    Path file = files.front();
    files.pop_front();
    return file;
}

// `bench` is a member and so is built before this body runs, when the program folder does not
// exist yet.
FolderTest::FolderTest() : standard_error_(std::cerr.rdbuf(log_.rdbuf())) {
    for (int number = 1; number <= 32; ++number) Put(Working(number), SampleLevel(number));
    Put(title_file, BytesOf(Padded("ONE", 20) + Padded("TWO", 20) + Padded("THREE", 20)));
}

FolderTest::~FolderTest() {
    // Must happen before `log_` is destroyed, or std::cerr would keep writing to a dead buffer.
    std::cerr.rdbuf(standard_error_);
    // Leaves the temporary folder before it is deleted; otherwise the next fixture could not ask
    // for its current folder.
    fs::current_path(first_folder_);
}

std::vector<std::string> FolderTest::Log() {
    std::vector<std::string> lines;
    for (std::string line; std::getline(log_, line);) lines.push_back(line);
    // Reading to the end sets the failure flags, and without this the next call would find no
    // lines.
    log_.clear();
    return lines;
}

}  // namespace mabri
