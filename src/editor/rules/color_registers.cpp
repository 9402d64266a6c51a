/*
 * Holds the rules for filling colour registers from a file or the picker, and for writing colour
 * values as text.
 */
#include "editor/rules/color_registers.h"

#include <algorithm>
#include <cstdio>

namespace mabri {

void ApplyWorldColors(ByteView file_bytes, LevelColors& colors) {
    // Five bytes fill registers 4 to 8. More than eight would run past the twelve registers.
    std::ranges::copy(file_bytes, &colors[kLandRegister]);
}

AtariColor PickedColor(ColorRegister target, AtariColor clicked) {
    constexpr int kHueBits = 0xF0;
    constexpr int kPanelLuminance = 4;
    // For the panel, $3F becomes $30 | 4 = $34.
    return target == kPanelRegister ? (clicked & kHueBits) | kPanelLuminance : clicked;
}

std::string Hexadecimal(std::uint8_t value) {
    // Four characters with the closing zero, enough for 255; 5 gives "$5".
    char text[sizeof "$FF"];
    std::snprintf(text, sizeof text, "$%X", unsigned{value});
    return text;
}

std::string DescribeColor(AtariColor value) {
    return std::to_string(value) + ", " + Hexadecimal(value);
}

}  // namespace mabri
