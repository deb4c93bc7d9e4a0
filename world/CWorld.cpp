#include "world/CWorld.h"

#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/QueuedPrimitives.h"
#include "resource/C3dAttr.h"
#include "resource/C3dWorldRes.h"
#include "session/CSessionMgr.h"
#include "world/C3dActor.h"
#include "resource/C3dBoxTree.h"
#include "world/C3dGround.h"
#include "world/IWorldVideoList.h"
#include "world/WorldHooks.h"

#include <algorithm>

namespace
{

// Every world alive, for the renderer's after-frame hook.
std::vector<CWorld*>& LiveWorlds()
{
    static std::vector<CWorld*> worlds;
    return worlds;
}

bool EraseOne(std::vector<CGameObject*>& list, const CGameObject* object)
{
    const auto it = std::find(list.begin(), list.end(), object);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

CGameObject* FindById(const std::vector<CGameObject*>& list, int id)
{
    for (CGameObject* object : list)
        if (object && object->aid == id)
            return object;
    return nullptr;
}

} // namespace

CWorld::CWorld(CMode* owner) : m_owner(owner)
{
    // A new world shows no score board until the server sends scores.
    g_sessionMgr.m_battlefieldScoreA = -1;
    g_sessionMgr.m_battlefieldScoreB = -1;
    LiveWorlds().push_back(this);
}

CWorld::~CWorld()
{
    auto& worlds = LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
    ReleaseMap();
    m_passDepth = 0;
    // Quads queued by this frame may point into the objects: they go with the world
    // rather than being drawn from freed memory.
    if (m_frameOpen && g_renderer)
        g_renderer->ClearRenderLists();
    m_frameOpen = false;
    DeleteEverything();
}

void CWorld::DeleteEverything()
{
    const std::vector<CGameObject*> objects = m_objects;
    for (CGameObject* object : objects)
        if (object && object->m_world == this)
            Retire(object);
    m_playerIndex.clear();
    m_player = nullptr;
    DestroyRetired();
}

bool CWorld::AddGameObject(CGameObject* object)
{
    if (!object || object->m_world || object->m_retired)
        return false;
    object->m_world = this;
    m_objects.push_back(object);
    return true;
}

bool CWorld::ContainsActor(const CGameObject* object) const
{
    return std::find(m_actors.begin(), m_actors.end(), object) != m_actors.end();
}

bool CWorld::AddActor(CGameObject* actor)
{
    if (!actor || actor == m_player || actor->m_retired || (actor->m_world && actor->m_world != this))
        return false;
    if (!actor->m_world)
        AddGameObject(actor);
    if (!ContainsActor(actor))
        m_actors.push_back(actor);
    return true;
}

bool CWorld::AddItem(CGameObject* item)
{
    if (!item || item->m_retired || (item->m_world && item->m_world != this))
        return false;
    if (!item->m_world)
        AddGameObject(item);
    if (std::find(m_items.begin(), m_items.end(), item) == m_items.end())
        m_items.push_back(item);
    return true;
}

bool CWorld::AddSkill(CGameObject* unit)
{
    if (!AddActor(unit))
        return false;
    if (std::find(m_skills.begin(), m_skills.end(), unit) == m_skills.end())
        m_skills.push_back(unit);
    return true;
}

CGameObject* CWorld::FindActor(int aid) const
{
    return FindById(m_actors, aid);
}

CGameObject* CWorld::FindGameActor(int aid) const
{
    if (m_player && m_player->aid == aid)
        return m_player;
    return FindActor(aid);
}

CGameObject* CWorld::FindPcByGID(int gid) const
{
    for (CGameObject* actor : m_actors)
        if (!actor->isRemoving && actor->gid == gid)
            return actor;
    return nullptr;
}

CGameObject* CWorld::FindSkill(int id) const
{
    return FindById(m_skills, id);
}

CGameObject* CWorld::GetItem(int id) const
{
    return FindById(m_items, id);
}

CGameActor* CWorld::GetActorByAID(int aid) const
{
    CGameObject* object = FindActor(aid);
    return object ? object->AsActor() : nullptr;
}

CGameActor* CWorld::GetGameActorByAID(int aid) const
{
    CGameObject* object = FindGameActor(aid);
    return object ? object->AsActor() : nullptr;
}

CGameActor* CWorld::GetPcByGID(int gid) const
{
    CGameObject* object = FindPcByGID(gid);
    return object ? object->AsActor() : nullptr;
}

CGameActor* CWorld::GetSkill(int id) const
{
    CGameObject* object = FindSkill(id);
    return object ? object->AsActor() : nullptr;
}

CGameObject* CWorld::CreatePlayer()
{
    if (!g_worldHooks.makePlayer)
        return nullptr;
    CGameObject* player = g_worldHooks.makePlayer();
    if (!player || !AddGameObject(player))
        return nullptr;
    // One player at a time: an earlier one leaves with its place.
    if (m_player)
        Retire(m_player);
    m_player = player;
    DestroyRetired();
    return player;
}

void CWorld::SetupPlayer()
{
    if (m_player && g_worldHooks.setupPlayer)
        g_worldHooks.setupPlayer(*m_player);
}

bool CWorld::DeleteActor(int id)
{
    return Delete(FindActor(id));
}

bool CWorld::DeleteItem(int id)
{
    return Delete(GetItem(id));
}

bool CWorld::Delete(CGameObject* object)
{
    if (!object)
        return false;
    Retire(object);
    DestroyRetired();
    return true;
}

bool CWorld::DeleteSkill(int id)
{
    CGameObject* unit = FindSkill(id);
    if (!unit)
        return false;
    if (unit->MustLinger())
    {
        // Out of the lookups now; its step ends it once its effects are done.
        EraseOne(m_skills, unit);
        EraseOne(m_actors, unit);
        m_lingering.push_back(unit);
        unit->isRemoving = 1;
        return false;
    }
    return Delete(unit);
}

void CWorld::ClearObjects()
{
    DeleteEverything();
    if (m_onObjectsCleared)
        m_onObjectsCleared();
}

void CWorld::Clear()
{
    if (g_worldHooks.deleteAllEffects)
        g_worldHooks.deleteAllEffects();
    ClearObjects();
    pvpFlag = type2Flag = siegeFlag = battlefieldFlag = numberEffectFlag = 0;
}

void CWorld::IndexPlayerCell(int id, int cellX, int cellY)
{
    float x = 0, z = 0;
    CellToWorld(cellX, cellY, &x, &z);
    IndexPlayerPos(id, x, z);
}

void CWorld::IndexPlayerPos(int id, float x, float z)
{
    m_playerIndex[id] = {x, z};
}

void CWorld::CellToWorld(int cellX, int cellY, float* x, float* z) const
{
    const int width = m_attr ? m_attr->GetWidth() : 0;
    const int height = m_attr ? m_attr->GetHeight() : 0;
    if (x)
        *x = static_cast<float>((cellX - width / 2) * kCellSize);
    if (z)
        *z = static_cast<float>((cellY - height / 2) * kCellSize);
}

void CWorld::CellCentreToWorld(float cellX, float cellY, float* x, float* z) const
{
    const float width = m_attr ? static_cast<float>(m_attr->GetWidth()) : 0.0f;
    const float height = m_attr ? static_cast<float>(m_attr->GetHeight()) : 0.0f;
    constexpr float kCell = static_cast<float>(kCellSize);
    if (x)
        *x = (cellX - width * 0.5f) * kCell + kCell * 0.5f;
    if (z)
        *z = (cellY - height * 0.5f) * kCell + kCell * 0.5f;
}

float CWorld::GetGroundHeight(float x, float z) const
{
    return m_attr ? m_attr->GetHeight(x, z) : 0.0f;
}

void CWorld::ProcessGameObjects()
{
    if (m_videoList)
        m_videoList->UpdateAll();
    ++m_passDepth;
    // By index: objects filed during the pass run in it, removed ones leave a hole.
    for (size_t i = 0; i < m_objects.size(); ++i)
    {
        CGameObject* object = m_objects[i];
        if (object && !object->OnProcess() && object->m_world == this)
        {
            m_objects[i] = nullptr;
            m_hasHoles = true;
            Retire(object);
        }
    }
    EndPass();
    for (const auto& model : m_models)
        model->Advance(kTickMs);
    // A frame drawn into the lists and never presented (a skipped draw) holds nothing of
    // the objects once the lists are empty: what this tick retired goes now.
    if (m_frameOpen && (!g_renderer || !HasQueuedPrimitives(*g_renderer)))
        OnFrameFlushed();
}

void CWorld::RenderGameObjects(const Matrix& view, CActorPickNode* picks)
{
    // Quads queued now may point into the objects until the renderer has drawn them.
    if (g_renderer)
        m_frameOpen = true;
    if (++CGameObject::s_drawPass == 0)
        CGameObject::s_drawPass = 1;
    ++m_passDepth;
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (CGameObject* object = m_objects[i])
        {
            object->Render(view);
            // The object may have removed itself while drawing.
            if (!picks || m_objects[i] != object)
                continue;
            CActorPickNode::lcPick pick;
            pick.objectId = object->aid;
            if (object->GetPickEntry(pick))
                picks->Add(pick);
        }
    EndPass();
}

void CWorld::EndPass()
{
    if (--m_passDepth == 0 && m_hasHoles)
    {
        m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), nullptr), m_objects.end());
        m_hasHoles = false;
    }
    DestroyRetired();
}

void CWorld::OnFrameFlushed()
{
    m_frameOpen = false;
    DestroyRetired();
}

void CWorld::FlushAllFrames()
{
    const std::vector<CWorld*> worlds = LiveWorlds();
    for (CWorld* world : worlds)
        world->OnFrameFlushed();
}

void CWorld::SetGround(std::unique_ptr<C3dGround> ground)
{
    m_ground = std::move(ground);
    if (m_ground)
        m_ground->SetAttr(m_attr);
}

void CWorld::SetAttr(C3dAttr* attr)
{
    m_attr = attr;
    if (m_ground)
        m_ground->SetAttr(attr);
    m_pickTreeStale = true;
}

float CWorld::GetHeight(float x, float z) const
{
    return m_attr ? m_attr->GetHeight(x, z) : 0.0f;
}

C3dActor* CWorld::AddModel(std::unique_ptr<C3dActor> model)
{
    if (!model)
        return nullptr;
    m_models.push_back(std::move(model));
    m_pickTreeStale = true;
    return m_models.back().get();
}

void CWorld::ClearModels()
{
    m_models.clear();
    m_pickTree.Clear();
    m_pickTreeStale = true;
}

void CWorld::RenderScene(const Matrix& view)
{
    if (m_ground)
        m_ground->Render(view);
    for (const auto& model : m_models)
        model->Render(view);
}

const CPickTree& CWorld::GetPickTree()
{
    if (m_pickTreeStale)
    {
        std::vector<C3dActor*> models;
        models.reserve(m_models.size());
        for (const auto& model : m_models)
            models.push_back(model.get());
        m_pickTree.Build(m_attr, models);
        m_pickTreeStale = false;
    }
    return m_pickTree;
}

void CWorld::CollectPickBlocks(const Ray& ray, const CPickTree& tree,
                               std::vector<const CPickTree::lcBlock*>& out) const
{
    tree.Collect(ray, out);
}

void CWorld::CollectPickBlocks(const Ray& ray, std::vector<const CPickTree::lcBlock*>& out)
{
    CollectPickBlocks(ray, GetPickTree(), out);
}

void CWorld::ClearOccluderMarks()
{
    for (const auto& model : m_models)
        model->ClearHiding();
    if (m_ground)
        m_ground->ClearMarks();
}

void CWorld::MarkOccluders(const Ray& ray, float limit, bool groundToo)
{
    ClearOccluderMarks();
    std::vector<const CPickTree::lcBlock*> blocks;
    CollectPickBlocks(ray, blocks);
    Ray bounded = ray;
    bounded.length = limit;
    for (const CPickTree::lcBlock* block : blocks)
    {
        for (C3dActor* model : block->models)
            model->MarkIfHiding(bounded);
        if (!groundToo || !m_ground)
            continue;
        for (int row = block->firstRow; row <= block->lastRow; ++row)
            for (int col = block->firstCol; col <= block->lastCol; ++col)
                m_ground->MarkCellIfHit(ray, col, row, limit);
    }
}

void CWorld::SetVideoList(std::unique_ptr<IWorldVideoList> list)
{
    if (m_videoList)
        m_videoList->Clear();
    m_videoList = std::move(list);
}

void CWorld::Unlink(CGameObject* object)
{
    if (m_passDepth > 0)
    {
        const auto it = std::find(m_objects.begin(), m_objects.end(), object);
        if (it != m_objects.end())
        {
            *it = nullptr;
            m_hasHoles = true;
        }
    }
    else
        EraseOne(m_objects, object);
    if (EraseOne(m_actors, object))
        m_playerIndex.erase(object->aid);
    EraseOne(m_items, object);
    EraseOne(m_skills, object);
    EraseOne(m_lingering, object);
    if (object == m_player)
        m_player = nullptr;
    object->m_world = nullptr;
}

void CWorld::Retire(CGameObject* object)
{
    Unlink(object);
    object->m_retired = true;
    m_retired.push_back(object);
}

void CWorld::ForgetDeleted(CGameObject* object)
{
    Unlink(object);
}

void CWorld::DestroyRetired()
{
    if (!CanDestroyNow() || m_destroying)
        return;
    m_destroying = true;
    // A destructor may remove further objects; they join the next round.
    while (!m_retired.empty())
    {
        std::vector<CGameObject*> batch;
        batch.swap(m_retired);
        for (CGameObject* object : batch)
            delete object;
    }
    m_destroying = false;
}

int CWorld::GetActorKind(int aid) const
{
    CGameObject::ActorFacts facts;
    const CGameObject* actor = FindActor(aid);
    return actor && actor->GetActorFacts(facts) ? facts.objectKind : -1;
}

bool CWorld::GetActorSpriteJob(int aid, int* job) const
{
    CGameObject::ActorFacts facts;
    const CGameObject* actor = FindActor(aid);
    if (!actor || !actor->GetActorFacts(facts))
        return false;
    if (job)
        *job = facts.spriteJob;
    return true;
}

CSessionHost::ActorInfo CWorld::GetActorInfo(int aid) const
{
    CSessionHost::ActorInfo info;
    const CGameObject* actor = FindActor(aid);
    CGameObject::ActorFacts facts;
    if (!actor || !actor->GetActorFacts(facts))
        return info;
    info.found = true;
    info.charId = actor->gid;
    info.level = facts.level;
    info.job = facts.job;
    return info;
}

bool CWorld::GetLocalPlayerGuildId(int* guildId) const
{
    CGameObject::ActorFacts facts;
    if (!m_player || !m_player->GetActorFacts(facts))
        return false;
    if (guildId)
        *guildId = facts.guildId;
    return true;
}
