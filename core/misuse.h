#pragma once

#include <cstddef>
#include <type_traits>

namespace kvarcelot {

// One piece of a misuse message: a text, or a number written in decimal.
class MisusePart {
  public:
    constexpr MisusePart(const char* text) : text_(text) {}
    constexpr MisusePart(int number) : number_(number) {}
    // Any other type would be converted without a word; it is refused instead.
    template <typename Other>
    requires(!std::is_same_v<Other, int>) MisusePart(Other)
    = delete;

    const char* Text() const { return text_; }
    int Number() const { return number_; }

  private:
    const char* text_ = nullptr;
    int number_ = 0;
};

[[noreturn]] [[gnu::cold]] void RefuseMisuseWith(const char* operation, const MisusePart* parts,
                                                 std::size_t count);

// A call that breaks the core's interface (an item of another window, a level or category that
// does not exist) ends the program here, in every build: a front end learns of its mistake at
// once, and nothing reads outside a table. Prints "kvarcelot core: <operation>: <problem>",
// the problem being the parts one after the other, texts as they are and numbers in decimal.
// The writing is out of line and cold, so that a check costs its callers no more than a
// comparison.
template <typename... Parts>
[[noreturn]] [[gnu::cold]] void RefuseMisuse(const char* operation, const Parts&... parts) {
    const MisusePart pieces[] = {MisusePart(parts)...};
    RefuseMisuseWith(operation, pieces, sizeof...(Parts));
}

}  // namespace kvarcelot
