#include "platform/quit_requests.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mabri {
namespace {

/// For `std::atexit`, which passes no argument.
QuitRequests* watching = nullptr;

}  // namespace

QuitRequests::QuitRequests(std::function<void()> save) : save_(std::move(save)) {
    // Logging off can still be called off at this point, so the program stays.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { save_(); });
    qGuiApp->installEventFilter(this);
    WatchSignals();

    // Some desktops log off by just ending the display, and Qt then calls `exit` from its loop.
    watching = this;
    std::atexit([] {
        if (watching) watching->SaveAndExit();
    });
}

QuitRequests::~QuitRequests() { watching = nullptr; }

bool QuitRequests::eventFilter(QObject* watched, QEvent* event) {
    // The desktop's final word. Qt would close the window as a designer does, questions included.
    if (event->type() == QEvent::Quit && event->spontaneous()) SaveAndExit();
    return QObject::eventFilter(watched, event);
}

void QuitRequests::SaveAndExit() {
    save_();
    // A command may be waiting in a dialog further up the stack. It must neither go on nor ask
    // another question, so the stack is not unwound.
    std::_Exit(EXIT_SUCCESS);
}

#ifdef Q_OS_WIN
void QuitRequests::WatchSignals() {}
#else
void QuitRequests::WatchSignals() {
    // A signal handler may do next to nothing, so it only wakes the event loop through a pipe.
    static int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    const auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitRequests::SaveAndExit);

    struct sigaction action {};
    action.sa_flags = SA_RESTART;
    action.sa_handler = [](int) {
        const int interrupted_errno = errno;
        [[maybe_unused]] const auto written = ::write(ends[1], "!", 1);
        errno = interrupted_errno;
    };
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
}
#endif

}  // namespace mabri
