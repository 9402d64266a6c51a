#pragma once

#include <QLineEdit>

#include "platform/code_page.h"

namespace mabri {

/// Edits one of the document's texts, and brings it to its normal form when the designer leaves.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    enum class Form {
        kPadded,
        kCentred,
        kUnlimited,  ///< Padded, but may grow beyond its width while it is edited, or stay empty.
    };

    TextField(WindowText& text, std::size_t width, Form form, QWidget* parent);

    /// Shows the text after something else has changed it.
    void Refresh();

    /// Normalises the text if the designer is in the field, or was until now.
    void FinishEditing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasWindowsFocus() const { return window()->focusWidget() == this; }
    void TakeEdit();
    void RefillEmptyTextField();
    void SelectAllOnFocus(Qt::FocusReason reason);

    WindowText& text_;
    std::size_t width_;
    Form form_;
    bool entered_ = false;
    bool in_entering_click_ = false;
};

}  // namespace mabri
