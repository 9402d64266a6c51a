#pragma once

#include "platform/dialogs.h"

// The kinds of message box, and the messages that several commands share.

namespace mabri {

constexpr Message Alert(const char* text, Message::Icon icon = Message::Icon::kError) {
    return {"Alert!", text, icon};
}

constexpr Message Notice(const char* text) { return {"Notice", text, Message::Icon::kInformation}; }

constexpr Message Warning(const char* text, Message::Buttons buttons) {
    return {"Warning!", text, Message::Icon::kExclamation, buttons};
}

inline constexpr Message kInvalidFileFormat = Alert("Invalid file format!");
inline constexpr Message kCouldNotCreateFile = Alert("Something wrong..\nCould not create file.");

}  // namespace mabri
