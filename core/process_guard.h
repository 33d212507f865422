#pragma once

// What a process holding the pass phrase does first: no core file that could
// write the secret to disk, and no other process of the same user reading its
// memory (/proc/PID/mem, /proc/PID/environ, ptrace).

#include <string>

/**
 * Sets the core-file limit to 0, soft and hard, and marks the process
 * non-dumpable. Returns an empty string when both held, otherwise one line
 * (without a line feed) saying what could not be done; the caller reports it
 * and goes on.
 */
[[nodiscard]] std::string GuardProcess();
