#include "effect/CEffectMgr.h"

#include "actor/CGameActor.h"
#include "effect/CAllocator.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectIdSet.h"
#include "effect/CPlaceholderEffect.h"
#include "effect/CPreviewEffectLink.h"
#include "effect/EffectAllocators.h"
#include "effect/EffectClassTable.h"
#include "effect/EffectToolData.h"
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <new>

CEffectMgr* g_effectMgr = nullptr;

namespace
{

bool IsTrackedId(int effectId)
{
    return std::find(std::begin(CEffectMgr::kTrackedIds), std::end(CEffectMgr::kTrackedIds), effectId) !=
           std::end(CEffectMgr::kTrackedIds);
}

// Effects 978 and 979 do not start on an owner that shows effect 200.
constexpr int kLevel99AuraId = 200;
constexpr int kLevel150Id = 978;
constexpr int kLevel150SubId = 979;

} // namespace

bool CEffectMgr::CreateInstance()
{
    if (g_effectMgr)
        return false;
    g_effectMgr = new (std::nothrow) CEffectMgr();
    if (!g_effectMgr)
        return false;
    if (!g_effectMgr->m_initialised)
    {
        delete g_effectMgr;
        g_effectMgr = nullptr;
        return false;
    }
    return true;
}

void CEffectMgr::DestroyInstance()
{
    delete g_effectMgr;
    g_effectMgr = nullptr;
}

CEffectMgr::CEffectMgr()
{
    m_initialised = RegisterAllEffects();
}

CEffectMgr::~CEffectMgr()
{
    ClearAll();
}

CEffect* CEffectMgr::LaunchEffect(SEffectLaunchInfo info)
{
    if (info.effectId < 0 || info.effectId > kMaxEffectId)
        return nullptr;
    if ((info.effectId == kLevel150Id || info.effectId == kLevel150SubId) &&
        FindEffect(info.ownerGid, kLevel99AuraId))
        return nullptr;
    if (info.ownerGid != 0)
    {
        if (CEffect* existing = FindKeyedEffect(info.ownerGid, info.instanceKey, info.effectId))
        {
            if (info.instanceKey > 0)
                return nullptr;
            if (existing->m_isExclusive || info.reuseExisting)
                return existing;
        }
    }
    const auto allocator = m_allocators.find(info.effectId);
    if (allocator == m_allocators.end())
        return nullptr;
    CEffect* effect = allocator->second->Create();
    if (!effect)
        return nullptr;

    effect->SetOwner(info.ownerGid);
    effect->SetTarget(info.targetGid);
    effect->m_position = Vec3f{info.x, info.y, info.z};
    effect->m_effectId = info.effectId;
    if (info.colourParam != -1)
        effect->m_colourParam = info.colourParam;
    if (info.instanceKey > 0)
    {
        effect->m_instanceKey = info.instanceKey;
        effect->m_isExclusive = true;
    }
    // An effect whose set-up failed is filed like any other; it ends by its own rules.
    effect->Init();
    effect->InitSound();

    m_owners[info.ownerGid].push_back(effect);
    if (IsTrackedId(info.effectId))
        m_tracked[info.effectId].push_back(effect);

    bool forceRender = false;
    if (CLuaBridge* lua = CEffectEnvironment::Current().GetLua())
        if (!lua->CallFunc("IsForceRenderEffect", "d>b", info.effectId, &forceRender))
            forceRender = false;
    effect->m_forceRender = forceRender;
    return effect;
}

bool CEffectMgr::IsRegisteredEffect(int effectId) const
{
    return m_allocators.count(effectId) != 0;
}

CEffect* CEffectMgr::FindEffect(int ownerGid, int effectId) const
{
    const auto owner = m_owners.find(ownerGid);
    if (owner == m_owners.end())
        return nullptr;
    for (CEffect* effect : owner->second)
        if (effect->m_effectId == effectId)
            return effect;
    return nullptr;
}

CEffect* CEffectMgr::FindKeyedEffect(int ownerGid, int instanceKey, int effectId) const
{
    const auto owner = m_owners.find(ownerGid);
    if (owner == m_owners.end())
        return nullptr;
    for (CEffect* effect : owner->second)
        if (effect->m_effectId == effectId && effect->m_instanceKey == instanceKey)
            return effect;
    return nullptr;
}

CEffect* CEffectMgr::FindTrackedEffect(int effectId, unsigned index) const
{
    const auto tracked = m_tracked.find(effectId);
    if (tracked == m_tracked.end() || index >= tracked->second.size())
        return nullptr;
    return tracked->second[index];
}

const std::vector<CEffect*>* CEffectMgr::GetOwnerList(int ownerGid) const
{
    const auto owner = m_owners.find(ownerGid);
    return owner == m_owners.end() ? nullptr : &owner->second;
}

void CEffectMgr::Detach(CEffect* effect)
{
    const auto owner = m_owners.find(effect->m_ownerGid);
    if (owner != m_owners.end())
        std::erase(owner->second, effect);
    // The slot stays, so the effects started after it keep their indexes for the
    // effect-tool data; it answers null from now on.
    const auto tracked = m_tracked.find(effect->m_effectId);
    if (tracked != m_tracked.end())
        std::replace(tracked->second.begin(), tracked->second.end(), effect, static_cast<CEffect*>(nullptr));
}

void CEffectMgr::DeleteEffect(CEffect* effect, bool /*detachFromOwner*/)
{
    if (!effect || IsPending(effect))
        return;
    m_pending.push_back(effect);
    m_pendingSet.insert(effect);
    Detach(effect);
}

void CEffectMgr::RemoveEffect(int ownerGid, int effectId)
{
    DeleteEffect(FindEffect(ownerGid, effectId), true);
}

void CEffectMgr::RemoveEffectByKey(int ownerGid, int instanceKey, int effectId)
{
    if (ownerGid > 0 && instanceKey > 0)
        DeleteEffect(FindKeyedEffect(ownerGid, instanceKey, effectId), true);
}

void CEffectMgr::DeleteEffectsOfOwner(int ownerGid)
{
    const auto owner = m_owners.find(ownerGid);
    if (owner == m_owners.end())
        return;
    // Taken out first: queuing detaches, which would edit the list being walked.
    EffectList effects;
    effects.swap(owner->second);
    for (CEffect* effect : effects)
        DeleteEffect(effect, true);
}

void CEffectMgr::Flush()
{
    // Release may start or end other effects; whatever it queues goes in this flush too.
    while (!m_pending.empty())
    {
        std::vector<CEffect*> batch;
        batch.swap(m_pending);
        for (CEffect* effect : batch)
        {
            effect->Release();
            CPreviewEffectLink::Forget(effect);
            m_pendingSet.erase(effect);
            delete effect;
        }
    }
    m_flushWaiting = false;
}

void CEffectMgr::FlushDeletedEffects()
{
    if (m_walkDepth > 0)
    {
        m_flushWaiting = true;
        return;
    }
    Flush();
}

void CEffectMgr::DeleteAllEffects()
{
    for (const auto& entry : m_owners)
        DeleteEffectsOfOwner(entry.first);
    m_owners.clear();
    m_tracked.clear();
    FlushDeletedEffects();
}

template <typename Step> void CEffectMgr::WalkOwners(Step step)
{
    // Effects may start, end or remove other effects while they run: the owners are
    // walked as they stood, and a flush asked for meanwhile waits for the walk to end.
    ++m_walkDepth;
    std::vector<int> owners;
    owners.reserve(m_owners.size());
    for (const auto& entry : m_owners)
        owners.push_back(entry.first);
    for (int ownerGid : owners)
        step(ownerGid);
    if (--m_walkDepth == 0 && m_flushWaiting)
        Flush();
}

template <typename Visit> void CEffectMgr::EachRunning(int ownerGid, Visit visit)
{
    // The list as it stands now; effects queued meanwhile are skipped, and effects started
    // meanwhile wait for the next walk.
    const auto owner = m_owners.find(ownerGid);
    if (owner == m_owners.end())
        return;
    const EffectList walk = owner->second;
    for (CEffect* effect : walk)
        if (!IsPending(effect))
            visit(effect);
}

void CEffectMgr::ProcessAll()
{
    WalkOwners([this](int ownerGid) {
        EachRunning(ownerGid, [this](CEffect* effect) {
            if (effect->RemoveIfDead())
                DeleteEffect(effect, false);
        });
        EachRunning(ownerGid, [ownerGid](CEffect* effect) { effect->ProcessFrame(ownerGid); });
    });
}

void CEffectMgr::RenderAll()
{
    WalkOwners([this](int ownerGid) { EachRunning(ownerGid, [](CEffect* effect) { effect->RenderIfVisible(); }); });
}

void CEffectMgr::ShowLightningAura(CGameActor* actor, bool show, int skip)
{
    if (!actor || skip != 0)
        return;
    CEffectEnvironment::Current().ClearJobEffects(*actor);
    if (!show)
        return;
    SEffectLaunchInfo info;
    info.ownerGid = actor->aid;
    info.effectId = kLevel99AuraId;
    info.x = actor->position.x;
    info.y = actor->position.y;
    info.z = actor->position.z;
    if (CEffect* effect = LaunchEffect(info))
    {
        effect->SetTexture(platform::AcpLiteral("effect\\번개3.bmp"));
        effect->SetColor(80, 80, 255);
    }
}

void CEffectMgr::LoadEffectToolData()
{
    // Only maps that started an effect of a tracked kind have data to read.
    if (m_tracked.empty())
        return;
    CEffectEnvironment& environment = CEffectEnvironment::Current();
    if (CLuaBridge* lua = environment.GetLua())
        LoadEffectToolDataOfWorld(*lua, environment.GetWorldName());
}

bool CEffectMgr::RegisterAllocator(int effectId, std::unique_ptr<CAllocator> allocator)
{
    if (!allocator)
        return false;
    return m_allocators.emplace(effectId, std::move(allocator)).second;
}

bool CEffectMgr::RegisterAllEffects()
{
    // Every fixed id with the class of its row, in ascending order; the hat block, the
    // test block and the data-driven block sit where their ids decide which registration
    // wins a collision.
    std::map<int, const char*> fixed;
    for (const EffectClassRow& row : EffectClassRows())
        for (int id : CEffectIdSet::Parse(row.ids))
            if (id < kEffectTestIdFirst || id > kEffectTestIdLast)
                fixed.emplace(id, row.className);

    auto registerId = [this](int id, const char* className) {
        return RegisterAllocator(id, MakeEffectAllocator(className));
    };
    for (const auto& [id, className] : fixed)
    {
        if (!registerId(id, className))
            return false;
        if (id == kHatBlockAfterId)
        {
            int hatCount = 0;
            if (CLuaBridge* lua = CEffectEnvironment::Current().GetLua())
                if (!lua->CallFunc("GetTableSizeForC", "s>d", "hatEffectTable", &hatCount))
                    hatCount = 0;
            for (int i = 1; i <= hatCount; ++i)
                if (!registerId(kHatIdBase + i, kStrEffectClassName))
                    return false;
        }
        else if (id == kTestBlockAfterId)
        {
            for (int testId = kEffectTestIdFirst; testId <= kEffectTestIdLast; ++testId)
                if (!registerId(testId, kStrEffectClassName))
                    return false;
        }
        else if (id == kDataBlockAfterId)
        {
            // An id already taken keeps its first class; the rest of the list goes on.
            for (int dataId : CEZ2STREffectMgr::GetInstance()->GetEffectIds())
                registerId(dataId, kStrEffectExClassName);
        }
    }
    return true;
}

void CEffectMgr::ClearAll()
{
    m_allocators.clear();
    DeleteAllEffects();
}
