/*
 * Builds the editor's parts in order of dependence and runs the Qt event loop; they are destroyed
 * in reverse, so the window goes before the workbench it uses.
 */
#include <QApplication>

#include "editor/main_window.h"
#include "platform/desktop_dialogs.h"
#include "platform/process_launcher.h"
#include "platform/qt_path.h"
#include "platform/quit_requests.h"

int main(int argc, char* argv[]) {
    using namespace mabri;

    const QApplication application(argc, argv);
    DesktopDialogs cmdIO;
    ProcessLauncher launcher;
    Workbench bench(ToPath(QApplication::applicationDirPath()), cmdIO);
    MainWindow frmQV(bench, launcher);
    // Set only now, because the window needs the workbench, which needs the dialogs.
    cmdIO.SetOwner(&frmQV);
    const QuitRequests quit_requests([&] { frmQV.SaveForShutdown(); });
    frmQV.show();
    return QApplication::exec();
}
