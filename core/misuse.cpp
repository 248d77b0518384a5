#include "misuse.h"

#include <cstdio>
#include <cstdlib>

namespace kvarcelot {

void RefuseMisuse(std::string_view operation, const std::string& problem) {
    std::fprintf(stderr, "kvarcelot core: %.*s: %s\n", static_cast<int>(operation.size()),
                 operation.data(), problem.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Describe(ItemRef item) {
    return "category " + std::to_string(item.category) + ", row " + std::to_string(item.row);
}

}  // namespace kvarcelot
