#pragma once

#include <string>
#include <string_view>

#include "design_types.h"

namespace kvarcelot::web {

// The page's form of one control: its element as markup and its looks as CSS declarations,
// which the element gets through its style object, or for the main window through the site's
// style sheet (the page's policy refuses style attributes). A window's controls are written as
// one piece of markup, so that building a window costs few calls into the page however many
// controls it has. Plain text, made alike in the module and in the tool that writes the site.
struct ControlMarkup {
    std::string html;
    std::string style;
};

// The control that one design row describes, placed at its designed rect. `attributes` are
// written into its element as they are (test hooks such as data-item="5.3").
ControlMarkup MarkupOf(const ControlDesign& design, std::string_view attributes = {});

// A one-pixel line painted on a window's background.
ControlMarkup LineMarkup(PixelRect rect, DesignColour colour);

// How a disabled control of `kind` says so: buttons and boxes are written as elements with a
// disabled state of their own (`disabled`), the rest carry aria-disabled="true". The markup
// and SetEnabled both follow this one rule.
struct DisabledMark {
    std::string_view attribute;
    std::string_view value;  // empty for a boolean attribute
};
DisabledMark DisabledMarkOf(ControlKind kind);

// A control's flags as attributes of its markup, as SetVisible and SetEnabled write them.
std::string FlagAttributes(ControlKind kind, bool visible, bool enabled);

// Text as markup: &, <, > and " written as entities.
std::string Escaped(std::string_view text);

}  // namespace kvarcelot::web
