/*
 * Puts text into padded or centred upper-case form, and finds what an edit changed by matching
 * both ends of the old and new text.
 */
#include "editor/rules/text_forms.h"

#include <algorithm>

#include "level/level_state.h"

namespace mabri {

WindowText NormalizeTextField(const WindowText& text, std::size_t width) {
    WindowText normal = ToUpperCase(text);
    normal.resize(width, ' ');
    return normal;
}

// The text must not be longer than the welcome width, or the unsigned subtraction wraps. Text
// three short gets (3 + 1) / 2 = 2 spaces before it and one after.
WindowText CenterWelcomeText(const WindowText& text) {
    // An odd space goes to the left.
    const WindowText margin((kWelcomeTextWidth + 1 - text.size()) / 2, ' ');
    return NormalizeTextField(margin + text, kWelcomeTextWidth);
}

WindowText BlankNewControlCharacters(std::string_view before, WindowText after) {
    const auto [old_start, new_start] = std::ranges::mismatch(before, after);
    // The backward search stops at the first difference, so the two matches cannot overlap when
    // letters repeat.
    const auto [old_end, new_end] = std::mismatch(before.rbegin(), std::reverse_iterator(old_start),
                                                  after.rbegin(), std::reverse_iterator(new_start));
    std::replace_if(new_start, new_end.base(), IsControlCharacter, ' ');
    return after;
}

}  // namespace mabri
