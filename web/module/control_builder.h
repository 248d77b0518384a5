#pragma once

#include <string_view>
#include <vector>

#include "control_markup.h"
#include "dom.h"

namespace kvarcelot::web {

// A control's index in its window's own table, kept on its element, and read back (-1 for
// anything else): a click finds its control by that number.
void SetControlIndex(const val& control, int index);
int IndexOfControl(const val& control);

// Appends the controls to `client` in order, each stacked above those before it, and returns
// their elements in the same order.
std::vector<val> AppendControls(const val& client, const std::vector<ControlMarkup>& controls);

// The text of a label or button, which the quiz may change.
void SetControlText(const val& control, std::string_view caption);

// Shows a control's visible and enabled flags: the `hidden` attribute, and the disabled mark
// that its kind has in the markup (DisabledMarkOf).
void SetVisible(const val& control, bool visible);
void SetEnabled(const val& control, ControlKind kind, bool enabled);

}  // namespace kvarcelot::web
