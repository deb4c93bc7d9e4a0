#pragma once

#include "foundation/math/Vec3f.h"
#include "platform/system/TestAccess.h"

#include <memory>
#include <vector>

class CEZ2STRParticle;
class CMultiTexParticle;
class CParticle;
class CSpriteParticle;
class IEffectMemoryPool;

// The particle pools: one first-in, first-out queue of given-back particles per particle
// class, handed out again (reset) before a new particle is made. Pools only grow; their
// particles are deleted with the manager. One manager, g_effectMemoryMgr.
class CEffectMemoryMgr
{
public:
    // Pool indexes, fixed: every particle records the index of its pool.
    enum PoolIndex
    {
        POOL_PARTICLE = 0,
        POOL_SPRITE = 1,
        POOL_EZ2STR = 2,
        POOL_MULTITEX = 3,
        POOL_COUNT = 4,
    };

    static bool CreateInstance();
    static void DestroyInstance();

    CEffectMemoryMgr();
    virtual ~CEffectMemoryMgr();
    CEffectMemoryMgr(const CEffectMemoryMgr&) = delete;
    CEffectMemoryMgr& operator=(const CEffectMemoryMgr&) = delete;

    // Builds the four pools in index order; a list not in the expected state shows
    // "Input sequence is incorrect." and answers false.
    bool CreatePools();
    bool ArePoolsBuilt() const { return m_poolsBuilt; }
    // Null for an index outside the pools or when no particle can be made.
    CParticle* GetParticle(int poolIndex);
    void ReturnParticle(int poolIndex, CParticle* particle);

private:
    template <class> friend struct ::TestAccess;

    std::vector<std::unique_ptr<IEffectMemoryPool>> m_pools;
    bool m_poolsBuilt = false;
};

extern CEffectMemoryMgr* g_effectMemoryMgr;

// A particle of each class from its pool, its pool index, position and render flags
// set; null when none can be had (no pool manager, or no memory).
CParticle* AllocParticle(Vec3f position, int renderFlags);
CSpriteParticle* AllocSpriteParticle(Vec3f position, int renderFlags);
CEZ2STRParticle* AllocEZ2STRParticle(Vec3f position, int renderFlags);
CMultiTexParticle* AllocMultiTexParticle(Vec3f position, int renderFlags);
// Gives the particle back to the pool its index names; null is ignored. The caller must
// not touch it afterwards.
void FreeParticle(CParticle* particle);
// Gives every particle of the list back and empties it.
void FreeParticles(std::vector<CParticle*>& particles);
