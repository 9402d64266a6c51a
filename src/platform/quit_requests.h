#pragma once

#include <QObject>
#include <functional>

namespace mabri {

/// Runs `save` when the system, rather than the designer, is about to end the program: on logging
/// off and, outside Windows, on SIGTERM, SIGINT and SIGHUP. It runs from the event loop, also while
/// a dialog is open, and must not wait for an answer.
class QuitRequests : public QObject {
public:
    explicit QuitRequests(std::function<void()> save);
    ~QuitRequests() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchSignals();
    [[noreturn]] void SaveAndExit();

    std::function<void()> save_;
};

}  // namespace mabri
