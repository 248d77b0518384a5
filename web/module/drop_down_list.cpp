#include "drop_down_list.h"

#include <algorithm>
#include <cmath>

#include "page_looks.h"
#include "page_markup.h"
#include "screen_fit.h"

namespace kvarcelot::web {

DropDownList::DropDownList(val& desktop)
    : list_(desktop.call<val>("querySelector", std::string(":scope > [data-list]"))) {
    // The site's index.html holds the list with the main window's first frame.
    if (IsNull(list_)) {
        desktop.call<void>("insertAdjacentHTML", std::string("beforeend"), DropDownListMarkup());
        list_ = desktop["lastElementChild"];
    }
}

DropDownList::~DropDownList() {
    Remove(list_);
}

bool DropDownList::Contains(const val& node) const {
    return list_.call<bool>("contains", node);
}

void DropDownList::Open(val field, const std::vector<std::string_view>& lines, int stackLevel) {
    Close();
    field_ = std::move(field);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        val line = CreateElement("div");
        SetAttribute(line, "role", "option");
        SetAttribute(line, "id", std::string(kDropDownListId) + "-" + std::to_string(i));
        SetAttribute(line, "aria-selected", "false");
        SetText(line, lines[i]);
        Append(list_, line);
        lines_.push_back(line);
    }
    // Under the field, at least as wide as it, on top of every window: measured on the drawn
    // page, placed in the desktop's pixels. Where the view ends too soon below the field (a
    // small screen) and leaves room above it, the list opens above.
    const val desktop = list_["parentElement"];
    const double scale = DrawnScale(desktop);
    const val fieldBox = field_.call<val>("getBoundingClientRect");
    const val desktopBox = desktop.call<val>("getBoundingClientRect");
    const auto inDesktop = [scale](double pixels) {
        return static_cast<int>(std::lround(pixels / scale));
    };
    SetPixels(list_, "left",
              inDesktop(fieldBox["left"].as<double>() - desktopBox["left"].as<double>()));
    SetPixels(list_, "top",
              inDesktop(fieldBox["bottom"].as<double>() - desktopBox["top"].as<double>()));
    SetPixels(list_, "min-width", inDesktop(fieldBox["width"].as<double>()));
    SetFlagAttribute(list_, "hidden", false);
    const double height = list_.call<val>("getBoundingClientRect")["height"].as<double>();
    const double viewHeight = Document()["documentElement"]["clientHeight"].as<double>();
    if (fieldBox["bottom"].as<double>() + height > viewHeight &&
        fieldBox["top"].as<double>() - height >= 0) {
        SetPixels(
            list_, "top",
            inDesktop(fieldBox["top"].as<double>() - height - desktopBox["top"].as<double>()));
    }
    // Named after its field.
    SetAttribute(list_, "aria-label", Attribute(field_, "aria-label"));
    SetStyle(list_, "z-index", std::to_string(stackLevel));
    SetAttribute(field_, "aria-expanded", "true");
    SetAttribute(field_, "aria-controls", kDropDownListId);
    // For a screen reader the list lies in its field's window, and its first line is current
    // as it opens (marked only once the player moves to a line).
    owner_ = Closest(field_, "[data-window]");
    if (!IsNull(owner_)) {
        SetAttribute(owner_, "aria-owns", kDropDownListId);
    }
    if (!lines_.empty()) {
        SetAttribute(field_, "aria-activedescendant", Attribute(lines_.front(), "id"));
    }
}

void DropDownList::Close() {
    if (!IsOpen()) {
        return;
    }
    SetAttribute(field_, "aria-expanded", "false");
    RemoveAttribute(field_, "aria-activedescendant");
    RemoveAttribute(field_, "aria-controls");
    if (!IsNull(owner_)) {
        RemoveAttribute(owner_, "aria-owns");
        owner_ = val::null();
    }
    field_ = val::null();
    for (val& line : lines_) {
        Remove(line);
    }
    lines_.clear();
    marked_ = -1;
    SetFlagAttribute(list_, "hidden", true);
}

void DropDownList::MoveMark(int step) {
    if (lines_.empty()) {
        return;
    }
    const int last = static_cast<int>(lines_.size()) - 1;
    Mark(marked_ < 0 ? (step > 0 ? 0 : last) : std::clamp(marked_ + step, 0, last));
}

void DropDownList::Mark(int line) {
    if (marked_ >= 0) {
        SetAttribute(lines_[static_cast<std::size_t>(marked_)], "aria-selected", "false");
    }
    marked_ = line;
    val& marked = lines_[static_cast<std::size_t>(marked_)];
    SetAttribute(marked, "aria-selected", "true");
    SetAttribute(field_, "aria-activedescendant", Attribute(marked, "id"));
}

}  // namespace kvarcelot::web
