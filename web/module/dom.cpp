/*
 * Turns C++ strings, numbers and flags into JavaScript values and passes them to the browser's DOM
 * through emscripten::val. The narrower setters end in the general ones: SetText and
 * SetNumberProperty in SetProperty, SetPixels in SetStyle. Nothing is kept here between calls;
 * what is written lives on the page's own objects.
 */
#include "dom.h"

namespace kvarcelot::web {

namespace {
val Str(std::string_view text) {
    return val(std::string(text));
}
}  // namespace

void SetProperty(const val& object, std::string_view name, const val& value) {
    // set is not a const member, so a copied handle is what lets a const reference be written
    // through.
    val handle = object;  // the same object
    handle.set(std::string(name), value);
}

void SetNumberProperty(const val& object, std::string_view name, int number) {
    SetProperty(object, name, val(number));
}

int NumberProperty(const val& object, std::string_view name) {
    const val value = object[std::string(name)];
    // A stored -1 reads the same as a missing number.
    return value.isNumber() ? value.as<int>() : -1;
}

val Document() {
    return val::global("document");
}

val CreateElement(std::string_view tag) {
    return Document().call<val>("createElement", Str(tag));
}

void SetAttribute(const val& element, std::string_view name, std::string_view value) {
    element.call<void>("setAttribute", Str(name), Str(value));
}

void RemoveAttribute(const val& element, std::string_view name) {
    element.call<void>("removeAttribute", Str(name));
}

void SetFlagAttribute(const val& element, std::string_view name, bool on) {
    // The second argument forces the state; without it a repeated call would flip the attribute
    // back.
    element.call<void>("toggleAttribute", Str(name), val(on));
}

std::string Attribute(const val& element, std::string_view name) {
    const val value = element.call<val>("getAttribute", Str(name));
    // An absent attribute comes back as null, which must not be converted to a string.
    return value.isString() ? value.as<std::string>() : std::string();
}

void SetStyle(const val& element, std::string_view property, std::string_view value) {
    element["style"].call<void>("setProperty", Str(property), Str(value));
}

void SetPixels(const val& element, std::string_view property, int pixels) {
    SetStyle(element, property, Pixels(pixels));
}

void SetText(const val& element, std::string_view text) {
    SetProperty(element, "textContent", Str(text));
}

bool IsChecked(const val& box) {
    return box["checked"].isTrue();
}

void Append(const val& parent, const val& child) {
    parent.call<void>("appendChild", child);
}

void Remove(const val& element) {
    element.call<void>("remove");
}

val Closest(const val& element, std::string_view selector) {
    // The null tests come first, since reading a property of null throws; the document, which can
    // be an event's target, has no closest method.
    if (element.isNull() || element.isUndefined() || element["closest"].isUndefined()) {
        return val::null();
    }
    return element.call<val>("closest", Str(selector));
}

bool IsNull(const val& value) {
    return value.isNull() || value.isUndefined();
}

}  // namespace kvarcelot::web
