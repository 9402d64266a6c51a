#pragma once

#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace mabri {

/// Upper case, and padded on the right to `width`.
WindowText NormalizeTextField(const WindowText& text, std::size_t width);

/// Upper case, and centred in the welcome text's width. Spaces already there count as text.
WindowText CenterWelcomeText(const WindowText& text);

/// `after`, with a space for each control character that the edit of `before` brought in: the game
/// has no code for one, so the level could never be stored. What came from a file stays as it is.
WindowText BlankNewControlCharacters(std::string_view before, WindowText after);

}  // namespace mabri
