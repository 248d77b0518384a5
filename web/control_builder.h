#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design_types.h"
#include "dom.h"

namespace kvarcelot::web {

// The page's form of one control: its element as markup and its looks as CSS declarations,
// which the element gets through its style object (the page's policy refuses style attributes).
// A window's controls are written as one piece of markup, so that building a window costs few
// calls into the page however many controls it has.
struct ControlMarkup {
    std::string html;
    std::string style;
};

// The control that one design row describes, placed at its designed rect. `attributes` are
// written into its element as they are (test hooks such as data-item="5.3").
ControlMarkup MarkupOf(const ControlDesign& design, std::string_view attributes = {});

// A control's index in its window's own table, kept on its element, and read back (-1 for
// anything else): a click finds its control by that number.
void SetControlIndex(const val& control, int index);
int IndexOfControl(const val& control);

// A one-pixel line painted on a window's background.
ControlMarkup LineMarkup(PixelRect rect, DesignColour colour);

// Appends the controls to `client` in order, each stacked above those before it, and returns
// their elements in the same order.
std::vector<val> AppendControls(const val& client, const std::vector<ControlMarkup>& controls);

// A control's flags as attributes of its markup, by the same rule as SetVisible and SetEnabled.
std::string FlagAttributes(ControlKind kind, bool visible, bool enabled);

// Text as markup: &, <, > and " written as entities.
std::string Escaped(std::string_view text);

// The text of a label or button, which the quiz may change.
void SetControlText(const val& control, std::string_view caption);

// Shows a control's visible and enabled flags: the `hidden` attribute, and `disabled` on what
// has it (buttons, boxes), `aria-disabled` on the rest.
void SetVisible(const val& control, bool visible);
void SetEnabled(const val& control, bool enabled);

}  // namespace kvarcelot::web
