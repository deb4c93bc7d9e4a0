#include "effect/EffectHooks.h"

#include "effect/CEffectSkillHost.h"
#include "effect/EffectClassCalls.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/RenderGlobals.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/ObjectHooks.h"
#include "foundation/shell/CShellHooks.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectEnvironment.h"
#include "effect/CEffectMgr.h"
#include "effect/CPreviewEffectLink.h"
#include "effect/ICloudEffect.h"
#include "effect/classes/ground/CCaneOfEvilEyeEffect.h"
#include "effect/classes/auras/CChangeSizeEffect.h"
#include "effect/classes/particles/CEmitterEffect.h"
#include "foundation/lua/EffectToolCommands.h"
#include "foundation/text/RelativeName.h"
#include "resource/CEZeffectRes.h"
#include "foundation/math/Vec3f.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int kEmitterEffectId = 974;
constexpr int kAnimatedEmitterEffectId = 1073;
constexpr int kMagicFloorEffectId = 1025;
constexpr int kStrFileEffectId = 1412;
enum ToolField
{
    FIELD_RESET = 0,
    FIELD_TEXTURE = 10,
    FIELD_STR_FILE = 47,
    FIELD_RENDER_FLAGS = 48,
    FIELD_ZOOM = 49,
    FIELD_ALPHA = 50,
};

int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int ValueAsInt(double value)
{
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(value);
}

// Starts the class of the id for an owner at a position through the manager.
bool EffectHooksLaunch(int ownerId, int effectId, const Vec3f& position, int targetId, int colourParam)
{
    return CEffectSkillHost::LaunchInManager(ownerId, effectId, position, targetId, colourParam) != nullptr;
}

// The index-th live effect of a tracked id; null for a negative index.
CEffect* FindToolEffect(int effectId, int index)
{
    if (!g_effectMgr || index < 0)
        return nullptr;
    return g_effectMgr->FindTrackedEffect(effectId, static_cast<unsigned>(index));
}

// The STR clip's commands: its file, render flags, zoom and alpha factor (held to 0..1).
void SetStrField(CEffect& effect, int code, const std::vector<double>& values, const std::string& text)
{
    switch (code)
    {
    case FIELD_STR_FILE:
        effect.SetStrFile(text.c_str());
        break;
    case FIELD_RENDER_FLAGS:
        effect.SetRenderFlags(ValueAsInt(values[0]));
        break;
    case FIELD_ZOOM:
        effect.SetScale(static_cast<float>(values[0]));
        break;
    case FIELD_ALPHA:
        // NaN is no factor at all.
        effect.SetAlpha(values[0] >= 0.0 ? static_cast<float>(std::min(values[0], 1.0)) : 0.0f);
        break;
    default:
        break;
    }
}

} // namespace

void InstallEffectHooks()
{
    // Effects removed during a tick die once the frame that may still draw them is
    // drawn; then the world's removed objects.
    g_rendererHooks.flushDeletedEffects = [] {
        if (g_effectMgr)
            g_effectMgr->FlushDeletedEffects();
        CWorld::FlushAllFrames();
    };
    g_worldHooks.deleteAllEffects = [] {
        if (g_effectMgr)
            g_effectMgr->DeleteAllEffects();
    };
    // The view draws the effects once per frame with its matrix, which the effects use
    // until the next frame.
    g_worldHooks.renderEffects = [](const Matrix& view) {
        CEffectEnvironment::SetFrameView(view);
        if (g_effectMgr)
            g_effectMgr->RenderAll();
    };
    // The map's effect objects: those of registered ids through the manager, without owner.
    g_worldHooks.isRegisteredEffect = [](int effectId) { return g_effectMgr && g_effectMgr->IsRegisteredEffect(effectId); };
    g_worldHooks.launchMapEffect = [](int effectId, const Vec3f& position) {
        if (!g_effectMgr)
            return;
        SEffectLaunchInfo info;
        info.effectId = effectId;
        info.x = position.x;
        info.y = position.y;
        info.z = position.z;
        g_effectMgr->LaunchEffect(info);
    };
    // The clouds of a map's sky: no owner, the cloud's parameters, then a fresh cycle.
    g_worldHooks.launchCloud = [](const CMapSkyMgr::lcCloud& cloud) {
        if (!g_effectMgr)
            return;
        SEffectLaunchInfo info;
        info.effectId = CMapSkyMgr::kCloudEffectId;
        info.x = cloud.position.x;
        info.y = cloud.position.y;
        info.z = cloud.position.z;
        CEffect* effect = g_effectMgr->LaunchEffect(info);
        if (!effect)
            return;
        effect->m_cullDistance = static_cast<float>(cloud.type.cullDistance);
        effect->SetColor(cloud.type.red, cloud.type.green, cloud.type.blue);
        if (auto* params = dynamic_cast<ICloudEffect*>(effect))
            params->SetCloudParams(cloud);
        effect->Reset();
    };
    g_worldHooks.loadEffectToolData = [] {
        if (g_effectMgr)
            g_effectMgr->LoadEffectToolData();
    };
    g_actorHooks.isRegisteredEffect = [](int effectId) { return g_effectMgr && g_effectMgr->IsRegisteredEffect(effectId); };
    g_actorHooks.removeEffect = [](int ownerId, int effectId) {
        if (g_effectMgr)
            g_effectMgr->RemoveEffect(ownerId, effectId);
    };
    g_actorHooks.removeEffectByKey = [](int ownerId, int64_t key, int effectId) {
        if (g_effectMgr)
            g_effectMgr->RemoveEffectByKey(ownerId, ClampToInt(key), effectId);
    };
    // Ground items and skill units start their effect classes owned by their own ids and
    // linger while any of them runs.
    g_objectHooks.launchEffect = [](int ownerId, int effectId, const Vec3f& position) {
        return EffectHooksLaunch(ownerId, effectId, position, 0, -1);
    };
    // The status, sphere and ball effects of actors are effect classes of the manager.
    g_actorEffectHooks.launchEffect = &EffectHooksLaunch;
    g_actorEffectHooks.setEffectParam = [](int ownerId, int effectId, int param) {
        const std::vector<CEffect*>* effects = g_effectMgr ? g_effectMgr->GetOwnerList(ownerId) : nullptr;
        if (!effects)
            return;
        for (auto it = effects->rbegin(); it != effects->rend(); ++it)
            if (*it && (*it)->m_effectId == effectId)
            {
                (*it)->m_colourParam = param;
                return;
            }
    };
    g_actorEffectHooks.hasEffect = [](int ownerId, int effectId) {
        return g_effectMgr && g_effectMgr->HasEffect(ownerId, effectId);
    };
    g_actorEffectHooks.killEffect = [](int ownerId, int effectId) {
        if (CEffect* effect = g_effectMgr ? g_effectMgr->FindEffect(ownerId, effectId) : nullptr)
            g_effectMgr->KillEffect(effect, true);
    };
    g_actorEffectHooks.effectCall = &CallEffectClass;
    // The size-change status draws its owner larger by the offset its effect holds.
    g_actorEffectHooks.sizeFactor = &CChangeSizeEffect::SizeOffsetOf;
    // The evil-eye skill unit ends its eyes and beams when it leaves.
    g_objectHooks.finishCaneEffect = &CCaneOfEvilEyeEffect::FinishOf;
    g_objectHooks.hasEffects = [](int ownerId) {
        const std::vector<CEffect*>* list = g_effectMgr ? g_effectMgr->GetOwnerList(ownerId) : nullptr;
        return list && !list->empty();
    };
    g_shellHooks.scripts.setEffectInfo = &SetEffectToolField;
    g_shellHooks.scripts.setEffectWord = &SetEffectToolWord;
    // The character preview window plays its effect through a handle.
    g_renderTargetWindowHooks.launchEffect = [](int32_t effectId, float x, float y, float z) -> IPreviewEffect* {
        return CPreviewEffectLink::Launch(effectId, x, y, z);
    };
    // Layer textures of STR clips come from the texture manager, mipmapped, each pinned
    // while the clip holds it so that the purge of idle textures leaves it alone.
    CEZeffectRes::SetTextureLoader(
        [](const std::string& name) { return g_texMgr.GetPinnedTexture(name.c_str(), true, false, true, false); },
        [](CTexture* texture) { texture->Unpin(); });
}

bool CreateEffectDataList()
{
    // The result is not looked at: without the list there are no data-driven effects.
    CEZ2STREffectMgr::GetInstance()->LoadBson();
    return true;
}

bool CreateEffectManager()
{
    return CEffectMgr::CreateInstance();
}

bool CreateEffectPools()
{
    return CEffectMemoryMgr::CreateInstance();
}

void DestroyEffectManager()
{
    CEffectMgr::DestroyInstance();
}

void DestroyEffectPools()
{
    CEffectMemoryMgr::DestroyInstance();
}

void DestroyEffectDataList()
{
    CEZ2STREffectMgr::DestroyInstance();
}

void SetEffectToolField(int effectId, int index, int code, const std::vector<double>& values,
                        const std::string& text)
{
    EffectToolArgs args;
    if (!FindEffectToolCommand(effectId, code, args) || static_cast<int>(values.size()) < args.numbers)
        return;
    // Names come from scripts: only plain names below the client's folder.
    if (args.name && !IsPlainRelativeName(text.c_str()))
        return;
    CEffect* effect = FindToolEffect(effectId, index);
    if (!effect)
        return;
    if (code == FIELD_RESET)
        return effect->Reset();
    switch (effectId)
    {
    case kStrFileEffectId:
        return SetStrField(*effect, code, values, text);
    case kMagicFloorEffectId:
        effect->SetParamByKey(code, values[0]);
        return;
    case kEmitterEffectId:
    case kAnimatedEmitterEffectId:
        if (code == FIELD_TEXTURE)
        {
            if (auto* emitter = dynamic_cast<CEmitterEffect*>(effect))
                emitter->SetTextureName(text);
            return;
        }
        return effect->SetScriptField(code, values);
    default:
        // The wind's ribbons take the new texture when they are built again.
        if (code == FIELD_TEXTURE)
            return effect->SetTexture(text);
        return effect->SetScriptField(code, values);
    }
}

void SetEffectToolWord(int effectId, int index, int code, double value)
{
    EffectToolArgs args;
    if (!FindEffectToolWordCommand(code, args))
        return;
    CEffect* effect = FindToolEffect(effectId, index);
    if (!effect)
        return;
    if (code == FIELD_RESET)
        effect->Reset();
    else
        effect->SetParamByKey(code, value);
}
