#include "world/CView.h"

#include "3dlib/renderer/CRenderer.h"
#include "resource/C3dAttr.h"
#include "world/C3dGround.h"
#include "world/CActorPickNode.h"
#include "world/CGameObject.h"
#include "world/CPickTree.h"
#include "world/CWorld.h"
#include "3dlib/ViewGlobals.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float WrapLongitude(float longitude)
{
    if (!std::isfinite(longitude))
        return 0.0f;
    float wrapped = std::fmod(longitude, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // fmod of a tiny negative value plus 360 rounds to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float ClampLatitude(float latitude)
{
    return std::isfinite(latitude) ? std::clamp(latitude, -90.0f, 90.0f) : CView::kResetLatitude;
}

float SaneDistance(float distance)
{
    return std::isfinite(distance) ? distance : CView::kDefaultDistance;
}

// A screen coordinate as a pixel, held inside the int range.
int32_t ToPixel(float v)
{
    return static_cast<int32_t>(std::clamp(v, -1.0e9f, 1.0e9f));
}

float Follow(float current, float target)
{
    return current + (target - current) * CView::kFollowShare;
}

} // namespace

CView::CView(CWorld* world) : m_world(world)
{
    Rebuild();
}

CView::~CView() = default;

bool CView::PlayerPosition(Vec3f& out) const
{
    const CGameObject* player = m_world ? m_world->GetPlayer() : nullptr;
    return player && player->GetPosition(out) && std::isfinite(out.x) && std::isfinite(out.y) &&
           std::isfinite(out.z);
}

void CView::ResetCamera()
{
    m_latitude = m_targetLatitude = kResetLatitude;
    m_longitude = m_targetLongitude = 0.0f;
    m_distance = m_targetDistance = kDefaultDistance;
    Vec3f player;
    if (PlayerPosition(player))
        m_focus = player;
    m_currentFocus = m_focus;
    StartShake(false, 0, 0.0f, 0.0f, 0.0f);
    Rebuild();
}

void CView::OnExit()
{
    StartShake(false, 0, 0.0f, 0.0f, 0.0f);
    g_actorPickNode.Clear();
    m_world = nullptr;
}

void CView::SetTargetLatitude(float latitude)
{
    m_targetLatitude = ClampLatitude(latitude);
}

void CView::SetTargetLongitude(float longitude)
{
    m_targetLongitude = WrapLongitude(longitude);
}

void CView::SetTargetDistance(float distance)
{
    m_targetDistance = SaneDistance(distance);
}

void CView::SetLatitude(float latitude)
{
    m_latitude = ClampLatitude(latitude);
    Rebuild();
}

void CView::SetLongitude(float longitude)
{
    m_longitude = WrapLongitude(longitude);
    Rebuild();
}

void CView::SetDistance(float distance)
{
    m_distance = SaneDistance(distance);
    Rebuild();
}

void CView::SetCurrentFocus(const Vec3f& focus)
{
    m_currentFocus = focus;
    Rebuild();
}

void CView::OnUpdate()
{
    Vec3f player;
    if (PlayerPosition(player))
        m_focus = player;
    if (g_isFixedCamera)
        m_currentFocus = m_focus;
    else
        m_currentFocus = {Follow(m_currentFocus.x, m_focus.x), Follow(m_currentFocus.y, m_focus.y),
                          Follow(m_currentFocus.z, m_focus.z)};
    m_latitude = ClampLatitude(Follow(m_latitude, m_targetLatitude));
    // The longitude turns the short way round, across 0 when that is shorter.
    float gap = std::fmod(m_targetLongitude - m_longitude, 360.0f);
    if (gap >= 180.0f)
        gap -= 360.0f;
    else if (gap < -180.0f)
        gap += 360.0f;
    m_longitude = WrapLongitude(m_longitude + gap * kFollowShare);
    m_distance = Follow(m_distance, m_targetDistance);
    UpdateShake();
    Rebuild();
}

void CView::Build(float longitude, Vec3f& eye, Matrix& rotation, Matrix& view) const
{
    const float lon = longitude * kDegToRad, lat = m_latitude * kDegToRad;
    const float sinLon = std::sin(lon), cosLon = std::cos(lon);
    const float sinLat = std::sin(lat), cosLat = std::cos(lat);
    // forward from the eye to the focus, right level with the ground, down = forward x right:
    // the axes a left-handed look-at with up (0, 1, 0) gives, defined at every latitude.
    const Vec3f forward{sinLon * cosLat, -sinLat, cosLon * cosLat};
    const Vec3f right{cosLon, 0.0f, -sinLon};
    const Vec3f down = forward.Cross(right);
    eye = m_currentFocus - forward * m_distance;
    eye = eye + right * m_shakeOffset.x + down * m_shakeOffset.y + forward * m_shakeOffset.z;
    rotation.MakeFromRows(right, down, forward, Vec3f{});
    view.MakeView(right, down, forward, eye);
}

void CView::BuildViewMatrixAtLongitude(Matrix* out, float longitude) const
{
    if (!out)
        return;
    Vec3f eye;
    Matrix rotation;
    Build(WrapLongitude(longitude), eye, rotation, *out);
}

void CView::Rebuild()
{
    Build(m_longitude, m_eye, m_rotation, m_viewMatrix);
    UpdateSpriteFactors();
    if (g_renderer)
        g_renderer->SetCamera(m_eye, m_currentFocus, Vec3f{0.0f, 1.0f, 0.0f});
}

float CView::GetZoomFactor() const
{
    return m_distance > 0.0f ? kDefaultDistance / m_distance : 1.0f;
}

void CView::UpdateSpriteFactors() const
{
    // At the default distance the factors are what the renderer's reset gives; nearer
    // the camera they grow as the scene does.
    float yFactor = g_renderer ? g_renderer->GetScreenYFactor() : 0.0f;
    if (!(yFactor > 0.0f))
        yFactor = 1.0f;
    g_spriteFactorX = g_spriteFactorBase / yFactor * GetZoomFactor();
    g_spriteFactorY = g_spriteFactorX;
}

void CView::SetShakeAmplitude(float x, float y, float z)
{
    m_shakeAmplitude = {x, y, z};
}

void CView::StartShake(bool on, int code, float x, float y, float z)
{
    m_shakeOffset = {};
    m_shakeElapsedMs = 0.0f;
    if (!on)
    {
        m_shakeDurationMs = 0;
        return;
    }
    m_shakeAmplitude = {x, y, z};
    m_shakeDurationMs = code == 1 ? kShakeShortMs : code >= kShakeLongMs ? code : kShakeLongMs;
}

void CView::UpdateShake()
{
    if (m_shakeDurationMs <= 0)
        return;
    m_shakeElapsedMs += CWorld::kTickMs;
    const float duration = static_cast<float>(m_shakeDurationMs);
    if (m_shakeElapsedMs >= duration)
    {
        m_shakeDurationMs = 0;
        m_shakeOffset = {};
        return;
    }
    const float fade = 1.0f - m_shakeElapsedMs / duration;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    m_shakeOffset.x = m_shakeAmplitude.x * fade * unit(m_shakeRandom);
    m_shakeOffset.y = m_shakeAmplitude.y * fade * unit(m_shakeRandom);
    m_shakeOffset.z = m_shakeAmplitude.z * fade * unit(m_shakeRandom);
}

bool CView::ScreenToRay(int32_t x, int32_t y, Ray& out) const
{
    if (!g_renderer || g_renderer->halfWidth <= 0 || g_renderer->halfHeight <= 0 || !(g_renderer->focalX > 0.0f))
        return false;
    g_renderer->ScreenToRay(x, y, m_eye, m_rotation, out);
    return true;
}

bool CView::PickCellAt(int32_t x, int32_t y, int* cellX, int* cellY) const
{
    Ray ray;
    if (!m_world || !ScreenToRay(x, y, ray))
        return false;
    std::vector<const CPickTree::lcBlock*> blocks;
    m_world->CollectPickBlocks(ray, blocks);
    float nearest = C3dAttr::kNoHit;
    int bestX = 0, bestY = 0;
    for (const CPickTree::lcBlock* block : blocks)
        for (int row = block->firstRow; row <= block->lastRow; ++row)
            for (int col = block->firstCol; col <= block->lastCol; ++col)
            {
                // A surface behind the eye is no pick.
                const float distance = block->attr->IntersectRay(ray, col, row);
                if (distance >= 0.0f && distance < nearest)
                {
                    nearest = distance;
                    bestX = col;
                    bestY = row;
                }
            }
    if (!(nearest < C3dAttr::kNoHit))
        return false;
    if (cellX)
        *cellX = bestX;
    if (cellY)
        *cellY = bestY;
    return true;
}

void CView::MarkPlayerOccluders()
{
    Vec3f player;
    if (!m_world || !g_renderer || !PlayerPosition(player))
        return;
    float sx = 0.0f, sy = 0.0f, rhw = 0.0f;
    g_renderer->ProjectVertex(player, m_viewMatrix, sx, sy, rhw);
    sy -= kOccluderLiftPixels * g_renderer->GetScreenYFactor();
    Ray ray;
    if (!(rhw > 0.0f) || !std::isfinite(sx) || !std::isfinite(sy) ||
        !ScreenToRay(ToPixel(sx), ToPixel(sy), ray))
    {
        m_world->ClearOccluderMarks();
        return;
    }
    m_world->MarkOccluders(ray, player.y + m_distance - kOccluderShortfall, m_groundOccluders);
}

void CView::OnRender()
{
    if (!m_world)
        return;
    MarkPlayerOccluders();
    m_world->RenderScene(m_viewMatrix);
    // The pick boxes are this frame's only.
    g_actorPickNode.Clear();
    m_world->RenderGameObjects(m_viewMatrix, &g_actorPickNode);
    if (g_worldHooks.renderEffects)
        g_worldHooks.renderEffects(m_viewMatrix);
    if (g_worldHooks.drawRouteOnGround)
        g_worldHooks.drawRouteOnGround(m_viewMatrix);
    if (m_markedCellX >= 0 && m_markedCellY >= 0)
        if (const C3dGround* ground = m_world->GetGround())
            ground->DrawCellQuad(m_viewMatrix, m_markedCellX, m_markedCellY, m_markedCellColour, nullptr);
    if (m_areaRange >= 0)
        if (const C3dGround* ground = m_world->GetGround())
            for (int dy = -m_areaRange; dy <= m_areaRange; ++dy)
                for (int dx = -m_areaRange; dx <= m_areaRange; ++dx)
                    ground->DrawCellQuad(m_viewMatrix, m_areaCellX + dx, m_areaCellY + dy, m_areaColour, nullptr);
}
