#pragma once

// Shared by the fuzz targets: a broken contract must stop the fuzzer with a
// crash report, like a memory error, so that it keeps the input that found it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "%s:%d: contract broken: %s\n", __FILE__, __LINE__, #condition);       \
            std::abort();                                                                              \
        }                                                                                              \
    } while (false)
