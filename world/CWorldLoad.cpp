// Map loading and release of CWorld: the world file, attribute map and ground on the main
// thread, the models on the loader thread, placement back on the main thread.
#include "world/CWorld.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/renderer/CRenderer.h"
#include "foundation/shell/ErrorBox.h"
#include "resource/C3dAttr.h"
#include "resource/C3dModelRes.h"
#include "resource/C3dWorldRes.h"
#include "resource/CGndRes.h"
#include "resource/CResMgr.h"
#include "world/C3dActor.h"
#include "resource/C3dBoxTree.h"
#include "world/C3dGround.h"
#include "world/CVideoTextureList.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <set>

namespace
{

// How long the main thread waits for the loader between two redraws of the loading window.
constexpr uint32_t kRedrawMs = 16;
// Progress shown once the map files are read, and once the models are in.
constexpr int kFilesDonePercent = 30;
constexpr int kModelsDonePercent = 90;

void ShowProgress(int percent)
{
    if (g_worldHooks.showLoadingProgress)
        g_worldHooks.showLoadingProgress(percent);
}

void ShowLoadError(const std::string& text)
{
    ShowErrorBox(text.c_str());
}

bool EndsWith(const std::string& text, const char* tail)
{
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// On the loader thread: the model with one lock taken before the manager lets go of it,
// so nothing the main thread unloads meanwhile can free it.
C3dModelRes* LoadFromResourceManager(const std::string& name)
{
    CResMgr* resources = CResMgr::GetInstance();
    CRes* res = resources->GetLocked(name.c_str());
    auto* model = dynamic_cast<C3dModelRes*>(res);
    if (res && !model)
        res->Unlock();
    return model;
}

// Whether the x-z rectangles of a box-tree node and a model's box meet.
bool Overlaps(const C3dBoxTree::lcBox& node, const Vec3f& min, const Vec3f& max)
{
    return min.x <= node.max.x && max.x >= node.min.x && min.z <= node.max.z && max.z >= node.min.z;
}

void FileInLeaves(C3dBoxTree& node, C3dActor* model)
{
    if (!Overlaps(node.GetBox(), model->GetBoxMin(), model->GetBoxMax()))
        return;
    bool hasChildren = false;
    for (int i = 0; i < 4; ++i)
        if (C3dBoxTree* child = node.GetChild(i))
        {
            hasChildren = true;
            FileInLeaves(*child, model);
        }
    if (!hasChildren)
        node.GetActors().push_back(model);
}

// A map file of the resource manager with one lock taken; null, holding nothing, when it
// does not load as that class.
template <class T> T* HoldAs(CResMgr* resources, const std::string& name)
{
    CRes* res = resources->GetLocked(name.c_str());
    T* typed = dynamic_cast<T*>(res);
    if (res && !typed)
        res->Unlock();
    return typed;
}

} // namespace

bool CWorld::LoadWorld(const char* mapName)
{
    Unload();
    const uint32_t serial = ++m_loadSerial;
    std::string name = mapName ? mapName : "";
    if (EndsWith(name, ".rsw"))
        name.resize(name.size() - 4);
    if (name.empty())
    {
        ShowLoadError("No map to load.");
        return false;
    }
    name = CResMgr::GetInstance()->GetAliasedMapName(name.c_str()) + ".rsw";

    ShowProgress(0);
    if (!LoadMapFiles(name))
    {
        ReleaseMap();
        return false;
    }
    ShowProgress(kFilesDonePercent);

    // Each model file once, in the order the world file first names it.
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const C3dWorldRes::lcModel& record : m_worldRes->GetModels())
        if (!record.modelName.empty() && seen.insert(record.modelName).second)
            names.push_back(record.modelName);
    m_loader = std::make_unique<CModelLoader>(
        std::move(names), m_modelSource ? m_modelSource : CModelLoader::Source(LoadFromResourceManager));
    if (!m_loader->Start())
    {
        m_loader.reset();
        ShowLoadError("The model loader of " + name + " could not start.");
        ReleaseMap();
        return false;
    }
    if (!WaitForModels() || serial != m_loadSerial)
        return false; // Unload ran while the models loaded and released everything.
    JoinLoader();
    ShowProgress(kModelsDonePercent);

    PlaceModels();
    if (g_renderer)
    {
        const C3dWorldRes::lcLight& light = m_worldRes->GetLight();
        g_renderer->twoPassAlpha = m_worldRes->GetRenderFlag();
        g_renderer->SetLight(light.direction, light.diffuse, light.ambient);
    }
    SetupMapEffects();
    ShowProgress(100);
    return true;
}

bool CWorld::LoadMapFiles(const std::string& rswName)
{
    m_worldRes = std::make_unique<C3dWorldRes>();
    if (!m_worldRes->Load(rswName.c_str()))
    {
        ShowLoadError("Cannot load the map file " + rswName + ".");
        return false;
    }
    if (m_worldRes->GetAttrFileName().empty())
    {
        ShowLoadError("The map file " + rswName + " names no attribute file.");
        return false;
    }
    CResMgr* resources = CResMgr::GetInstance();
    m_heldAttr = HoldAs<C3dAttr>(resources, m_worldRes->GetAttrFileName());
    if (!m_heldAttr || m_heldAttr->GetWidth() <= 0 || m_heldAttr->GetHeight() <= 0)
    {
        ShowLoadError("Cannot load the attribute file " + m_worldRes->GetAttrFileName() + ".");
        return false;
    }
    m_heldGround = HoldAs<CGndRes>(resources, m_worldRes->GetGroundFileName());
    if (!m_heldGround)
    {
        ShowLoadError("Cannot load the ground file " + m_worldRes->GetGroundFileName() + ".");
        return false;
    }
    // The attribute map has two cells a side for each ground tile; the picking and the
    // ground's cell lookups index one grid by the other.
    if (m_heldAttr->GetWidth() != 2 * m_heldGround->GetWidth() ||
        m_heldAttr->GetHeight() != 2 * m_heldGround->GetHeight())
    {
        ShowLoadError("The ground and attribute files of " + rswName + " do not match in size.");
        return false;
    }
    auto ground = std::make_unique<C3dGround>();
    if (!ground->Build(*m_heldGround))
    {
        ShowLoadError("Cannot build the ground of " + rswName + ".");
        return false;
    }
    ground->ApplyWorldWater(*m_worldRes);
    SetGround(std::move(ground));
    SetAttr(m_heldAttr);
    m_boxTree = m_worldRes->TakeBoxTree();
    auto videos = std::make_unique<CVideoTextureList>();
    // The map videos' sound follows the local player.
    videos->SetListenerSource([this](Vec3f& at) { return m_player && m_player->GetPosition(at); });
    SetVideoList(std::move(videos));
    return true;
}

bool CWorld::WaitForModels()
{
    const uint32_t serial = m_loadSerial;
    // The loading window keeps being drawn; an Unload from there ends the wait.
    while (m_loader && !m_loader->WaitDone(kRedrawMs))
    {
        const size_t total = std::max<size_t>(m_loader->GetTotal(), 1);
        ShowProgress(kFilesDonePercent + static_cast<int>((kModelsDonePercent - kFilesDonePercent) *
                                                          m_loader->GetLoadedCount() / total));
        if (serial != m_loadSerial)
            return false;
    }
    return m_loader != nullptr && serial == m_loadSerial;
}

void CWorld::JoinLoader()
{
    if (!m_loader)
        return;
    m_loader->StopAndWait();
    // Each model came with a lock of its own: the world holds it until the map goes.
    const std::vector<C3dModelRes*>& results = m_loader->GetResults();
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i])
            m_heldModels.emplace_back(m_loader->GetNames()[i], results[i]);
    m_loader.reset();
}

void CWorld::PlaceModels()
{
    for (const C3dWorldRes::lcModel& record : m_worldRes->GetModels())
    {
        const auto held = std::find_if(m_heldModels.begin(), m_heldModels.end(),
                                       [&](const auto& entry) { return entry.first == record.modelName; });
        auto model = std::make_unique<C3dActor>();
        if (held == m_heldModels.end() || !model->Build(record, held->second))
            continue;
        C3dActor* placed = AddModel(std::move(model));
        FileInBoxTree(placed);
        held->second->RegisterVideoTextures(record.position.x, record.position.y, record.position.z,
                                            [this](const std::string& texture, const Vec3f& at) {
                                                if (m_videoList)
                                                    m_videoList->Register(texture, at);
                                            });
    }
}

void CWorld::FileInBoxTree(C3dActor* model)
{
    if (m_boxTree && model && model->HasBox())
        FileInLeaves(*m_boxTree, model);
}

void CWorld::SetupMapEffects()
{
    if (!m_worldRes)
        return;
    for (const C3dWorldRes::lcEffect& effect : m_worldRes->GetEffects())
    {
        if (g_worldHooks.isRegisteredEffect && g_worldHooks.isRegisteredEffect(effect.effectId))
        {
            if (g_worldHooks.launchMapEffect)
                g_worldHooks.launchMapEffect(effect.effectId, effect.position);
        }
        else if (g_worldHooks.startEffectLauncher)
            g_worldHooks.startEffectLauncher(effect.effectId, effect.position);
    }
    if (g_worldHooks.loadEffectToolData)
        g_worldHooks.loadEffectToolData();
}

void CWorld::ReleaseMap()
{
    if (m_loader)
        m_loader->Stop();
    JoinLoader();
    ClearModels();
    m_boxTree.reset();
    SetGround(nullptr);
    SetAttr(nullptr);
    if (m_videoList)
        m_videoList->Clear();
    m_videoList.reset();
    if (m_heldAttr)
        m_heldAttr->Unlock();
    if (m_heldGround)
        m_heldGround->Unlock();
    m_heldAttr = nullptr;
    m_heldGround = nullptr;
    // The models go with the map: their textures are unpinned at once, not after the
    // resource manager's idle time.
    CResMgr* resources = CResMgr::GetInstance();
    for (const auto& entry : m_heldModels)
        resources->UnlockAndUnload(entry.second);
    m_heldModels.clear();
    m_worldRes.reset();
}

void CWorld::Unload()
{
    ++m_loadSerial;
    const bool hadMap = m_loader || m_worldRes || m_ground || !m_models.empty();
    ReleaseMap();
    ClearObjects();
    if (!hadMap)
        return;
    CResMgr::GetInstance()->PurgeUnused();
    g_texMgr.PurgeUnused();
}
