#pragma once

#include <cstdint>

// Base of library objects that need a process-wide serial id (the first object gets 1).
// Message receivers register with their id.
class NObject
{
public:
    NObject();
    virtual ~NObject();
    NObject(const NObject&) = delete;
    NObject& operator=(const NObject&) = delete;

    uint32_t GetId() const { return m_id; }

private:
    uint32_t m_id;
};
