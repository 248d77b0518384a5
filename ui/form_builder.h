#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "looks.h"
#include "twips.h"

namespace kvarcelot::ui {

enum class ControlKind {
    ColouredButton,  // a push button whose face is painted in its own background colour
    StandardButton,  // a push button in the platform's button colours
    Label,           // an opaque, word-wrapped, top-left aligned plain-text label
    BorderedLabel,   // the same with a single-line border
    Picture,         // a picture at its natural size
    CheckBox,        // a tick box with no caption, only as wide as the box
    LockedComboBox,  // a drop-down field whose text never changes, with its list lines
};

// One row of a window's design-time layout.
struct ControlSpec {
    std::string_view name;  // the control's design name, e.g. "Command1"; its objectName
    ControlKind kind;
    std::string_view caption;  // UTF-8
    TwipRect rect;
    DesignColour background = kStandardColour;
    DesignColour text = kStandardColour;
    DesignFont font = kWindowFont;
    std::span<const std::string_view> lines = {};  // a locked drop-down field's list, UTF-8
    bool ticked = false;                           // a check box's tick when built
    // What a screen reader calls a control that shows no caption of its own.
    std::string_view accessibleName = {};
};

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds one control as its row describes, as a child of `parent`, and returns it.
QWidget* BuildControl(const ControlSpec& design, QWidget* parent);

// Builds the rows in order; a later control is stacked above an earlier one.
void BuildControls(std::span<const ControlSpec> rows, QWidget* parent);

// Tab moves along `order`, skipping what is hidden or disabled, and the first control that is
// enabled gets the focus, which it takes when its window is shown.
void ChainFocus(std::span<QWidget* const> order);

// The design-time frame that every window shares.
struct WindowSpec {
    std::string_view caption;
    int clientLeft;  // the client area's top-left corner on the screen, in twips
    int clientTop;
    int clientWidth;
    int clientHeight;
    DesignColour background;
};

// Gives a top-level window its caption, background, client size and place. A fixed layout:
// resizing moves and scales nothing and the client area clips what lies past its edge.
void SetUpWindow(QWidget& window, const WindowSpec& design);

}  // namespace kvarcelot::ui
