#include <cstddef>
#include <iostream>
#include <span>

#include "command_line.h"
#include "start_up.h"

int main(int argc, char** argv) {
    // The first word is the program's own name.
    const std::span<const char* const> words(argv, static_cast<std::size_t>(argc));
    if (const auto status = kvarcelot::ui::ReadCommandLine(words.empty() ? words : words.subspan(1),
                                                           std::cout, std::cerr)) {
        return *status;
    }
    return kvarcelot::ui::RunProgram(argc, argv);
}
