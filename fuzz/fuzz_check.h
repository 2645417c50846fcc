#pragma once

#include <cstdio>
#include <cstdlib>

namespace talvo::fuzz {

// A property that an input broke: says which one and aborts, so that libFuzzer
// keeps the input as a finding and the run stops.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "broken property: %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

}  // namespace talvo::fuzz
