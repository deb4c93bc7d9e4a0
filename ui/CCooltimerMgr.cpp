#include "ui/CCooltimerMgr.h"

#include "3dlib/CRenderSystem.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace
{
CCooltimerMgr* g_cooltimerMgrInstance = nullptr;
}

bool CCooltimerMgr::CreateInstance()
{
    if (g_cooltimerMgrInstance)
        return false;
    g_cooltimerMgrInstance = new CCooltimerMgr;
    return g_cooltimerMgrInstance->m_ready == 1;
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

uint32_t CCooltimerMgr::Now() const
{
    return m_clock ? m_clock() : platform::Clock::Milliseconds();
}

void CCooltimerMgr::AddGauge(unsigned statusId, uint32_t duration, uint32_t startTime, int elapsedOffset)
{
    m_gauges.erase(statusId);
    m_gauges.emplace(statusId,
                     CCoolTimeGauge(0, 0, 0, duration, startTime, elapsedOffset, CCoolTimeGauge::MODE_LIGHT));
}

CCoolTimeGauge* CCooltimerMgr::FindGauge(unsigned statusId)
{
    const auto it = m_gauges.find(statusId);
    return it == m_gauges.end() ? nullptr : &it->second;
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

void CCooltimerMgr::DropEndedCooldowns(uint32_t now)
{
    std::erase_if(m_cooldowns, [now](const Cooldown& c) { return int64_t{now} >= c.endTime; });
}

void CCooltimerMgr::DrawGauge(int cx, int cy, int halfWidth, int halfHeight, CCoolTimeGauge& gauge, int maxY,
                              int baseX, int baseY)
{
    if (gauge.GetX() <= 0 || gauge.GetY() <= 0 || (gauge.GetColour() >> 24) == 0)
        return;
    gauge.LayOut(cx, cy, halfWidth, halfHeight);
    if (gauge.GetMode() == CCoolTimeGauge::MODE_LIGHT)
    {
        QueueStatusGauge(gauge);
        return;
    }
    if (gauge.GetTotalMs() != 0)
    {
        const unsigned before = gauge.GetOctant();
        const float moved = gauge.UpdateSweep(Now());
        TLVertex& v = gauge.Vertices()[CCoolTimeGauge::MovingVertex(CCoolTimeGauge::MODE_DARK, before)];
        (CCoolTimeGauge::MovesX(before) ? v.x : v.y) = moved;
    }
    // A slot in a folded row of its bar is not drawn.
    if (gauge.GetY() < (maxY == 0 ? kDefaultMaxY : maxY))
        Queue(m_uiQueue, gauge, gauge.GetX() + baseX + kSlotCentre, gauge.GetY() + baseY + kSlotCentre);
}

void CCooltimerMgr::QueueStatusGauge(CCoolTimeGauge& gauge)
{
    if (gauge.GetTotalMs() != 0)
    {
        const unsigned before = gauge.GetOctant();
        const float moved = gauge.UpdateSweep(Now());
        TLVertex* vertices = gauge.Vertices();
        const int at = CCoolTimeGauge::MovingVertex(CCoolTimeGauge::MODE_LIGHT, before);
        (CCoolTimeGauge::MovesX(before) ? vertices[at].x : vertices[at].y) = moved;
        // The finished triangle closes at its corner and the next one starts empty there.
        if (gauge.GetOctant() != before && before < 7)
        {
            const TLVertex corner = vertices[at + 2];
            vertices[at] = corner;
            vertices[at + 3] = corner;
        }
    }
    // The sweep may have turned the colour for the last minute.
    for (int i = 0; i < CCoolTimeGauge::kVertexCount; ++i)
        gauge.Vertices()[i].diffuse = gauge.GetColour();
    Queue(m_statusQueue, gauge, gauge.GetX(), gauge.GetY());
}

void CCooltimerMgr::Queue(std::vector<RenderPrimitive*>& queue, CCoolTimeGauge& gauge, int dx, int dy)
{
    if (!g_renderer)
        return;
    gauge.Offset(static_cast<float>(dx), static_cast<float>(dy));
    RenderPrimitive* primitive = g_renderer->GetPooledRP();
    primitive->vertices = gauge.Vertices();
    primitive->vertexCount = gauge.GetVertexCount();
    primitive->texture = CRenderSystem::GetInstance().GetNullTexture();
    queue.push_back(primitive);
}

void CCooltimerMgr::Flush(std::vector<RenderPrimitive*>& queue)
{
    if (g_renderer)
        for (RenderPrimitive* primitive : queue)
            g_renderer->AddRP(primitive, kGaugeRenderFlags);
    queue.clear();
}

void CCooltimerMgr::FlushUiQueue()
{
    Flush(m_uiQueue);
}

void CCooltimerMgr::FlushStatusQueue()
{
    Flush(m_statusQueue);
}

void CCooltimerMgr::Clear()
{
    m_gauges.clear();
    m_cooldowns.clear();
    m_shortcutIcons.clear();
    m_quickSlotIcons.clear();
    m_uiQueue.clear();
    m_statusQueue.clear();
}
