#pragma once

// OpenSSL's one-message-per-call digests behind one shape, so a chain or a
// throughput run can be written once for all four.

#include <openssl/md4.h>
#include <openssl/md5.h>
#include <openssl/ripemd.h>
#include <openssl/sha.h>

#include <cstddef>
#include <cstdint>

namespace bench {

struct OpensslMd4 {
    using Context = MD4_CTX;
    static constexpr int kSize = MD4_DIGEST_LENGTH;
    static void Init(Context* c) { MD4_Init(c); }
    static void Update(Context* c, const void* data, std::size_t n) { MD4_Update(c, data, n); }
    static void Final(std::uint8_t* md, Context* c) { MD4_Final(md, c); }
};

struct OpensslMd5 {
    using Context = MD5_CTX;
    static constexpr int kSize = MD5_DIGEST_LENGTH;
    static void Init(Context* c) { MD5_Init(c); }
    static void Update(Context* c, const void* data, std::size_t n) { MD5_Update(c, data, n); }
    static void Final(std::uint8_t* md, Context* c) { MD5_Final(md, c); }
};

struct OpensslSha1 {
    using Context = SHA_CTX;
    static constexpr int kSize = SHA_DIGEST_LENGTH;
    static void Init(Context* c) { SHA1_Init(c); }
    static void Update(Context* c, const void* data, std::size_t n) { SHA1_Update(c, data, n); }
    static void Final(std::uint8_t* md, Context* c) { SHA1_Final(md, c); }
};

struct OpensslRmd160 {
    using Context = RIPEMD160_CTX;
    static constexpr int kSize = RIPEMD160_DIGEST_LENGTH;
    static void Init(Context* c) { RIPEMD160_Init(c); }
    static void Update(Context* c, const void* data, std::size_t n) { RIPEMD160_Update(c, data, n); }
    static void Final(std::uint8_t* md, Context* c) { RIPEMD160_Final(md, c); }
};

}  // namespace bench
