/*
 * Draws and wires the small controls that the panels share. Frame, BoxLabel and OptionButton paint
 * themselves, taking their colours from the widget's palette, so a caller recolours a label with
 * SetColor and needs no further method. OptionGroup makes its own buttons, numbers them in the
 * order of the Add calls, and tells a choice by the designer from one made through Select.
 */
#include "editor/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "editor/look.h"

namespace mabri {
namespace {

/// The style's own pressed look is too faint to find among 32 small buttons.
class OptionButton : public QPushButton {
public:
    OptionButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        setCheckable(true);
        // The Tab key stops only at the selected option.
        setFocusPolicy(Qt::ClickFocus);
        connect(this, &QPushButton::toggled, this, [this](bool selected) {
            setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        if (isChecked()) {
            // The change goes into the option's copy of the palette, so the button's own palette
            // stays as it was.
            option.palette.setBrush(QPalette::Button, palette().highlight());
            option.palette.setBrush(QPalette::ButtonText, palette().highlightedText());
        }
        QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
    }
};

}  // namespace

void Stow(QWidget* control) {
    control->hide();
    control->setEnabled(false);
}

void Frame::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kLineTop = 6;
    constexpr int kCaptionLeft = 6;
    constexpr int kCaptionPadding = 2;

    QPainter painter(this);
    DrawBorder(painter, rect().adjusted(0, kLineTop, 0, 0), palette().color(QPalette::Mid));
    if (title().isEmpty()) return;
    // The caption box is 2 * 6 + 1 = 13 pixels high, which puts the line at height 6 exactly in
    // its middle. Filling the box first cuts the gap in the line for the text.
    const QRect caption(kCaptionLeft, 0,
                        fontMetrics().horizontalAdvance(title()) + 2 * kCaptionPadding,
                        2 * kLineTop + 1);
    painter.fillRect(caption, palette().window());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextDontClip, title());
}

GreyFrame::GreyFrame(QWidget* parent) : QWidget(parent) {
    SetColor(*this, QPalette::Window, kGrey);
    setAutoFillBackground(true);
}

BoxLabel::BoxLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // A promise to Qt that paintEvent covers every pixel, which its first fill keeps. Without that
    // fill, old content could show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoxLabel::paintEvent(QPaintEvent* /*event*/) {
    const QColor back = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::WindowText);
    QPainter painter(this);
    painter.fillRect(rect(), back);
    DrawBorder(painter, rect(), Qt::darkGray);

    // White digits on a pale swatch can be read only with a dark edge.
    if (qGray(ink.rgb()) > 127 && qGray(back.rgb()) > 127) {
        // The text is drawn four times, one pixel off in each direction, and then once more in its
        // own colour on top. The order matters: the dark copies would otherwise cover the digits.
        painter.setPen(back.darker(300));
        for (const QPoint shift : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            painter.drawText(rect().translated(shift), Qt::AlignCenter, text());
        }
    }
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// A plain label would ignore the press and let it pass to its parent.
void BoxLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void BoxLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) emit Clicked();
}

OptionGroup::OptionGroup(QWidget* container, const char* name)
    : QButtonGroup(container), container_(container) {
    setObjectName(name);
    // An exclusive choice toggles two buttons, the old one off and the new one on; the test lets
    // one signal through for the pair.
    connect(this, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) emit Chosen(index);
    });
}

QAbstractButton* OptionGroup::Add(Twips place, const QString& caption) {
    auto* option = Place<OptionButton>(container_, qPrintable(objectName()), place, caption);
    const int index = static_cast<int>(buttons().size());
    // Checked before it joins the group, so the initial selection emits no Chosen. The index is
    // the number of buttons so far, which makes the first button 0.
    option->setChecked(index == 0);
    addButton(option, index);
    return option;
}

void OptionGroup::Select(int index) {
    // Silences the group alone. The buttons still emit toggled, which OptionButton needs to update
    // its focus policy. At least one button must have been added, because the checked one is used
    // below.
    const QSignalBlocker quietly(this);
    // The arrow keys go on from the button that has the focus.
    if (checkedButton()->hasFocus()) button(index)->setFocus();
    button(index)->setChecked(true);
}

}  // namespace mabri
