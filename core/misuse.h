#pragma once

namespace kvarcelot {

// A call that breaks the core's interface (an item of another window, a level or category that
// does not exist) ends the program here, in every build: a front end learns of its mistake at
// once, and nothing reads outside a table. Prints "kvarcelot core: <operation>: <problem>",
// the problem written as printf writes it, with %d as its only conversion. Out of line and
// cold, so that a check costs its callers no more than a comparison.
[[noreturn]] [[gnu::cold]] [[gnu::format(printf, 2, 3)]] void RefuseMisuse(const char* operation,
                                                                           const char* problem,
                                                                           ...);

}  // namespace kvarcelot
