/*
 * Types, pastes and moves the focus in the text fields and checks how the text reaches the level
 * and the title lines. Entering a field selects everything, typing changes the state at once, and
 * leaving the field normalises the text. The last tests show that bytes read from files come back
 * unchanged when the user only looks at them.
 */
#include <QClipboard>

#include "support/window_test.h"

namespace mabri {
namespace {

class Typing : public WindowTest {
protected:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The key goes to whatever has the focus, so a Tab moves the following keys to the next
        // field.
        QTest::keyClick(window->focusWidget(), key, modifiers);
    }
    void Type(const char* text) { QTest::keyClicks(window->focusWidget(), text); }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(Typing, EnteringSelectsAllAndLeavingNormalises) {
    Start();
    EXPECT_FALSE(qobject_cast<QLineEdit*>(window->focusWidget()));

    Click("txtNazwa");
    // Tab goes from the welcome text to the description and on through the three title lines. Each
    // word replaces the selected old text, and the last is cut at 20 characters.
    for (const char* text : {"hello", "two", "three", "four", "five, far more than fits"}) {
        Type(text);
        Press(Qt::Key_Tab);
    }

    EXPECT_EQ(Find<QLineEdit>("txtNazwa")->text(), "              HELLO             ");
    EXPECT_EQ(level.description, Padded("TWO", 64));
    EXPECT_THAT(document.title_lines,
                ElementsAre(Padded("THREE", 20), Padded("FOUR", 20), "FIVE, FAR MORE THAN "));
}

TEST_F(Typing, AnEmptiedFieldIsRefilledAndSelected) {
    Start();
    Click("txtAutor");
    Press(Qt::Key_Delete);
    EXPECT_EQ(Find<QLineEdit>("txtAutor")->selectedText(), QString(64, ' '));
    Type("ab");
    // While the field is being edited the level holds the raw text; capitals and padding come on
    // leaving.
    EXPECT_EQ(level.description, "ab");
}

TEST_F(Typing, PastedTextIsBroughtIntoTheCodePage) {
    Start();
    Click("txtAutorGry");
    Type("<>");
    Press(Qt::Key_Left);
    Paste("żółć\tя😀\n");
    Type("!");
    Click("chkOstatni");
    // The tab and the line feed become spaces, and the letter and the emoji outside the code page
    // one question mark each. The cursor stays behind the pasted text, so the exclamation mark
    // follows it.
    EXPECT_EQ(Find<QLineEdit>("txtAutorGry")->text(), QString("<ŻÓŁĆ ?? !>").leftJustified(20));
}

TEST_F(Typing, NeitherTheMapNorAnotherWindowEndsTheEditButClosingDoes) {
    Start();
    Click("txtNazwa");
    Type("h");
    ClickCell(1, 1, Qt::MiddleButton);
    Click("lblKolor");
    Find("dlgPaleta")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Find("dlgPaleta")));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Type("i");

    window->close();

    EXPECT_EQ(Get(Working(1)), Patched(SampleLevel(1), 835 + 15, {40, 41}));
    EXPECT_FALSE(Find("dlgPaleta")->isVisible());
}

TEST_F(Typing, AfterTheContextMenuAClickPlacesTheCursor) {
    Start();
    auto* field = Find<QLineEdit>("txtAutor");
    field->setFocus(Qt::MouseFocusReason);
    // Opening and closing a context menu takes the focus away and gives it back with this reason.
    // It must not count as a new entry, or the next click would select everything again.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent by_menu(type, Qt::PopupFocusReason);
        QApplication::sendEvent(field, &by_menu);
    }
    EXPECT_TRUE(field->hasSelectedText());
    Click("txtAutor");
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(Typing, EveryByteOfATitleLineSurvivesTheFields) {
    for (int first = 0; first < 256; first += 60) {
        Bytes lines(60);
        // The values wrap at 256, so the round that starts at 240 goes on with 0 after 255.
        std::iota(lines.begin(), lines.end(), first);
        Put(title_file, lines);
        Start();
        // Without the old file, the bytes found after closing must have been written from the
        // window's state.
        std::filesystem::remove(title_file);
        window->close();
        EXPECT_EQ(Get(title_file), lines) << first;
    }
}

TEST_F(Typing, AVisitChangesNoByteOfALevel) {
    Bytes codes;
    for (int code = 0; code < 256; ++code) {
        const bool polish_capital =
            QList{140, 143, 163, 165, 175, 198, 202, 209, 211}.contains(code);
        // Several codes can stand for one letter: 65 and 165 both read as Ą, which is written as
        // 97. Such codes cannot come back unchanged and are left out.
        if ((code < 64 || code > 95) && !polish_capital)
            codes.push_back(static_cast<std::uint8_t>(code));
    }
    // Three levels with 96 bytes of text each, 32 for the welcome text and 64 for the description,
    // take 288 codes; the rest is filled with zeros.
    codes.resize(288);
    for (int n = 1; n <= 3; ++n) {
        Put(Working(n),
            Patched(Patched(SampleLevel(n), 833, {2}), 835, Slice(codes, 96 * (n - 1), 96)));
    }
    const auto before = Snapshot(root);
    Start();
    // These options are levels 2 to 4, so levels 1 to 3 are each shown and then left.
    for (int option = 1; option <= 3; ++option) Click("optEtapNR", option);
    EXPECT_EQ(level.masks_to_collect, 4);
    EXPECT_EQ(Snapshot(root), before);
}

}  // namespace
}  // namespace mabri
