#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "css_text.h"
#include "design_types.h"

namespace kvarcelot::web {

using emscripten::val;

// Thin wrappers over the page's document for the attributes, styles, properties and texts that
// the front end writes; other calls into the page (querySelector, focus, insertAdjacentHTML,
// getBoundingClientRect, the events' own methods) are made directly where they are needed.
val Document();
val CreateElement(std::string_view tag);

void SetAttribute(const val& element, std::string_view name, std::string_view value);
void RemoveAttribute(const val& element, std::string_view name);
void SetFlagAttribute(const val& element, std::string_view name, bool on);
std::string Attribute(const val& element, std::string_view name);  // "" when absent

void SetStyle(const val& element, std::string_view property, std::string_view value);
void SetPixels(const val& element, std::string_view property, int pixels);
void SetProperty(const val& object, std::string_view name, const val& value);
// A whole number kept on an object as a property of the page's own, and read back: -1 where the
// object has no such number.
void SetNumberProperty(const val& object, std::string_view name, int number);
int NumberProperty(const val& object, std::string_view name);
void SetText(const val& element, std::string_view text);
// Whether a check box shows its tick now.
bool IsChecked(const val& box);

void Append(const val& parent, const val& child);
void Remove(const val& element);

// The closest element at or above `element` that matches `selector`; null when none.
val Closest(const val& element, std::string_view selector);
bool IsNull(const val& value);

}  // namespace kvarcelot::web
