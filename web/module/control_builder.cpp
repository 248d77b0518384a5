#include "control_builder.h"

namespace kvarcelot::web {

// The property is the page's own: no attribute, so that the markup stays as the tests and the
// designs know it and building a window writes nothing more into it.
constexpr std::string_view kControlIndex = "kvarcelotControl";

void SetControlIndex(const val& control, int index) {
    SetNumberProperty(control, kControlIndex, index);
}

int IndexOfControl(const val& control) {
    return IsNull(control) ? -1 : NumberProperty(control, kControlIndex);
}

std::vector<val> AppendControls(const val& client, const std::vector<ControlMarkup>& controls) {
    std::string html;
    for (const ControlMarkup& control : controls) {
        html += control.html;
    }
    const int first = client["childElementCount"].as<int>();
    client.call<void>("insertAdjacentHTML", std::string("beforeend"), html);
    const val children = client["children"];
    std::vector<val> elements;
    elements.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        val element = children[first + static_cast<int>(i)];
        SetProperty(element["style"], "cssText", val(controls[i].style));
        elements.push_back(std::move(element));
    }
    return elements;
}

void SetControlText(const val& control, std::string_view caption) {
    SetText(control, caption);
}

void SetVisible(const val& control, bool visible) {
    SetProperty(control, "hidden", val(!visible));
}

void SetEnabled(const val& control, ControlKind kind, bool enabled) {
    const DisabledMark mark = DisabledMarkOf(kind);
    if (enabled) {
        RemoveAttribute(control, mark.attribute);
    } else {
        SetAttribute(control, mark.attribute, mark.value);
    }
}

}  // namespace kvarcelot::web
