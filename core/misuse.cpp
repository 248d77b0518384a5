#include "misuse.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace kvarcelot {

void RefuseMisuse(const char* operation, const char* problem, ...) {
    std::fprintf(stderr, "kvarcelot core: %s: ", operation);
    std::va_list values;
    va_start(values, problem);
    std::vfprintf(stderr, problem, values);
    va_end(values);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}

}  // namespace kvarcelot
