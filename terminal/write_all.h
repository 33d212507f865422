#pragma once

#include <string_view>

/**
 * Writes all of `text` to `fd`, going on after an interrupted or short write;
 * gives up on any other failure, and says whether all of it went. The prompt
 * and the progress line need not look: there is nobody left to tell when the
 * terminal is gone.
 */
bool WriteAll(int fd, std::string_view text) noexcept;
