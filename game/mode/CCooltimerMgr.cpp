#include "game/mode/CCooltimerMgr.h"

#include "3dlib/renderer/CRenderer.h"
#include "game/mode/CCoolTimeGaugeFan.h"

namespace
{
CCooltimerMgr* g_cooltimerMgrInstance = nullptr;
}

bool CCooltimerMgr::CreateInstance()
{
    if (g_cooltimerMgrInstance)
        return false;
    g_cooltimerMgrInstance = new CCooltimerMgr;
    return true;
}

void CCooltimerMgr::DestroyInstance()
{
    delete g_cooltimerMgrInstance;
    g_cooltimerMgrInstance = nullptr;
}

CCooltimerMgr* CCooltimerMgr::GetInstance()
{
    return g_cooltimerMgrInstance;
}

void CCooltimerMgr::AddTimer(int statusId, int totalMs, uint32_t startMs, int elapsedMs)
{
    m_statusGauges[statusId] = CCoolTimeGauge({}, totalMs, startMs, elapsedMs, 0);
}

const CCoolTimeGauge* CCooltimerMgr::FindTimer(int statusId) const
{
    const auto it = m_statusGauges.find(statusId);
    return it == m_statusGauges.end() ? nullptr : &it->second;
}

CCoolTimeGauge* CCooltimerMgr::FindTimer(int statusId)
{
    const auto it = m_statusGauges.find(statusId);
    return it == m_statusGauges.end() ? nullptr : &it->second;
}

void CCooltimerMgr::DrawGauge(int x, int y, int width, int height, const CCoolTimeGauge& gauge, uint32_t nowMs)
{
    if (gauge.GetScreenX() <= 0 || gauge.GetScreenY() <= 0)
        return;
    const int total = gauge.GetTotalMs();
    const int left = gauge.GetRemainingMs(nowMs);
    if (total <= 0 || left <= 0)
        return;
    CCoolTimeGaugeFan::Point centre;
    CCoolTimeGaugeFan::Point points[CCoolTimeGaugeFan::kSegments + 1];
    const int triangles =
        CCoolTimeGaugeFan::Layout(static_cast<double>(left) / total, gauge.GetScreenX() + x - width / 2,
                                  gauge.GetScreenY() + y - height / 2, width, height, centre, points);
    const auto vertex = [](const CCoolTimeGaugeFan::Point& p) {
        return TLVertex{static_cast<float>(p.x), static_cast<float>(p.y), 0.000001f, 0.999999f, kGaugeColour,
                        0xFF000000u, 0.0f, 0.0f};
    };
    for (int i = 0; i < triangles; ++i)
    {
        RPFace face;
        face.vertices[0] = vertex(centre);
        face.vertices[1] = vertex(points[i]);
        face.vertices[2] = vertex(points[i + 1]);
        face.srcBlend = 5;
        face.destBlend = 6;
        m_pendingGauges.push_back(face);
    }
}

void CCooltimerMgr::QueuePendingGauges()
{
    if (!g_renderer)
    {
        m_pendingGauges.clear();
        return;
    }
    // The renderer holds the triangles by address until it has drawn the frame; those of
    // an earlier frame are done with once it has gone on.
    if (g_renderer->frameCount != m_queuedFrame)
    {
        m_queuedGauges.clear();
        m_queuedFrame = g_renderer->frameCount;
    }
    for (const RPFace& face : m_pendingGauges)
    {
        m_queuedGauges.push_back(face);
        g_renderer->AddFaceRP(&m_queuedGauges.back(), kGaugeRenderFlags);
    }
    m_pendingGauges.clear();
}

CCooltimerMgr::Cooldown* CCooltimerMgr::FindCooldown(int skillId)
{
    for (Cooldown& c : m_cooldowns)
        if (c.skillId == skillId)
            return &c;
    return nullptr;
}

void CCooltimerMgr::SetCooldown(int skillId, int64_t endTime, int totalMs)
{
    Cooldown* c = FindCooldown(skillId);
    if (!c)
    {
        m_cooldowns.push_back(Cooldown{});
        c = &m_cooldowns.back();
        c->skillId = skillId;
    }
    c->endTime = endTime;
    c->totalMs = totalMs;
}

void CCooltimerMgr::Clear()
{
    m_statusGauges.clear();
    m_cooldowns.clear();
    m_shortcutIcons.clear();
    m_quickSlotIcons.clear();
    m_pendingGauges.clear();
}
