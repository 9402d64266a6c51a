/*
 * Checks the two rules for typed text: centring the 32-character welcome text in capitals, and
 * blanking control characters that an edit brings in.
 */
#include "editor/rules/text_forms.h"

#include "support/folder_test.h"

namespace mabri {

TEST(TextForms, TheWelcomeTextIsCentredWithTheOddSpaceOnTheLeft) {
    // Ten letters leave 22 spaces, 11 on each side; five leave 27, so 14 go to the left. Trailing
    // spaces count as text, so a full 32 characters do not move.
    const std::pair<std::string, std::string> cases[] = {
        {"good luck!", Padded("", 11) + "GOOD LUCK!"},
        {"hello", Padded("", 14) + "HELLO"},
        {std::string(31, 'x'), " " + std::string(31, 'X')},
        {Padded("abc", 32), "ABC"},
    };
    for (const auto& [typed, start] : cases) EXPECT_EQ(CenterWelcomeText(typed), Padded(start, 32));
}

TEST(TextForms, OnlyNewControlCharactersAreBlanked) {
    // The first argument is the text before the edit. Its own control characters stay; the tab and
    // line feed that are new become spaces.
    EXPECT_EQ(BlankNewControlCharacters("\1AB\2", "\1A\t\nB\2"), "\1A  B\2");
    EXPECT_EQ(BlankNewControlCharacters("\t", "\t\t"), "\t ");
    EXPECT_EQ(BlankNewControlCharacters("A\tB", "A\t"), "A\t");
}

}  // namespace mabri
