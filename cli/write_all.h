#pragma once

#include <string_view>

/**
 * Writes all of `text` to `fd`, going on after an interrupted or short write;
 * gives up quietly on any other failure. For the prompt and the progress line,
 * where there is nobody left to tell when the terminal is gone.
 */
void WriteAll(int fd, std::string_view text) noexcept;
