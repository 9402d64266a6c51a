#include "level/game_text.h"
#include "starter.h"

// The game is not ours to ship. This program only points the Atari's screen at the title lines and
// at level 1's map, and then waits.

namespace mabri::starter {
namespace {

using namespace byte_map;
using Address = std::size_t;

constexpr Address kDisplayListPointer = 0x0230;
constexpr Address kTextBackground = 0x02C6;
constexpr Address kRunAddress = 0x02E0;

constexpr Address kFirstLevel = 0x3000;
constexpr Address kTitle = 0x3400;
constexpr Address kNotice = 0x3500;
constexpr Address kDisplayList = 0x3800;
constexpr Address kWaitLoop = 0x3900;
constexpr Address kUnused = 0x6000;

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kLongestPadding = 8192;

Bytes Word(Address address) {
    return {static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8)};
}

Bytes Instruction(std::uint8_t code, Address operand) {
    Bytes bytes = Word(operand);
    bytes.insert(bytes.begin(), code);
    return bytes;
}

void AddSegment(Bytes& file, Address first, const Bytes& content) {
    Append(file, Word(first));
    Append(file, Word(first + content.size() - 1));
    Append(file, content);
}

/// Fills the file up to `offset` with segments that nothing reads.
void PadTo(Bytes& file, std::size_t offset) {
    while (file.size() < offset) {
        const std::size_t room = offset - file.size() - kHeaderSize;
        // Half steps, so that what remains is never too short for a segment.
        AddSegment(file, kUnused, Bytes(room <= kLongestPadding ? room : kLongestPadding / 2));
    }
}

Bytes DisplayList() {
    constexpr std::uint8_t kBlankLines = 0x70;
    constexpr std::uint8_t kWideTextFrom = 0x46;
    constexpr std::uint8_t kTextFrom = 0x42;
    constexpr std::uint8_t kMoreText = 0x02;
    constexpr std::uint8_t kNextFrameFrom = 0x41;

    Bytes list(2, kBlankLines);
    for (int line = 0; line < kTitleLineCount; ++line) {
        Append(list, Instruction(kWideTextFrom, kTitle + line * kTitleLineSize + 1));
    }
    Append(list, Instruction(kTextFrom, kFirstLevel + level_offset::kMap));
    Append(list, Bytes(kRows - 1, kMoreText));
    Append(list, Instruction(kTextFrom, kNotice));
    Append(list, Instruction(kNextFrameFrom, kDisplayList));
    return list;
}

Bytes Program() {
    constexpr std::uint8_t kJump = 0x4C;
    Bytes program;
    AddSegment(program, kNotice, EncodeGameText("   THIS IS A STAND-IN, NOT THE GAME.    "));
    AddSegment(program, kDisplayList, DisplayList());
    AddSegment(program, kDisplayListPointer, Word(kDisplayList));
    AddSegment(program, kTextBackground, {0});  // Also the colour of the title lines' fill bytes.
    AddSegment(program, kWaitLoop, Instruction(kJump, kWaitLoop));
    AddSegment(program, kRunAddress, Word(kWaitLoop));
    return program;
}

}  // namespace

GameTemplate MakeStandInTemplate() {
    Bytes file(2, 0xFF);
    for (int number = 1; number <= kLevelCount; ++number) {
        PadTo(file, LevelSlot(number));
        AddSegment(file, number == 1 ? kFirstLevel : kUnused, Bytes(kLevelImageSize));
    }
    PadTo(file, kTitleLines - kHeaderSize);
    AddSegment(file, kTitle, Bytes(kTitleLineCount * kTitleLineSize));
    const Bytes program = Program();
    PadTo(file, kImageSize - program.size());
    Append(file, program);
    return file;
}

}  // namespace mabri::starter
