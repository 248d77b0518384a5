#pragma once

#include <string>
#include <string_view>

#include "item_ref.h"

namespace kvarcelot {

// A call that breaks the core's interface (an item of another window, a level or category that
// does not exist) ends the program here, in every build: a front end learns of its mistake at
// once, and nothing reads outside a table. Prints "kvarcelot core: <operation>: <problem>".
[[noreturn]] void RefuseMisuse(std::string_view operation, const std::string& problem);

// "category 5, row 3", for the messages.
std::string Describe(ItemRef item);

}  // namespace kvarcelot
