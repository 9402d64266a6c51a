#include "level/game_text.h"

#include <algorithm>
#include <array>

#include "platform/failure.h"

namespace mabri {
namespace {

/// The Atari's screen codes lie this far below ASCII, up to `kFirstUnshifted`.
constexpr std::uint8_t kShift = 32;
constexpr std::uint8_t kFirstUnshifted = 96;

struct PolishLetter {
    std::uint8_t capital;   ///< In Windows-1250.
    std::uint8_t stand_in;  ///< The lower-case letter whose code the game uses for it.
};

using PolishLetterMap = std::array<PolishLetter, 9>;

constexpr PolishLetterMap kPolishLetters = {{
    {165, 'a'},  // Ą
    {198, 'c'},  // Ć
    {202, 'e'},  // Ę
    {163, 'l'},  // Ł
    {209, 'n'},  // Ń
    {211, 'o'},  // Ó
    {140, 's'},  // Ś
    {143, 'x'},  // Ź
    {175, 'z'},  // Ż
}};

}  // namespace

GameText EncodeGameText(std::string_view text) {
    GameText codes;
    for (const char character : text) {
        auto code = static_cast<std::uint8_t>(character);
        if (IsControlCharacter(character)) {
            throw Failure("a text holds the control character " + std::to_string(code));
        }
        const auto polish = std::ranges::find(kPolishLetters, code, &PolishLetter::capital);
        if (polish != kPolishLetters.end()) code = polish->stand_in;
        if (code < kFirstUnshifted) code -= kShift;
        codes.push_back(code);
    }
    return codes;
}

WindowText DecodeGameText(ByteView codes) {
    WindowText text;
    for (std::uint8_t code : codes) {
        if (code < kFirstUnshifted) code += kShift;
        const auto polish = std::ranges::find(kPolishLetters, code, &PolishLetter::stand_in);
        if (polish != kPolishLetters.end()) code = polish->capital;
        text += static_cast<char>(code);
    }
    return text;
}

}  // namespace mabri
