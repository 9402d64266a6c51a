#include "platform/process_launcher.h"

#include <QDir>
#include <QProcess>

#include "platform/files.h"
#include "platform/qt_path.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace mabri {
namespace {

void StartDetached(QProcess& process, const Path& file) {
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        throw Failure(file, "cannot be started: " + process.errorString().toStdString());
    }
}

}  // namespace

void ProcessLauncher::StartScript(const Path& script, const Path& folder) {
    // The interpreter would start all the same, and its outcome is never seen.
    if (!FileHolds(script, 0)) throw Failure(script, "missing or unreadable");

    QProcess process;
    process.setWorkingDirectory(ToQString(folder));
#ifdef Q_OS_WIN
    if (ToQString(folder).startsWith("//")) {
        throw Failure(script, "cmd.exe cannot work in a network folder without a drive letter");
    }
    // cmd.exe interprets its command line, so the name of the folder must stay out of it.
    const QString relative = QDir::toNativeSeparators(ToQString(script.lexically_relative(folder)));
    process.setProgram(qEnvironmentVariable("ComSpec", "cmd.exe"));
    process.setArguments({"/d", "/c", relative});
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags &= ~static_cast<DWORD>(CREATE_NEW_CONSOLE);
        arguments->flags |= CREATE_NO_WINDOW;
    });
#else
    process.setProgram("/bin/sh");
    process.setArguments({ToQString(script)});
#endif
    StartDetached(process, script);
}

void ProcessLauncher::StartProgram(const Path& program) {
    QProcess process;
    process.setProgram(ToQString(program));
    StartDetached(process, program);
}

}  // namespace mabri
