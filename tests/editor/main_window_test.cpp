/*
 * Drives the editor's main window with simulated clicks, keys and events and checks what it shows,
 * asks and stores. A test first prepares the working files, then calls Start, which shows level 1.
 * Results are read from captions and pixels, from the shared level state, and from the files once
 * a switch, a close or a shutdown has stored them. Widget indexes count from 0, so optEtapNR 1 is
 * level 2.
 */
#include <QToolTip>

#include "support/window_test.h"

namespace mabri {
namespace {

using Window = WindowTest;

TEST_F(Window, StartsOnLevelOneAndWritesNothing) {
    // Offset 32 of a level file is map cell 0, so the third caption counts one mask.
    Put(Working(1), Patched(SampleLevel(1), 32, {12}));  // A store would wall this mask in.
    const auto before = Snapshot(root);
    Start();
    EXPECT_EQ(Snapshot(root), before);
    EXPECT_EQ(Captions("lblInfo"), "*!* *!* 1 1 0 0 0 0 0 0 0");
    EXPECT_EQ(Find<QLineEdit>("txtAutorGry", 1)->text().trimmed(), "TWO");
    EXPECT_EQ(window->minimumSize(), QSize(897, 617));
    EXPECT_EQ(window->maximumSize(), QSize(897, 617));
    EXPECT_TRUE(window->windowTitle().startsWith("Mabri Vazavovizad [ver. e 1.0.0] / "));
    EXPECT_EQ(std::filesystem::current_path(), outside);
}

// A missing level file is no failure: a walled level is shown instead, and closing writes it out
// in full.
TEST_F(Window, WithoutLevelOneShowsTheWalledLevelInStandardColors) {
    std::filesystem::remove(Working(1));
    Start();
    EXPECT_EQ(CellColor(39, 19), TileColor(0, 5));
    EXPECT_EQ(Captions("lblKolor"), "34 192 64 128 180 44 238 116 0 0 0 228");
    EXPECT_EQ(Find<QLineEdit>("txtAutorGry")->text().trimmed(), "ONE");
    window->close();
    EXPECT_EQ(Get(Working(1)).size(), 931);
}

TEST_F(Window, CaptionsAndFullFieldsFit) {
    Start();
    const auto width = [](const QWidget* control, const QString& text) {
        return control->fontMetrics().size(0, text).width();
    };
    for (const auto* frame : window->findChildren<QGroupBox*>()) {
        EXPECT_LE(width(frame, frame->title()) + 10, frame->width()) << qPrintable(frame->title());
    }
    for (const auto* label : window->findChildren<QLabel*>("lblKoloryNazwy")) {
        EXPECT_LE(width(label, label->text()), label->width()) << qPrintable(label->text());
    }
    for (const char* name : {"txtNazwa", "txtAutor", "txtAutorGry"}) {
        auto* field = Find<QLineEdit>(name);
        // The cursor ends up behind the last letter, so a field too narrow for 64 wide letters
        // would scroll when painted. The grab forces that painting.
        field->setText(QString(64, 'W'));
        field->grab();
        EXPECT_EQ(field->cursorPositionAt({5, 9}), 0) << name << " has scrolled";
    }
}

TEST_F(Window, ADarkDesktopDoesNotShowThrough) {
    Start();
    const QImage light = window->grab().toImage();
    const QPalette usual = QApplication::palette();
    // The palette belongs to the whole application, so it has to be put back. EXPECT lets the test
    // go on to that line after a mismatch; ASSERT would not.
    QApplication::setPalette(QPalette(QColor(40, 40, 40)));
    Start();
    EXPECT_TRUE(window->grab().toImage() == light);
    QApplication::setPalette(usual);
}

TEST_F(Window, APaletteTileTellsItsName) {
    Start();
    // Tiles are 32 pixels apart, so x = 32 * 17 + 17 lies in column 17 and y = 49 = 32 + 17 in row
    // 1.
    QHelpEvent help(QEvent::ToolTip, {32 * 17 + 17, 49}, {});
    QApplication::sendEvent(Find("imgZnak"), &help);
    EXPECT_EQ(QToolTip::text(), "SWAMP");
}

TEST_F(Window, LevelButtonsShowTheCurrentLevelEvenAfterAFailedStore) {
    Start();
    QTest::keyClick(window->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(level.masks_to_collect, 2);

    Block(Working(2));
    // Level 2 is already current, so this click stores nothing and the blocked file goes
    // unnoticed. Index 8 must store level 2 first; that fails, and the check mark has to return to
    // index 1.
    Click("optEtapNR", 1);
    EXPECT_THAT(Log(), IsEmpty());
    Click("optEtapNR", 8);
    EXPECT_THAT(Log(), ElementsAre(HasSubstr("PODIM.2")));
    EXPECT_TRUE(Find<QAbstractButton>("optEtapNR", 1)->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>("optEtapNR", 8)->isChecked());
}

TEST_F(Window, TabStopsAtTheSelectedOption) {
    // Byte 834 is the world. Level 1 gets world 1 below and level 2 brings world 2, so Tab must
    // follow the level now shown.
    Put(Working(2), Patched(SampleLevel(2), 834, {2}));
    Start();
    Click("optObiektyNR", 1);
    Click("optEtapNR", 1);
    for (int tab = 0; tab < 3; ++tab) QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), Find("optObiektyNR", 2));
}

TEST_F(Window, TheFinalBoxShowsTheFlagAndIsLockedOnTheLastLevel) {
    // Byte 833 is the final flag. A value of 2 shows as the partial state, which clicking leaves
    // and does not bring back. The last click ends on 0, which makes the stored level equal the
    // sample again.
    Put(Working(1), Patched(SampleLevel(1), 833, {2}));
    std::filesystem::remove(Working(2));
    Start();
    const auto* box = Find<QCheckBox>("chkOstatni");
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    for (const Qt::CheckState next : {Qt::Unchecked, Qt::Checked, Qt::Unchecked}) {
        Click("chkOstatni");
        EXPECT_EQ(box->checkState(), next);
    }

    Click("optEtapNR", 31);
    EXPECT_EQ(Get(Working(1)), SampleLevel(1));
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_FALSE(box->isEnabled());
    // Level 2 has no file, yet moving there must still unlock the box.
    Click("optEtapNR", 1);
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(Window, MasksToCollectFollowTheScrollBarAndTheMaskLabels) {
    Start();
    ClickAt(Find("hscMonet"), QPoint(28, 8));
    QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    ClickAt(Find("hscMonet"), QPoint(16, 8), Qt::MiddleButton);
    Click("lblInfo", 4);
    EXPECT_EQ(Captions("lblInfo"), "*!* *!* *0* *3* 0 0 0 0 0 0 0");
    Click("lblInfo", 3);
    EXPECT_EQ(level.masks_to_collect, 1);

    // The map is changed behind the window's back. Clicking item 2 then takes the number of masks
    // as the number to collect, but 99 at most, so 150 masks give 99.
    std::fill_n(level.map.begin(), 150, 12);
    Click("lblInfo", 2);
    EXPECT_EQ(Captions("lblInfo"), "*!* *!* 150 99 0 0 0 0 0 0 0");
    EXPECT_EQ(Find<QScrollBar>("hscMonet")->value(), 99);
}

TEST_F(Window, ClearingAsksFirstAndKeepsColorsFlagAndWorld) {
    const Bytes kept = Patched(SampleLevel(9), 832, {1, 1, 2});
    // Cell 68 (100 - 32), the masks to collect and both texts are made dirty. Byte 866 is the last
    // of the welcome text and 867 the first of the description, so one patch touches both.
    Put(Working(1), Patched(Patched(Patched(kept, 100, {63}), 832, {9}), 866, {33, 34}));
    Start();
    ForceClick("cmdBlokuj");

    dialogs.answer = false;
    Click("cmdCzysc");
    EXPECT_THAT(dialogs.asked, ElementsAre("Warning!|exclamation|Yes No|Clearing will erase all "
                                           "map content!   \nContinue?"));
    EXPECT_EQ(level.masks_to_collect, 9);
    EXPECT_FALSE(Find("txtAutor")->isEnabled());

    dialogs.answer = true;
    Click("cmdCzysc");
    EXPECT_TRUE(Find("txtAutor")->isEnabled());
    EXPECT_EQ(Captions("lblInfo"), "*!* *!* *0* *1* 0 0 0 0 0 0 0");
    window->close();
    // Offset 33 with 38 bytes is the top row without its corners, cells 1 to 38; offset 32 + 760
    // is the whole bottom row.
    EXPECT_EQ(Get(Working(1)), Patched(Patched(kept, 33, Bytes(38, 6)), 32 + 760, Bytes(40, 6)));
}

TEST_F(Window, EachButtonRunsItsCommandAndAFailureIsOneLine) {
    Put(template_file, Bytes(118'433));
    Start();
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdLoad", "open||Game levels"},     {"cmdSave", "save|PODIM.1"},
        {"cmdLoadArch", "open||Archive"},     {"cmdSaveArch", "save|QN Archive"},
        {"cmdCreate", "save|Mabri - expedi"}, {"cmdTest", "test level was created"}};
    for (const auto& [name, question] : buttons) {
        dialogs.asked.clear();
        Click(name);
        EXPECT_THAT(dialogs.asked, ElementsAre(HasSubstr(question)));
    }
    ForceClick("cmdOBX");
    // Of the six buttons above only cmdTest starts a program; cmdOBX adds the second entry.
    EXPECT_THAT(launcher.started, ElementsAre(root / "PLIKI/QV3.BAT", root / "OBIEKTY/OBX.exe"));

    Block(test_executable);
    Click("cmdTest");
    EXPECT_THAT(Log(), ElementsAre("mabri-editor: BuildTestImage: " + test_executable.string() +
                                   ": not an ordinary file"));
}

TEST_F(Window, LoggingOffSavesWithoutAQuestion) {
    Start();
    Click("txtAutorGry");
    QTest::keyClicks(window->focusWidget(), "new");
    ClickCell(1, 1);
    // The typed text is still being edited, as clicking the map does not end an edit. Shutdown
    // must take it over, and the failing level store must not keep the title file from being
    // written.
    Block(Working(1));
    window->SaveForShutdown();
    EXPECT_EQ(Slice(Get(title_file), 0, 20), BytesOf(Padded("NEW", 20)));
    EXPECT_THAT(dialogs.asked, IsEmpty());
}

}  // namespace
}  // namespace mabri
