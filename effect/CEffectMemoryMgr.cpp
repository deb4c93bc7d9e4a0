#include "effect/CEffectMemoryMgr.h"

#include "effect/CEZ2STRParticle.h"
#include "effect/CMultiTexParticle.h"
#include "effect/CParticle.h"
#include "effect/CSpriteParticle.h"
#include "effect/IEffectMemoryPool.h"
#include "platform/ui/MessageBox.h"

#include <deque>
#include <new>

CEffectMemoryMgr* g_effectMemoryMgr = nullptr;

namespace
{

// The queue of one particle class. It owns the particles in its queue; a particle handed
// out belongs to the effect that took it until it comes back.
template <class T> class CEffectMemoryPool : public IEffectMemoryPool
{
public:
    ~CEffectMemoryPool() override
    {
        for (CParticle* particle : m_free)
            delete particle;
    }
    CParticle* Alloc() override
    {
        if (!m_free.empty())
        {
            T* particle = static_cast<T*>(m_free.front());
            m_free.pop_front();
            particle->Reset();
            return particle;
        }
        return new (std::nothrow) T(Vec3f{}, -1);
    }
    void Free(CParticle* particle) override { m_free.push_back(particle); }
    size_t FreeCount() const override { return m_free.size(); }

private:
    std::deque<CParticle*> m_free;
};

void ReportSequenceError()
{
    platform::MessageBox::Show("Input sequence is incorrect.", "CEffectMemoryMgr error", platform::MB_OK);
}

template <class T> T* Alloc(int poolIndex, const Vec3f& position, int renderFlags)
{
    if (!g_effectMemoryMgr)
        return nullptr;
    auto* particle = static_cast<T*>(g_effectMemoryMgr->GetParticle(poolIndex));
    if (!particle)
        return nullptr;
    particle->poolIndex = poolIndex;
    particle->position = position;
    particle->renderFlags = renderFlags;
    return particle;
}

} // namespace

bool CEffectMemoryMgr::CreateInstance()
{
    if (g_effectMemoryMgr)
        return false;
    g_effectMemoryMgr = new (std::nothrow) CEffectMemoryMgr();
    if (!g_effectMemoryMgr)
        return false;
    if (!g_effectMemoryMgr->m_poolsBuilt)
    {
        DestroyInstance();
        return false;
    }
    return true;
}

void CEffectMemoryMgr::DestroyInstance()
{
    delete g_effectMemoryMgr;
    g_effectMemoryMgr = nullptr;
}

CEffectMemoryMgr::CEffectMemoryMgr()
{
    m_poolsBuilt = CreatePools();
}

CEffectMemoryMgr::~CEffectMemoryMgr() = default;

bool CEffectMemoryMgr::CreatePools()
{
    if (!m_pools.empty())
    {
        ReportSequenceError();
        return false;
    }
    m_pools.push_back(std::make_unique<CEffectMemoryPool<CParticle>>());
    auto append = [this](int index, std::unique_ptr<IEffectMemoryPool> pool) {
        if (m_pools.size() != static_cast<size_t>(index))
        {
            ReportSequenceError();
            return false;
        }
        m_pools.push_back(std::move(pool));
        return true;
    };
    return append(POOL_SPRITE, std::make_unique<CEffectMemoryPool<CSpriteParticle>>()) &&
           append(POOL_EZ2STR, std::make_unique<CEffectMemoryPool<CEZ2STRParticle>>()) &&
           append(POOL_MULTITEX, std::make_unique<CEffectMemoryPool<CMultiTexParticle>>());
}

CParticle* CEffectMemoryMgr::GetParticle(int poolIndex)
{
    if (poolIndex < 0 || static_cast<size_t>(poolIndex) >= m_pools.size())
        return nullptr;
    return m_pools[poolIndex]->Alloc();
}

void CEffectMemoryMgr::ReturnParticle(int poolIndex, CParticle* particle)
{
    if (!particle || poolIndex < 0 || static_cast<size_t>(poolIndex) >= m_pools.size())
        return;
    m_pools[poolIndex]->Free(particle);
}

CParticle* AllocParticle(Vec3f position, int renderFlags)
{
    return Alloc<CParticle>(CEffectMemoryMgr::POOL_PARTICLE, position, renderFlags);
}

CSpriteParticle* AllocSpriteParticle(Vec3f position, int renderFlags)
{
    return Alloc<CSpriteParticle>(CEffectMemoryMgr::POOL_SPRITE, position, renderFlags);
}

CEZ2STRParticle* AllocEZ2STRParticle(Vec3f position, int renderFlags)
{
    return Alloc<CEZ2STRParticle>(CEffectMemoryMgr::POOL_EZ2STR, position, renderFlags);
}

CMultiTexParticle* AllocMultiTexParticle(Vec3f position, int renderFlags)
{
    return Alloc<CMultiTexParticle>(CEffectMemoryMgr::POOL_MULTITEX, position, renderFlags);
}

void FreeParticle(CParticle* particle)
{
    if (!particle)
        return;
    // Effects that outlive the pools at shutdown give their particles up for good.
    if (g_effectMemoryMgr && particle->poolIndex >= 0 && particle->poolIndex < CEffectMemoryMgr::POOL_COUNT)
        g_effectMemoryMgr->ReturnParticle(particle->poolIndex, particle);
    else
        delete particle;
}

void FreeParticles(std::vector<CParticle*>& particles)
{
    for (CParticle* particle : particles)
        FreeParticle(particle);
    particles.clear();
}
