#pragma once

#include <iosfwd>
#include <optional>
#include <span>

namespace kvarcelot::ui {

// Reads the arguments after the program's name before anything of Qt starts, so that --help
// and --version work without a display. Returns the exit status when the program should end
// here: 0 after --help or --version, 2 after an argument it does not know (named in one line on
// `err`). Returns nothing when there is no argument, and the game starts.
std::optional<int> ReadCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                   std::ostream& err);

}  // namespace kvarcelot::ui
