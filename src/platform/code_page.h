#pragma once

#include <string>
#include <string_view>

namespace mabri {

/// Text as the fields hold it and the files store it: Windows-1250, one byte for each character.
using WindowText = std::string;

/// Every byte has a character of its own, so any text survives the way there and back.
std::u32string ToUnicode(std::string_view text);

/// A character that the code page lacks becomes "?".
WindowText FromUnicode(std::u32string_view text);

/// Byte for byte: a letter whose capital the code page lacks stays as it is.
WindowText ToUpperCase(WindowText text);

constexpr bool IsControlCharacter(char character) {
    return static_cast<unsigned char>(character) < ' ';
}

}  // namespace mabri
