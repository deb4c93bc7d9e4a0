// The camera of a freshly entered map.
#include "game/mode/CGameMode.h"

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
constexpr float kOutdoorMaxDistance = 400.0f;
// The map camera entry's values by position.
constexpr int kEntryDefaultDistance = 2;
constexpr int kEntryDefaultRotation = 5;
constexpr int kEntryDefaultLatitude = 8;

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
    float maxDistance = options ? options->maxOutdoorViewDistance : GameModeCamera::kOutdoorMaxDistance;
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
