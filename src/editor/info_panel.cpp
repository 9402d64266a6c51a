/*
 * Shows counts and warnings about a level as a row of labelled icons, with a scroll bar for the
 * masks to collect. One table drives the layout, and its index doubles as the InfoItem and as the
 * index of the label and icon. ShowIcons depends on the tiles and the palette set, Show on the
 * level, so each can be refreshed without the other. Changes made by the designer leave as
 * signals.
 */
#include "editor/info_panel.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

#include "editor/look.h"

namespace mabri {
namespace {

struct ItemLayout {
    int label_left;  ///< The icon stands directly before the label.
    const char* icon_tip;
    const char* label_tip;
};

// The order must match InfoItem, since the constructor casts the index to it. The entry without an
// icon must stay last: imgInfo is one shorter than this table, and its indices have to run without
// a gap.
constexpr std::array<ItemLayout, kInfoItems> kItems = {{
    {480, "Is Mabri there?", R"("!"- Mabri is absent, "OK"- OK)"},
    {1560, "Is there an exit?", R"("!"- there is no exit, "OK"- OK)"},
    {2640, "Masks on screen", "Available mask count"},
    {3240, "Masks to collect", "Number of masks to collect"},
    {4800, "Keys", "Number of available keys"},
    {5880, "Doors", "Number of doors to open"},
    {6960, "Bombs", "Bomb count"},
    {8040, "Traps", "Trap count"},
    {9120, "Magic items", "Number of available magic items"},
    {9960, "Machine", "Machine count"},
    {10560, nullptr, "Torch count"},
}};

constexpr int Index(InfoItem item) { return static_cast<int>(item); }

/// A scroll bar that only steps: on a track this short, a slip on the thumb would jump to an end.
class StepBar : public QScrollBar {
public:
    explicit StepBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
        // A page is as small as a line, so the page keys also move by one.
        setPageStep(1);
        setInvertedControls(false);
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        const auto hit =
            style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, event->pos(), this);
        // Only the two arrows reach the base class. A press on the thumb or the track is dropped,
        // so neither a drag nor a jump can begin.
        if (hit == QStyle::SC_ScrollBarAddLine || hit == QStyle::SC_ScrollBarSubLine) {
            QScrollBar::mousePressEvent(event);
        }
    }
};

}  // namespace

InfoPanel::InfoPanel(QWidget* parent) : Frame("INFO", parent) {
    // A default level supplies the first captions, so the labels have text before Show is called.
    const LevelInfo empty{LevelState{}};
    for (int i = 0; i < kInfoItems; ++i) {
        const auto [left, icon_tip, label_tip] = kItems[i];
        const InfoItem item{i};
        lblInfo[i] = Place<BoxLabel>(this, "lblInfo", {left, 240, 495, 255},
                                     QString::fromStdString(empty.Caption(item)));
        lblInfo[i]->setToolTip(label_tip);
        connect(lblInfo[i], &BoxLabel::Clicked, this, [this, item] { emit ItemClicked(item); });
        if (!icon_tip) continue;
        imgInfo[i] = Place<TileImage>(this, "imgInfo", {left - 240, 240, 240, 240},
                                      TileImage::Border::kOverTheEdge);
        imgInfo[i]->setToolTip(icon_tip);
    }
    // These are made and then stowed, so the loops over icons and labels need no exceptions. This
    // icon would start at 3240 - 240 = 3000 and cover the end of the label before it, which
    // reaches to 2640 + 495 = 3135.
    Stow(imgInfo[Index(InfoItem::kMasksToCollect)]);
    Stow(imgInfo[Index(InfoItem::kMachines)]);
    Stow(lblInfo[Index(InfoItem::kMachines)]);
    Stow(lblInfo[Index(InfoItem::kTorch)]);

    hscMonet = Place<StepBar>(this, "hscMonet", {3720, 240, 495, 255});
    // Set before the connection: should the range move the value, no one is told of a change that
    // the designer did not make.
    hscMonet->setRange(kFewestMasks, kMostMasks);
    connect(hscMonet, &QScrollBar::valueChanged, this, &InfoPanel::MasksToCollectChanged);
}

void InfoPanel::ShowIcons(const TileSet& tiles, PaletteSet set) {
    for (int i = 0; i < std::ssize(imgInfo); ++i) {
        imgInfo[i]->Show(tiles[CodeIn(set, KindOf(InfoItem{i}))].cell_size);
    }
}

void InfoPanel::Show(const LevelState& level, const LevelInfo& info) {
    // Taken from the panel and not from a label, which may still be red from an earlier warning.
    const QColor normal = palette().color(QPalette::WindowText);
    for (int i = 0; i < kInfoItems; ++i) {
        const InfoItem item{i};
        lblInfo[i]->setText(QString::fromStdString(info.Caption(item)));
        SetColor(*lblInfo[i], QPalette::WindowText, info.IsWarning(item) ? Qt::red : normal);
    }
    // Without this, showing a level would report its own count back as a change by the designer.
    const QSignalBlocker quietly(hscMonet);
    if (hscMonet->value() != level.masks_to_collect) hscMonet->setValue(level.masks_to_collect);
}

}  // namespace mabri
