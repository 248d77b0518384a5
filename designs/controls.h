#pragma once

#include <span>
#include <string_view>

#include "designs/colours.h"
#include "designs/fonts.h"
#include "designs/twips.h"

namespace kvarcelot::designs {

enum class ControlKind {
    ColouredButton,  // a push button whose face is painted in its own background colour
    StandardButton,  // a push button in the platform's button colours
    Label,           // an opaque, word-wrapped, top-left aligned plain-text label
    BorderedLabel,   // the same with a single-line border
    Picture,         // a picture at its natural size, clipped to its box
    CheckBox,        // a tick box with no caption, only as wide as the box
    LockedComboBox,  // a drop-down field whose text never changes, with its list lines
};

constexpr bool IsButton(ControlKind kind) {
    return kind == ControlKind::ColouredButton || kind == ControlKind::StandardButton;
}

// The kind as a page and its tests name it: "button", "label", "picture", "checkbox" or
// "combobox".
constexpr std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton:
            return "button";
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            return "label";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::CheckBox:
            return "checkbox";
        case ControlKind::LockedComboBox:
            return "combobox";
    }
    return "label";
}

// One row of a window's design-time layout.
struct ControlDesign {
    std::string_view name;  // the control's design name, e.g. "Command1"; empty for the
                            // catalogue's headings and rows, which are named by HeadingName,
                            // BoxName and FieldName (catalogue_windows.h)
    ControlKind kind = ControlKind::Label;
    std::string_view caption;  // UTF-8; a drop-down field's fixed text
    TwipRect rect;
    DesignColour background = kStandardColour;
    DesignColour text = kStandardColour;
    DesignFont font = kWindowFont;
    std::span<const std::string_view> lines = {};  // a locked drop-down field's list, UTF-8
    bool ticked = false;                           // a check box's tick when built
    // What a screen reader calls the control where its caption does not say it; empty: the
    // caption serves.
    std::string_view accessibleName = {};
    // What a screen reader tells of it beside its name (a product's box: the product's lines);
    // may be empty.
    std::string_view accessibleDescription = {};
    // Drawn only, as an ornament: a page leaves it out of what a screen reader is told.
    bool decorative = false;
};

// Where controls overlap, a window stacks them in layers: pictures lie lowest, on the window's
// surface, labels above them, and buttons, boxes and fields highest. Within a layer a later row
// lies above an earlier one, except pictures, where a later row lies below an earlier one.
constexpr int StackLayer(ControlKind kind) {
    switch (kind) {
        case ControlKind::Picture:
            return 0;
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            return 1;
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton:
        case ControlKind::CheckBox:
        case ControlKind::LockedComboBox:
            break;
    }
    return 2;
}

// Whether the row at `upper` of a window lies above the row at `lower`, by the rule above.
constexpr bool StacksAbove(ControlKind upperKind, int upper, ControlKind lowerKind, int lower) {
    const int upperLayer = StackLayer(upperKind);
    const int lowerLayer = StackLayer(lowerKind);
    if (upperLayer != lowerLayer) {
        return upperLayer > lowerLayer;
    }
    return upperLayer == StackLayer(ControlKind::Picture) ? upper < lower : upper > lower;
}

}  // namespace kvarcelot::designs
