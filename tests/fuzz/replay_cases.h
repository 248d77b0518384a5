#pragma once

// Byte strings replayed through the fuzzer's path in the regular test suite: edge cases of
// reading the bytes, and every input on which the fuzzer once found a fault. A failing input
// that `make fuzz` keeps as build/fuzz/crash-<hash> becomes a row here through
// `xxd -i build/fuzz/crash-<hash>`; `build/fuzz/tests/fuzz/core_fuzz <file>` replays it alone.

#include <cstdint>
#include <vector>

namespace kvarcelot::model {

struct ReplayCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

inline const std::vector<ReplayCase> kReplayCases{
    {"no bytes", {}},
    {"a kind byte without the byte that picks among its inputs", {0x01}},
};

}  // namespace kvarcelot::model
