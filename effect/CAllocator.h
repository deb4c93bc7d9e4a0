#pragma once

#include <new>

class CEffect;

// Creates the effect object of one class for the effect manager; one allocator object
// per registered effect id, owned by the manager.
class CAllocator
{
public:
    virtual ~CAllocator() = default;
    // A new effect, or null when it cannot be allocated.
    virtual CEffect* Create() = 0;
    // The name of the class Create makes.
    virtual const char* ClassName() const = 0;
};

// The allocator of an effect class with a default constructor.
template <class T> class CEffectAllocator : public CAllocator
{
public:
    CEffect* Create() override { return new (std::nothrow) T(); }
    const char* ClassName() const override { return T::kClassName; }
};
