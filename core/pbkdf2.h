#pragma once

// PBKDF2 (RFC 8018) with HMAC-SHA1 (RFC 2104) over our own SHA-1: the seed
// book's slow check of a pass phrase.

#include <cstddef>
#include <cstdint>

/**
 * Writes `length` bytes of PBKDF2-HMAC-SHA1 of `password` and `salt` at `out`,
 * `iterations` rounds a block (at least 1). Every working copy of the password
 * and the keyed states is wiped before it returns.
 */
void Pbkdf2HmacSha1(const std::uint8_t* password, std::size_t passwordLength, const std::uint8_t* salt,
                    std::size_t saltLength, std::uint32_t iterations, std::uint8_t* out, std::size_t length);
