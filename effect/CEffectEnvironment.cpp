#include "effect/CEffectEnvironment.h"

#include "actor/ActorHooks.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/CMode.h"
#include "app/CSoundMgr.h"
#include "effect/launcher/CVelEffect.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "resource/C3dAttr.h"
#include "resource/CEZeffectRes.h"
#include "resource/CResMgr.h"
#include "session/CEffectDurationTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <cmath>

CWorld* CEffectEnvironment::GetWorld()
{
    // The game mode's world, as the actors reach it.
    return g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
}

float CEffectEnvironment::GetCameraLatitude()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    const CView* view = mode ? mode->GetView() : nullptr;
    return view ? view->GetLatitude() : 0.0f;
}

float CEffectEnvironment::GetCameraLongitude()
{
    float turn = 0.0f;
    return g_actorHooks.viewTurn && g_actorHooks.viewTurn(turn) ? turn : 0.0f;
}

void CEffectEnvironment::BuildViewMatrixAtLongitude(Matrix* out, float longitude)
{
    if (!g_actorHooks.viewMatrixAtLongitude || !g_actorHooks.viewMatrixAtLongitude(longitude, *out))
        *out = GetViewMatrix();
}

void CEffectEnvironment::CellToWorld(int cellX, int cellY, float* x, float* z)
{
    *x = 0.0f;
    *z = 0.0f;
    if (const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode()))
        mode->CellToWorld(cellX, cellY, x, z);
}

float CEffectEnvironment::GetCameraDistance()
{
    const auto* mode = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    const CView* view = mode ? mode->GetView() : nullptr;
    return view ? view->GetDistance() : CView::kDefaultDistance;
}

EffectOwnerFacts CEffectEnvironment::GetOwnerFacts(const CAbleToMakeEffect& owner)
{
    // Through the checked actor view: an object that is no actor keeps the defaults.
    EffectOwnerFacts facts;
    const CGameActor* actor = owner.AsActor();
    if (!actor)
        return facts;
    facts.spriteJob = actor->GetSpriteJob(-1);
    facts.ridingType = actor->GetRidingType();
    facts.generalMount = actor->generalMount != 0;
    facts.stateKind = actor->GetStateKind();
    facts.stateWords[0] = actor->bodyState;
    facts.stateWords[1] = actor->healthState;
    facts.stateWords[2] = static_cast<int>(actor->option);
    facts.stateFlags = actor->GetStateFlags();
    facts.disguiseIndex = actor->GetDisguiseIndex();
    facts.bodyScale = actor->bodyScale;
    actor->GetHeadOffset(facts.headOffset);
    return facts;
}

const Matrix& CEffectEnvironment::GetViewMatrix()
{
    return FrameView();
}

void CEffectEnvironment::SetFrameView(const Matrix& view)
{
    FrameView() = view;
}

Matrix& CEffectEnvironment::FrameView()
{
    static Matrix view;
    return view;
}

void CEffectEnvironment::ClearJobEffects(CGameActor& actor)
{
    actor.ClearJobEffects();
}

bool CEffectEnvironment::IsPlayerInState3()
{
    return g_sessionMgr.IsPlayerInState3();
}

CLuaBridge* CEffectEnvironment::GetLua()
{
    return g_sessionMgr.m_sessionLua;
}

void CEffectEnvironment::SendGameModeMsg(int msg, int a)
{
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(msg, a, 0, 0, 0);
}

bool CEffectEnvironment::IsReplayPlaying()
{
    return UIReplayPlaying();
}

bool CEffectEnvironment::IsMinEffect()
{
    return g_sessionMgr.m_isMinEffect != 0;
}

bool CEffectEnvironment::IsScreenWaveHeld()
{
    return g_sessionMgr.IsScreenWaveHeld();
}

bool CEffectEnvironment::ResourceExists(const std::string& name)
{
    return CResMgr::GetInstance()->IsExistStr(name);
}

CEZeffectRes* CEffectEnvironment::GetStrClip(const std::string& name)
{
    return name.empty() ? nullptr : dynamic_cast<CEZeffectRes*>(CResMgr::GetInstance()->GetStr(name));
}

uint32_t CEffectEnvironment::ResourceGeneration()
{
    return CResMgr::GetInstance()->UnloadAllCount();
}

bool CEffectEnvironment::AreEffectsOn()
{
    constexpr int kEffectSwitchCommand = 8;
    return CCmdSwitchTable::Instance().Get(kEffectSwitchCommand) != 0;
}

void CEffectEnvironment::SendQuake(int kind)
{
    constexpr int kMsgShakeScreen = 122;
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(kMsgShakeScreen, kind);
}

void CEffectEnvironment::SendShakeStrengths(float x, float y, float z)
{
    // The message carries pointers to the three floats, read while it is handled.
    constexpr int kMsgSetShakeStrengths = 135;
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(kMsgSetShakeStrengths, reinterpret_cast<intptr_t>(&x), reinterpret_cast<intptr_t>(&y),
                      reinterpret_cast<intptr_t>(&z));
}

std::string CEffectEnvironment::GetWorldName()
{
    // The world file the game mode was started with; none outside a game mode.
    return g_modeMgr.GetGameMode() ? std::string(g_modeMgr.GetWorldName()) : std::string();
}

int CEffectEnvironment::GetMapType()
{
    return g_sessionMgr.m_mapPropertyType;
}

bool CEffectEnvironment::LaunchPlayerEffectAt(int effectId, const Vec3f& target)
{
    CWorld* world = GetWorld();
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    CGameActor* actor = player ? player->AsActor() : nullptr;
    if (!actor)
        return false;
    CVelEffect* effect = actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
    if (!effect)
        return false;
    CEffectMsgPayload points;
    points.hasFirst = true;
    points.first = target;
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 0, 0, 0, &points);
    return true;
}

bool CEffectEnvironment::LaunchEffectWithPoints(const EffectLaunchOrder& order)
{
    CWorld* world = GetWorld();
    if (!world)
        return false;
    CGameActor* actor = nullptr;
    if (order.onPlayer)
    {
        CGameObject* player = world->GetPlayer();
        actor = player ? player->AsActor() : nullptr;
    }
    else if (order.aid != 0)
        actor = world->GetGameActorByAID(static_cast<int>(order.aid));
    if (!actor)
        return false;
    CVelEffect* effect = actor->LaunchEffect(order.effectId, 0.0f, 0.0f, 0.0f, 0);
    if (!effect)
        return false;
    CEffectMsgPayload points;
    points.hasFirst = true;
    points.first = order.first;
    points.hasSecond = order.hasSecond;
    points.second = order.second;
    effect->HandleMsgWithPayload(nullptr, CVelEffect::MSG_TARGET_POINTS, 0, 0, 0, &points);
    return true;
}

void CEffectEnvironment::DrawGroundCell(const Matrix& view, int cellX, int cellZ, uint32_t argb, CTexture* texture,
                                        const C3dGround::lcUV (&uv)[4])
{
    const CWorld* world = GetWorld();
    const C3dGround* ground = world ? world->GetGround() : nullptr;
    if (ground)
        ground->DrawTexturedCellNoBias(view, cellX, cellZ, argb, texture, uv);
}

void CEffectEnvironment::WorldToCell(float x, float z, int* cellX, int* cellY)
{
    const CWorld* world = GetWorld();
    const C3dAttr* attr = world ? world->GetAttr() : nullptr;
    const int width = attr ? attr->GetWidth() : 0;
    const int height = attr ? attr->GetHeight() : 0;
    const float size = static_cast<float>(C3dAttr::kCellSize);
    *cellX = static_cast<int>(std::floor(static_cast<float>(width / 2) + x / size));
    *cellY = static_cast<int>(std::floor(static_cast<float>(height / 2) + z / size));
}

float CEffectEnvironment::GetGroundHeight(float x, float z)
{
    const CWorld* world = GetWorld();
    return world ? world->GetGroundHeight(x, z) : 0.0f;
}

bool CEffectEnvironment::GetPlayerPosition(Vec3f& out)
{
    const CWorld* world = GetWorld();
    const CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player && player->GetPosition(out);
}

int CEffectEnvironment::GetEffectDuration(int effectId)
{
    return CEffectDurationTable::Get(effectId);
}

void CEffectEnvironment::PlayWave(const char* name, float x, float y, float z)
{
    // The distances and the volume factor every effect sound passes.
    if (g_soundMgr && name && *name)
        g_soundMgr->PlayWave(name, x, y, z, 250, 40, 1.0f);
}

bool CEffectEnvironment::GetWindowPosition(int windowId, float& x, float& y)
{
    const UIWindow* window = g_windowMgr.GetWindow(windowId);
    if (!window)
        return false;
    x = static_cast<float>(window->m_x);
    y = static_cast<float>(window->m_y);
    return true;
}

CEffectEnvironment& CEffectEnvironment::Current()
{
    static CEffectEnvironment base;
    CEffectEnvironment* installed = Installed();
    return installed ? *installed : base;
}

CEffectEnvironment*& CEffectEnvironment::Installed()
{
    static CEffectEnvironment* installed = nullptr;
    return installed;
}
