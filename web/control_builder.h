#pragma once

#include <string_view>

#include "design_types.h"
#include "dom.h"

namespace kvarcelot::web {

// Builds the control that one design row describes, placed at its designed rect in `client`
// and stacked above what was built before; returns it. A drop-down field gets its text and
// arrow; its list lines stay with the caller, who opens its list.
val BuildControl(const ControlDesign& design, const val& client);

// The text part of a label or button, which the quiz may change.
void SetControlText(const val& control, std::string_view caption);

// Shows a control's visible and enabled flags: the `hidden` attribute, and `disabled` on what
// has it (buttons, boxes), `aria-disabled` on the rest.
void SetVisible(const val& control, bool visible);
void SetEnabled(const val& control, bool enabled);

}  // namespace kvarcelot::web
