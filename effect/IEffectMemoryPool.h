#pragma once

#include <cstddef>

class CParticle;

// The queue of one particle class behind the effect memory manager.
class IEffectMemoryPool
{
public:
    virtual ~IEffectMemoryPool() = default;
    virtual CParticle* Alloc() = 0;
    virtual void Free(CParticle* particle) = 0;
    // Particles waiting in the queue.
    virtual size_t FreeCount() const = 0;
};
