/*
 * Runs commands and turns their exceptions into one line each on standard error.
 */
#include "platform/failure.h"

#include <iostream>

#include "platform/qt_path.h"

namespace mabri {

void Report(std::string_view command, const Failure& failure) {
    std::string line = "mabri-editor: " + std::string(command) + ": ";
    if (!failure.File().empty()) line += ToQString(failure.File()).toStdString() + ": ";
    std::cerr << line + failure.what() + '\n';
}

bool Attempt(std::string_view command, const std::function<void()>& work) {
    // `Failure` is caught first because it is itself a `std::exception`, and the general handler
    // would lose its file.
    try {
        work();
        return true;
    } catch (const Failure& failure) {
        Report(command, failure);
    } catch (const std::exception& error) {
        Report(command, Failure(error.what()));
    }
    return false;
}

}  // namespace mabri
