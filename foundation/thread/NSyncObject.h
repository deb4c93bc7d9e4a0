#pragma once

#include "foundation/thread/NCriticalSection.h"

// Scoped guard: enters the section on construction and leaves it on every exit path.
class NSyncObject
{
public:
    explicit NSyncObject(NCriticalSection& section) : m_section(section) { m_section.Enter(); }
    virtual ~NSyncObject() { m_section.Leave(); }
    NSyncObject(const NSyncObject&) = delete;
    NSyncObject& operator=(const NSyncObject&) = delete;

private:
    NCriticalSection& m_section;
};
