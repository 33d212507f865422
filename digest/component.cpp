/*
 * Reference counting behind IComponent: QueryInterface hands out FindInterface's pointer and
 * raises the count, and Release deletes the object when the count falls to zero.
 */
#include "digest/component.h"

std::int32_t CComponent::QueryInterface(std::uint32_t id, void** out)
{
    if (out == nullptr) {
        return 0;
    }
    IComponent* const found = FindInterface(id);
    *out = found;
    if (found == nullptr) {
        return 0;
    }
    AddRef();
    return 1;
}

std::int32_t CComponent::AddRef()
{
    return ++m_refCount;
}

std::int32_t CComponent::Release()
{
    const std::int32_t count = --m_refCount;
    if (count == 0) {
        delete this;
    }
    return count;
}
