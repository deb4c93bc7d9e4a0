// The camera of a freshly entered map and the wheel that moves it.
#include "game/mode/CGameMode.h"

#include "3dlib/ViewGlobals.h"
#include "actor/CGameActor.h"
#include "app/CMouse.h"
#include "game/mode/GameModeHooks.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"

#include "game/mode/GameModeGlobals.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "world/CGameObject.h"
#include "world/CView.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdlib>

namespace GameModeCamera
{

// The latitude reaches this far above and below -45 degrees: indoors, outdoors.
constexpr float kIndoorLatitudeReach = 10.0f;
constexpr float kOutdoorLatitudeReach = 20.0f;
constexpr float kIndoorRotation = 45.0f;
// The map camera entry's values by position.
constexpr int kEntryDefaultDistance = 2;
constexpr int kEntryDefaultRotation = 5;
constexpr int kEntryDefaultLatitude = 8;
constexpr int kEntryMinDistance = 0;
constexpr int kEntryDistanceRange = 1;
constexpr int kEntryHighestLatitude = 6;
constexpr int kEntryLowestLatitude = 7;
// One wheel step: degrees of latitude, world units of distance; at most one per 16 ms.
constexpr float kWheelLatitudeStep = 5.0f;
constexpr float kWheelDistanceStep = 24.3f;
constexpr uint32_t kWheelInterval = 15;
// A rider sitting on one of these mounts may zoom out to three times the maximum, and
// the view then tilts to -50 at most.
constexpr int kMountSkill = 441;
constexpr int kMountEffect = 334;
constexpr int kMountedJobs[] = {4047, 4226, 4239, 4241};
constexpr float kMountedLatitude = -50.0f;
constexpr float kMountedReach = 3.0f;
// The shortcut bar and the skill whose toggle the wheel counts.
constexpr int kShortcutWindow = 36;
constexpr int kShortcutWheelMsg = 41;
constexpr int kCountedToggleSkill = 2036;
constexpr int kToggleCountFlag = 4;

bool KeyDown(uint32_t key)
{
    return platform::KeyboardState::IsDown(key);
}

} // namespace GameModeCamera

void CGameMode::SetupMapCamera()
{
    if (!m_view || !m_world)
        return;
    Vec3f at;
    if (m_world->GetPlayer() && m_world->GetPlayer()->GetPosition(at))
    {
        m_view->SetFocus(at);
        m_view->SetCurrentFocus(at);
    }

    CSessionMgr& session = g_sessionMgr;
    int found = 0;
    const std::vector<std::string>* entry = session.FindViewPoint(m_worldName, &found);
    m_hasMapCamera = found ? 1 : 0;
    if (m_hasMapCamera && entry)
        for (size_t i = 0; i < m_mapCamera.size(); ++i)
            m_mapCamera[i] =
                static_cast<int16_t>(i < entry->size() ? static_cast<int>(std::atof((*entry)[i].c_str())) : 0);

    // The saved pairs live in the session's options; without them the defaults hold.
    const CSessionOptions* options = session.Options();
    m_outdoorMap = session.IsIndoorMap(m_worldName) ? 0 : 1;
    float reach = GameModeCamera::kOutdoorLatitudeReach;
    // The outdoor maximum: 400, or 480 with the far camera (chat command 239 or the
    // settings window).
    float maxDistance = g_maxCameraDistance;
    g_cameraLatitudeSetting = CView::kResetLatitude;
    g_cameraDistanceSetting = CView::kDefaultDistance;
    if (m_outdoorMap)
    {
        if (options)
        {
            g_cameraLatitudeSetting = options->outdoorViewLatitude;
            g_cameraDistanceSetting = options->outdoorViewDistance;
        }
    }
    else
    {
        reach = GameModeCamera::kIndoorLatitudeReach;
        maxDistance = CSessionOptions::kMaxIndoorViewDistance;
        m_view->SetLongitude(GameModeCamera::kIndoorRotation);
        m_view->SetTargetLongitude(GameModeCamera::kIndoorRotation);
        m_defaultCameraAngle = GameModeCamera::kIndoorRotation;
        if (options)
        {
            g_cameraLatitudeSetting = options->indoorViewLatitude;
            g_cameraDistanceSetting = options->indoorViewDistance;
        }
    }
    g_cameraLatitudeSetting = std::clamp(g_cameraLatitudeSetting, CView::kResetLatitude - reach,
                                         reach + CView::kResetLatitude);
    g_cameraDistanceSetting = std::clamp(g_cameraDistanceSetting, CSessionOptions::kMinViewDistance,
                                         std::max(maxDistance, CSessionOptions::kMinViewDistance));
    if (m_hasMapCamera)
    {
        g_cameraDistanceSetting = m_mapCamera[GameModeCamera::kEntryDefaultDistance];
        const float rotation = m_mapCamera[GameModeCamera::kEntryDefaultRotation];
        m_view->SetLongitude(rotation);
        m_view->SetTargetLongitude(rotation);
        g_cameraLatitudeSetting = m_mapCamera[GameModeCamera::kEntryDefaultLatitude];
    }
    m_view->SetLatitude(g_cameraLatitudeSetting);
    m_view->SetTargetLatitude(g_cameraLatitudeSetting);
    m_view->SetDistance(g_cameraDistanceSetting);
    m_view->SetTargetDistance(g_cameraDistanceSetting);
}

void CGameMode::WheelCamera(int inputResult)
{
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastWheelTime <= GameModeCamera::kWheelInterval)
        return;
    m_lastWheelTime = now;
    const int delta = g_mouse.GetWheel();
    if (delta == 0 || m_targeting.mode != 0 || !m_view)
        return;
    const bool ctrl = GameModeCamera::KeyDown(platform::VK_CONTROL);
    const float reach = m_outdoorMap ? GameModeCamera::kOutdoorLatitudeReach : GameModeCamera::kIndoorLatitudeReach;
    const float outdoorMax = g_maxCameraDistance;

    if (GameModeCamera::KeyDown(platform::VK_SHIFT))
    {
        float latitude = m_view->GetTargetLatitude() +
                         (delta > 0 ? GameModeCamera::kWheelLatitudeStep : -GameModeCamera::kWheelLatitudeStep);
        if (m_hasMapCamera)
            latitude = std::clamp<float>(latitude, m_mapCamera[GameModeCamera::kEntryLowestLatitude],
                                         std::max<float>(m_mapCamera[GameModeCamera::kEntryLowestLatitude],
                                                         m_mapCamera[GameModeCamera::kEntryHighestLatitude]));
        else
        {
            const float highest = ctrl && outdoorMax >= m_view->GetTargetDistance()
                                      ? reach + CView::kResetLatitude
                                      : reach - 70.0f;
            latitude = std::min(std::max(latitude, CView::kResetLatitude - reach), highest);
        }
        g_cameraLatitudeSetting = latitude;
        m_view->SetTargetLatitude(latitude);
        return;
    }
    if (inputResult != 0 && !ctrl)
        return;
    if (g_quickSpellWheel)
    {
        g_wheelUsed = 1;
        if (UIWindow* bar = g_windowMgr.GetWindow(GameModeCamera::kShortcutWindow))
        {
            const int column = delta > 0 ? 7 : 6;
            const int skill = g_gameModeHooks.slotSkill ? g_gameModeHooks.slotSkill(column) : 0;
            if (skill == GameModeCamera::kCountedToggleSkill)
                g_sessionMgr.SetStateFlag({GameModeCamera::kToggleCountFlag,
                                           g_sessionMgr.GetStateFlag(GameModeCamera::kToggleCountFlag) + 1, 0});
            else
                g_sessionMgr.StopToggledSkill();
            bar->SendMsg(nullptr, GameModeCamera::kShortcutWheelMsg, column, 0, 0);
        }
        return;
    }
    float distance = m_view->GetTargetDistance() +
                     (delta > 0 ? GameModeCamera::kWheelDistanceStep : -GameModeCamera::kWheelDistanceStep);
    const float max = m_outdoorMap ? outdoorMax : CSessionOptions::kMaxIndoorViewDistance;
    const CGameActor* player = m_world && m_world->GetPlayer() ? m_world->GetPlayer()->AsActor() : nullptr;
    const int mountedJob = g_sessionMgr.GetMountedJob();
    bool mountedJobListed = false;
    for (int job : GameModeCamera::kMountedJobs)
        mountedJobListed = mountedJobListed || job == mountedJob;
    if (player && g_sessionMgr.m_playerSkills.GetSkillInfo(GameModeCamera::kMountSkill).level <= 0 && mountedJobListed &&
        player->GetActionState() == CGameActor::STATE_SIT && !m_hasMapCamera &&
        !player->HasEffect(GameModeCamera::kMountEffect))
    {
        distance = std::clamp(distance, CSessionOptions::kMinViewDistance, GameModeCamera::kMountedReach * max);
        if (distance > max && m_view->GetTargetLatitude() > GameModeCamera::kMountedLatitude)
            m_view->SetTargetLatitude(GameModeCamera::kMountedLatitude);
    }
    else if (m_hasMapCamera)
    {
        const float low = m_mapCamera[GameModeCamera::kEntryMinDistance];
        distance = std::clamp(distance, low, low + std::max<float>(0, m_mapCamera[GameModeCamera::kEntryDistanceRange]));
    }
    else
        distance = std::clamp(distance, CSessionOptions::kMinViewDistance, std::max(max, CSessionOptions::kMinViewDistance));
    g_cameraDistanceSetting = distance;
    m_view->SetTargetDistance(distance);
}
