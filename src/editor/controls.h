#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

#include "editor/twips.h"

// The plain controls that the panels are made of.

namespace mabri {

/// Keeps a control that the designer never sees or reaches.
void Stow(QWidget* control);

/// A line around some controls, with the caption set into it. Qt's own puts the caption above the
/// line, where the layout has no room.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A frame without a border, on which tiles stand.
class GreyFrame : public QWidget {
public:
    explicit GreyFrame(QWidget* parent);
};

/// Centred text in a single-line border. It takes clicks, but not the focus.
class BoxLabel : public QLabel {
    Q_OBJECT

public:
    BoxLabel(const QString& text, QWidget* parent);

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// Push buttons, numbered from 0, of which exactly one stays pressed: at first the first.
class OptionGroup : public QButtonGroup {
    Q_OBJECT

public:
    explicit OptionGroup(QWidget* container, const char* name);

    QAbstractButton* Add(Twips place, const QString& caption);
    void Select(int index);

signals:
    /// The designer has chosen another option, by mouse or by arrow key. `Select` does not count.
    void Chosen(int index);

private:
    QWidget* container_;
};

}  // namespace mabri
