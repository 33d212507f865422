#pragma once

// A fuzz target is its body, FuzzOne, and the checks inside it. fuzz_driver.cpp
// makes the body libFuzzer's entry point; replay_main.cpp is a plain main() that
// runs that entry point on files, for a build without libFuzzer.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

/** Runs one input through the target's checks; each target defines it once. */
void FuzzOne(const std::uint8_t* data, std::size_t size);

/** libFuzzer's entry point: FuzzOne, with an exception that escapes it counted as a finding. */
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A broken contract must stop the fuzzer with a crash report, like a memory
// error, so that it keeps the input that found it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: contract broken: %s\n", __FILE__, __LINE__, #condition);                      \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
