#pragma once

// The four message digests. Each is a component with the IDigest interface;
// the OTP generators keep one as a local object and call Init, Update and
// Final on it directly, then read DigestBytes().

#include "digest/component.h"

#include <cstddef>
#include <cstdint>

/** MD4 and MD5 engine: buffering, length count, padding, little-endian output. */
class CMDDigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 16;

    IComponent* FindInterface(std::uint32_t id) override;
    void Init() override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 16 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses m_buffer into m_state. */
    virtual void Transform() = 0;

    std::uint32_t m_state[4];
    std::uint32_t m_count[2];
    std::uint8_t m_buffer[64];
};

class CMD4Digest final : public CMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
};

class CMD5Digest final : public CMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;

protected:
    void Transform() override;
};

/** SHA engine: big-endian words, length and output. */
class CSHADigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 20;

    CSHADigest() noexcept;
    IComponent* FindInterface(std::uint32_t id) override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 20 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses the sixteen words at m_block into m_state, using the block as its schedule. */
    virtual void Transform() = 0;

    std::uint32_t m_state[5];
    std::uint32_t m_count[2];
    alignas(4) std::uint8_t m_buffer[64];
    std::uint32_t* m_block;
};

class CSHA1Digest final : public CSHADigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;
    void Init() override;

protected:
    void Transform() override;
};

/** RIPEMD engine: little-endian words, length and output. */
class CRIPEMDDigest : public CComponent, public IDigest {
public:
    static constexpr std::int32_t kDigestSize = 20;

    CRIPEMDDigest() noexcept;
    IComponent* FindInterface(std::uint32_t id) override;
    void Update(const std::uint8_t* data, std::uint32_t length) override;
    void Final() override;
    std::int32_t GetHexDigest(char* buffer, std::int32_t size) override;
    std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) override;

    /** The 20 digest bytes in standard order (valid after Final). */
    const std::uint8_t* DigestBytes() const noexcept { return reinterpret_cast<const std::uint8_t*>(m_state); }

protected:
    /** Compresses the sixteen words at m_block into m_state; only reads the block. */
    virtual void Transform() = 0;

    std::uint32_t m_state[5];
    std::uint32_t m_count[2];
    alignas(4) std::uint8_t m_buffer[64];
    const std::uint32_t* m_block;
};

class CRIPEMD160Digest final : public CRIPEMDDigest {
public:
    std::int32_t QueryInterface(std::uint32_t id, void** out) override;
    std::int32_t AddRef() override;
    std::int32_t Release() override;
    const char* GetName() override;
    const char* GetVendor() override;
    std::int32_t GetVersion() override;
    const char* GetDescription() override;
    void Init() override;

protected:
    void Transform() override;
};
