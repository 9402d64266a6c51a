/*
 * Drives the real Qt dialogs from inside their own event loops. Each test first queues an action
 * with WhenOpen and then makes the blocking call, whose return value shows what the action led to.
 * The helpers find Qt's inner widgets by object name, which works only with the dialog that Qt
 * draws itself.
 */
#include "platform/desktop_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/folder_test.h"

namespace mabri {
namespace {

using RealDialogs = FolderTest;

// The zero timer fires once the dialog runs its event loop, so this has to come before the call
// that opens it. `act` is captured by copy because this function has returned by then. The open
// dialog must be a `Dialog`, or the cast yields null.
template <class Dialog>
void WhenOpen(const std::function<void(Dialog&)>& act) {
    QTimer::singleShot(0,
                       [act] { act(*qobject_cast<Dialog*>(QApplication::activeModalWidget())); });
}

void ChooseFilter(QFileDialog& dialog, int index) {
    auto* filters = dialog.findChild<QComboBox*>("fileTypeCombo");
    filters->setCurrentIndex(index);
    // Changing the index from code does not emit `activated`, the signal by which the dialog
    // applies a filter, so it is sent by hand.
    emit filters->activated(index);
}

bool Lists(QFileDialog& dialog, int count) {
    const auto* view = dialog.findChild<QListView*>("listView");
    // The dialog reads the folder in the background, so the row count has to be waited for.
    return QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == count; });
}

TEST_F(RealDialogs, EnterAgreesAndEscapeDeclines) {
    using enum Message::Buttons;
    for (const Message::Buttons buttons : {kOkCancel, kYesNo}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            WhenOpen<QMessageBox>([&](QMessageBox& box) {
                EXPECT_EQ(box.standardButtons(),
                          buttons == kYesNo ? box.Yes | box.No : box.Ok | box.Cancel);
                EXPECT_EQ(box.icon(), QMessageBox::Warning);
                QTest::keyClick(&box, key);
            });
            EXPECT_EQ(DesktopDialogs().Show({"T", "?", Message::Icon::kExclamation, buttons}),
                      key == Qt::Key_Return);
        }
    }
}

TEST_F(RealDialogs, SavingKeepsTheNameAndTheLabelsAndAsksNothing) {
    for (const char* name : {"PODIM.7", "podim.8", "QN Archive"}) Put(root / "ż" / name, {});
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        const auto* filters = dialog.findChild<QComboBox*>("fileTypeCombo");
        EXPECT_EQ(filters->itemText(0), "Game level");
        EXPECT_EQ(filters->itemText(1), "All Files (*.*)");
        // "PODIM.*" lists podim.8 too, so case is ignored. "*.*" must also list "QN Archive",
        // which has no dot.
        EXPECT_TRUE(Lists(dialog, 2));
        ChooseFilter(dialog, 1);
        EXPECT_TRUE(Lists(dialog, 3));
        ChooseFilter(dialog, 0);
        // `accept` is protected in QFileDialog but public in QDialog, hence the cast. PODIM.7
        // already exists, yet no question about replacing it may hold up the return.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(DesktopDialogs().ChooseFile({FileRequest::Purpose::kSave,
                                           {{"Game level", "PODIM.*"}, {"All Files (*.*)", "*.*"}},
                                           root / "ż",
                                           "PODIM.7"}),
              root / "ż/PODIM.7");
}

TEST_F(RealDialogs, OpeningTakesAMissingNameAsTyped) {
    WhenOpen<QFileDialog>([](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText("no such");
        static_cast<QDialog&>(dialog).accept();
    });
    // The name comes back without ".qva" added and without the file having to exist.
    EXPECT_EQ(
        DesktopDialogs().ChooseFile({FileRequest::Purpose::kOpen, {{"A", "*.qva"}}, root, ""}),
        root / "no such");
}

}  // namespace
}  // namespace mabri
