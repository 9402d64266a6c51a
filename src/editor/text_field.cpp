/*
 * Keeps a line edit and a text of the document in step. Each change of the field goes through
 * `TakeEdit` into the text at once, while padding, centring and upper case wait for
 * `FinishEditing`. `entered_` marks a visit that still needs this step, and `in_entering_click_`
 * holds back the mouse events of the click that began it.
 */
#include "editor/text_field.h"

#include <QFocusEvent>
#include <utility>

#include "editor/look.h"
#include "editor/rules/text_forms.h"

namespace mabri {

TextField::TextField(WindowText& text, std::size_t width, Form form, QWidget* parent)
    : QLineEdit(parent), text_(text), width_(width), form_(form) {
    setFont(FixedFont());
    if (form != Form::kUnlimited) setMaxLength(static_cast<int>(width));
    // Filled before the signal is connected, so that showing the text for the first time does not
    // count as an edit.
    Refresh();
    connect(this, &QLineEdit::textChanged, this, &TextField::TakeEdit);
}

void TextField::Refresh() {
    const QString wanted = QString::fromStdU32String(ToUnicode(text_));
    // `setText` moves the cursor to the end and clears the undo history, so it is called only for
    // a real difference. That also ends the recursion through `textChanged`.
    if (text() != wanted) setText(wanted);
}

void TextField::FinishEditing() {
    if (!entered_) return;
    // If the designer is still in the field, the visit stays open and a later call normalises
    // again.
    entered_ = HasWindowsFocus();
    text_ = form_ == Form::kCentred ? CenterWelcomeText(text_) : NormalizeTextField(text_, width_);
    Refresh();
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    SelectAllOnFocus(event->reason());
    entered_ = true;
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    in_entering_click_ = false;  // The context menu takes the click's release.
    // The context menu and other windows only borrow the focus.
    if (!HasWindowsFocus()) FinishEditing();
}

void TextField::mousePressEvent(QMouseEvent* event) {
    if (!in_entering_click_) QLineEdit::mousePressEvent(event);
}

void TextField::mouseMoveEvent(QMouseEvent* event) {
    if (!in_entering_click_) QLineEdit::mouseMoveEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    if (!std::exchange(in_entering_click_, false)) QLineEdit::mouseReleaseEvent(event);
}

void TextField::TakeEdit() {
    // Counted from the end, because the text behind the cursor is unaffected by what was just
    // typed.
    const qsizetype after_cursor = text().size() - cursorPosition();
    text_ = BlankNewControlCharacters(text_, FromUnicode(text().toStdU32String()));
    if (text() != QString::fromStdU32String(ToUnicode(text_))) {
        Refresh();
        setCursorPosition(static_cast<int>(text().size() - after_cursor));
    }
    RefillEmptyTextField();
}

void TextField::RefillEmptyTextField() {
    if (!text_.empty() || form_ == Form::kUnlimited) return;
    text_.assign(width_, ' ');
    Refresh();
    // The next key typed replaces the spaces, which would otherwise fill the field up to its
    // maximum length.
    selectAll();
}

void TextField::SelectAllOnFocus(Qt::FocusReason reason) {
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    // Coming back from another window or a menu continues the same visit, so the cursor and
    // selection stay.
    if (entered_ && returning) return;
    selectAll();
    // The click that brought the focus would put the cursor in the selection's place.
    in_entering_click_ = reason == Qt::MouseFocusReason;
}

}  // namespace mabri
