/*
 * Writes the message of a refused call to stderr, part by part, and then aborts the program.
 */
#include "misuse.h"

#include <cstdio>
#include <cstdlib>

namespace kvarcelot {

namespace {

void WriteNumber(int number) {
    // Written digit by digit: printf's formatting would be the largest part of the page's module.
    char digits[12];
    char* end = digits + sizeof digits;
    char* at = end;
    // Negating as unsigned keeps the lowest int defined: -2147483648 gives 2147483648, ten digits
    // and a sign, which fit the buffer.
    unsigned magnitude =
        number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    // Digits fill the buffer from its end; testing last lets 0 still write one digit.
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) {
        *--at = '-';
    }
    std::fwrite(at, 1, static_cast<std::size_t>(end - at), stderr);
}

}  // namespace

void RefuseMisuseWith(const char* operation, const MisusePart* parts, std::size_t count) {
    std::fputs("kvarcelot core: ", stderr);
    std::fputs(operation, stderr);
    std::fputs(": ", stderr);
    for (const MisusePart* part = parts; part != parts + count; ++part) {
        if (part->Text() != nullptr) {
            std::fputs(part->Text(), stderr);
        } else {
            WriteNumber(part->Number());
        }
    }
    std::fputc('\n', stderr);
    // abort need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace kvarcelot
