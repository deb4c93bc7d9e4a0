#pragma once

#include "effect/CEffect.h"

#include "effect/CAllocator.h"

// Stands in for an effect class that is not written yet: it keeps the class's name,
// draws nothing and lives as long as its owner, so the id is registered and routed
// through the effect manager as it will be once the class exists.
class CPlaceholderEffect : public CEffect
{
public:
    explicit CPlaceholderEffect(const char* className)
        : m_className(className)
    {
    }
    const char* GetClassName() const override { return m_className; }

private:
    const char* m_className;
};

// The allocator of a placeholder: one per id, like the class's own will be.
class CPlaceholderAllocator : public CAllocator
{
public:
    explicit CPlaceholderAllocator(const char* className)
        : m_className(className)
    {
    }
    CEffect* Create() override { return new (std::nothrow) CPlaceholderEffect(m_className); }
    const char* ClassName() const override { return m_className; }

private:
    const char* m_className;
};
