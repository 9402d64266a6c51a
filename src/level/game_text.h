#pragma once

#include <string_view>

#include "platform/bytes.h"
#include "platform/code_page.h"

namespace mabri {

/// Text in the game's screen codes, one byte for each character.
using GameText = Bytes;

/// Fails on a control character, which has no code.
GameText EncodeGameText(std::string_view text);

WindowText DecodeGameText(ByteView codes);

}  // namespace mabri
