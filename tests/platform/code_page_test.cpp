/*
 * Checks conversion between Unicode and Windows-1250, where characters the code page lacks become
 * question marks, and upper-casing within it.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace mabri {

TEST(CodePage, IsWindows1250) {
    EXPECT_EQ(FromUnicode(U"ĄĆĘŁŃÓŚŹŻ€"), "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\x80");
    EXPECT_EQ(FromUnicode(U"añя😀"), "a???");
}

TEST(CodePage, UpperCaseStaysInsideTheCodePage) {
    // ß and µ have no capital in this code page and ÷ is no letter, so they stay.
    EXPECT_EQ(ToUnicode(ToUpperCase(FromUnicode(U"az ąćęłńóśźż šľ ßµ÷ 1!"))),
              U"AZ ĄĆĘŁŃÓŚŹŻ ŠĽ ßµ÷ 1!");
}

}  // namespace mabri
