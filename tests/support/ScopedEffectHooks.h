#pragma once

#include "3dlib/CRenderTargetView.h"
#include "3dlib/RenderGlobals.h"
#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/ObjectHooks.h"
#include "foundation/shell/CShellHooks.h"
#include "resource/CEZeffectRes.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

// Every hook InstallEffectHooks sets, put back when the scope ends: the hook tables it
// writes, and the STR clips' texture loader taken out again when there was none before.
// A test that installs the effect hooks (itself or through what it drives) holds one, so
// that a later test in the same process meets the hooks as they were: the STR layers of a
// later golden test otherwise load their textures through the texture manager's loader.
class ScopedEffectHooks
{
public:
    ScopedEffectHooks() = default;
    ~ScopedEffectHooks()
    {
        if (!m_hadTextureLoader)
            CEZeffectRes::SetTextureLoader(nullptr);
    }
    ScopedEffectHooks(const ScopedEffectHooks&) = delete;
    ScopedEffectHooks& operator=(const ScopedEffectHooks&) = delete;

private:
    bool m_hadTextureLoader = CEZeffectRes::HasTextureLoader();
    ScopedRestore<RendererHooks> m_renderer{g_rendererHooks};
    ScopedRestore<WorldHooks> m_world{g_worldHooks};
    ScopedRestore<ActorHooks> m_actor{g_actorHooks};
    ScopedRestore<ObjectHooks> m_object{g_objectHooks};
    ScopedRestore<ActorEffectHooks> m_actorEffect{g_actorEffectHooks};
    ScopedRestore<CShellHooks::Scripts> m_scripts{g_shellHooks.scripts};
    ScopedRestore<RenderTargetWindowHooks> m_renderTarget{g_renderTargetWindowHooks};
};
