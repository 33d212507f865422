#pragma once

#include <cstdint>

/** Interface identifiers. No component answers to any other. */
inline constexpr std::uint32_t IID_COMPONENT = 0x00010000;
inline constexpr std::uint32_t IID_DIGEST = 0x00010001;

/**
 * The face every component shows: interface lookup, reference counting and
 * self-description. Texts are static, owned by the component class; callers
 * neither copy nor free them.
 */
class IComponent {
public:
    /** 1 with *out set and the count raised when `id` is known; otherwise 0 and
        *out null. A null `out` gives 0 and touches nothing. */
    virtual std::int32_t QueryInterface(std::uint32_t id, void** out) = 0;
    /** Returns the new count. */
    virtual std::int32_t AddRef() = 0;
    /** Returns the new count; at exactly 0 the object deletes itself and 0 is returned. */
    virtual std::int32_t Release() = 0;
    virtual const char* GetName() = 0;
    virtual const char* GetVendor() = 0;
    virtual std::int32_t GetVersion() = 0;
    virtual const char* GetDescription() = 0;

protected:
    // Lifetime goes through Release (or the owner of a local object), never
    // through a delete on the interface.
    ~IComponent() = default;
};

/** A message digest. One pointer serves both IID_COMPONENT and IID_DIGEST. */
class IDigest : public IComponent {
public:
    virtual void Init() = 0;
    virtual void Update(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual void Final() = 0;
    /** Returns 2n+1; writes the upper-case hex text and its zero only when size is exactly 2n+1. */
    virtual std::int32_t GetHexDigest(char* buffer, std::int32_t size) = 0;
    /** Returns n; copies the n digest bytes only when size is exactly n. */
    virtual std::int32_t GetDigest(std::uint8_t* buffer, std::int32_t size) = 0;

protected:
    ~IDigest() = default;
};

/**
 * Reference-counting base of every component; the count starts at 0. A digest
 * derives from CComponent first and IDigest second, so deleting through
 * CComponent reaches the whole object.
 */
class CComponent {
public:
    CComponent() = default;
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    /** 1 with *out set and the count raised when FindInterface knows `id`;
        otherwise 0 and *out null. A null `out` gives 0 and touches nothing. */
    virtual std::int32_t QueryInterface(std::uint32_t id, void** out);
    /** Returns the new count. */
    virtual std::int32_t AddRef();
    /** Returns the new count. The Release that brings it to exactly 0 deletes
        the object, so only objects made with new may be shared; at a count of
        0 it gives -1 and leaves the object alone. */
    virtual std::int32_t Release();
    /** The interface for `id`, or null; changes no count. */
    virtual IComponent* FindInterface(std::uint32_t id) = 0;
    virtual ~CComponent() = default;

protected:
    std::int32_t m_refCount = 0;
};
