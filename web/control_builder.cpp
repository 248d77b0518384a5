/*
 * Turns one design row into a live page element. The kind picks a builder, which creates the
 * element, places it and appends it to the client area before setting its looks; the shared steps
 * for name, accessible label and font follow for all kinds. The setters at the end change text and
 * flags on an element that already exists.
 */
#include "control_builder.h"

#include "page_looks.h"

namespace kvarcelot::web {

namespace {

// Appends the element at once, so the order of calls is the order in the page, and later controls
// come after earlier ones.
val Create(std::string_view tag, std::string_view kind, PixelRect place, const val& client) {
    val element = CreateElement(tag);
    SetAttribute(element, "data-kind", kind);
    Place(element, place);
    Append(client, element);
    return element;
}

val BuildButton(const ControlDesign& design, const val& client) {
    val button = Create("button", "button", designs::InPixels(design.rect), client);
    SetAttribute(button, "type", "button");
    const bool coloured = design.kind == ControlKind::ColouredButton;
    SetAttribute(button, "data-face", coloured ? "coloured" : "standard");
    // Only a coloured button gets a background of its own; a standard one carries just its face
    // attribute and leaves the background to the page's styles.
    if (coloured) {
        SetStyle(button, "background-color", ColourOf(design.background, StandardRole::ButtonFace));
    }
    SetStyle(button, "color", ColourOf(design.text, StandardRole::ButtonText));
    SetControlText(button, design.caption);
    return button;
}

val BuildLabel(const ControlDesign& design, const val& client) {
    val label = Create("div", "label", designs::InPixels(design.rect), client);
    if (design.kind == ControlKind::BorderedLabel) {
        SetAttribute(label, "data-border", "");
    }
    SetStyle(label, "background-color", ColourOf(design.background, StandardRole::WindowFace));
    SetStyle(label, "color", ColourOf(design.text, StandardRole::ButtonText));
    SetControlText(label, design.caption);
    return label;
}

val BuildPicture(const ControlDesign& design, const val& client) {
    val picture = Create("img", "picture", designs::InPixels(design.rect), client);
    // The picture's file is fetched only when its level first shows it.
    SetAttribute(picture, "alt", design.accessibleName);
    // Images can be dragged by default in a browser; this turns that off.
    SetAttribute(picture, "draggable", "false");
    return picture;
}

val BuildCheckBox(PixelRect place, DesignColour background, bool ticked,
                  std::string_view accessibleName, const val& client) {
    val box = Create("input", "box", place, client);
    SetAttribute(box, "type", "checkbox");
    // Sets the live property, not the attribute: the checked attribute gives only the default, and
    // stops showing once the box has been changed.
    SetProperty(box, "checked", val(ticked));
    SetStyle(box, "background-color", ColourOf(background, StandardRole::FieldBase));
    if (!accessibleName.empty()) {
        SetAttribute(box, "aria-label", accessibleName);
    }
    return box;
}

// A plain div takes no focus and has no role, so the tab index makes it reachable by keyboard and
// the attributes present it as a closed, read-only combo box. Its text is also its accessible
// name.
val BuildDropDownField(PixelRect place, std::string_view text, const val& client) {
    val field = Create("div", "field", place, client);
    SetAttribute(field, "role", "combobox");
    SetAttribute(field, "tabindex", "0");
    SetAttribute(field, "aria-readonly", "true");
    SetAttribute(field, "aria-haspopup", "listbox");
    SetAttribute(field, "aria-expanded", "false");
    SetAttribute(field, "aria-label", text);
    SetControlText(field, text);
    return field;
}

}  // namespace

val BuildControl(const ControlDesign& design, const val& client) {
    // Stays null unless a case below replaces it, and the steps after the switch need a real
    // element. A new kind of control therefore needs its own case.
    val control = val::null();
    switch (design.kind) {
        case ControlKind::ColouredButton:
        case ControlKind::StandardButton:
            control = BuildButton(design, client);
            break;
        case ControlKind::Label:
        case ControlKind::BorderedLabel:
            control = BuildLabel(design, client);
            break;
        case ControlKind::Picture:
            control = BuildPicture(design, client);
            break;
        case ControlKind::CheckBox:
            control = BuildCheckBox(designs::InPixels(design.rect), design.background,
                                    design.ticked, design.accessibleName, client);
            break;
        case ControlKind::LockedComboBox:
            control = BuildDropDownField(designs::InPixels(design.rect), design.caption, client);
            break;
    }
    // The name lets other code find the design behind an element; a control without one gets no
    // such attribute.
    if (!design.name.empty()) {
        SetAttribute(control, "data-control", design.name);
    }
    // Labels are read by their text; a button or box whose caption does not say what it is
    // gets its own name.
    const bool named = designs::IsButton(design.kind) || design.kind == ControlKind::CheckBox;
    if (named && !design.accessibleName.empty()) {
        SetAttribute(control, "aria-label", design.accessibleName);
    }
    SetStyle(control, "font", FontCss(design.font));
    // The 2 pixels taken off are the top and bottom border: a field 21 pixels high gets a line
    // height of 19.
    if (design.kind == ControlKind::LockedComboBox) {
        // One line of text, centred in the field's height inside its border.
        SetPixels(control, "line-height", designs::InPixels(design.rect).height - 2);
    }
    return control;
}

void SetControlText(const val& control, std::string_view caption) {
    SetText(control, caption);
}

// The property is the inverse of the flag, so a visible control has hidden set to false.
void SetVisible(const val& control, bool visible) {
    SetProperty(control, "hidden", val(!visible));
}

void SetEnabled(const val& control, bool enabled) {
    // Buttons and inputs have a boolean disabled property, while on a div it is undefined. Such
    // elements are only marked for assistive technology, which does not stop clicks or focus by
    // itself.
    if (control["disabled"].isUndefined()) {
        if (enabled) {
            RemoveAttribute(control, "aria-disabled");
        } else {
            SetAttribute(control, "aria-disabled", "true");
        }
        return;
    }
    SetProperty(control, "disabled", val(!enabled));
}

}  // namespace kvarcelot::web
