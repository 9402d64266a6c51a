#pragma once

#include <QRect>
#include <QWidget>
#include <utility>

namespace mabri {

constexpr int Pixels(int twips) { return twips / 15; }

/// A control's place and size, counted from the top-left corner of its container.
struct Twips {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect Rect() const {
        return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
    }
};

/// Makes a control that `container` owns. The controls of an array share their name.
template <class Control, class... Arguments>
Control* Place(QWidget* container, const char* name, Twips place, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., container);
    control->setObjectName(name);
    control->setGeometry(place.Rect());
    return control;
}

}  // namespace mabri
