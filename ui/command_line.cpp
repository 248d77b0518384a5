/*
 * Decides from the first argument alone whether to answer on `out`, refuse on `err` through
 * Refuse, or let the caller go on; a second argument is looked at only after a known option.
 */
#include "command_line.h"

#include <ostream>
#include <string_view>

#include "program_version.h"

namespace kvarcelot::ui {

namespace {

constexpr std::string_view kProgramName = "kvarcelot";

constexpr std::string_view kUsage =
    "Usage: kvarcelot [--help | --version]\n"
    "A quiz in Russian: build a computer for each of five clients in turn.\n"
    "Without an argument it opens its main window; the manual is 'man kvarcelot'.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

int Refuse(std::ostream& err, std::string_view what, std::string_view argument) {
    err << kProgramName << ": " << what << " '" << argument << "'; try '" << kProgramName
        << " --help'\n";
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                   std::ostream& err) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string_view first = arguments[0];
    // `--help x` passes here and is refused below for 'x', while `-x --help` is refused here for
    // '-x'.
    if (first != "--help" && first != "--version") {
        return Refuse(err, first.starts_with('-') ? "unknown option" : "unexpected argument",
                      first);
    }
    // Each of the two options stands alone.
    if (arguments.size() > 1) {
        return Refuse(err, "unexpected argument", arguments[1]);
    }
    if (first == "--help") {
        out << kUsage;
    } else {
        out << kProgramName << ' ' << kProgramVersion << '\n';
    }
    // Buffered text may fail only when written out, as on a full disk; flushing first lets the
    // test below see that and return 1.
    out.flush();
    return out ? 0 : 1;
}

}  // namespace kvarcelot::ui
