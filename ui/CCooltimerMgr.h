#pragma once

#include "ui/CCoolTimeGauge.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

struct RenderPrimitive;

// The countdowns the HUD draws: one light gauge per timed status of the player, the
// skill cooldown list with the dark gauges of the slots that show each skill, and the
// places where the shortcut bar and the quick-slot window draw skill icons (filled by
// those windows as they draw). Gauges are queued as render primitives: the bars' on the
// UI queue, which the window manager flushes after each window so that a bar's gauges lie
// over it and under the windows drawn after it; the status icons' on the status queue,
// flushed or cleared by the icon right after. One instance for the program.
class CCooltimerMgr
{
public:
    // Where a window drew a skill's icon.
    struct IconPlace
    {
        int skillId = 0;
        std::array<int, 3> place{};
    };
    // A skill that cannot be used again before its end time (ms on the timer clock).
    struct Cooldown
    {
        int skillId = 0;
        int64_t endTime = 0;
        int totalMs = 0;
        std::vector<CCoolTimeGauge> shortcutGauges;
        std::vector<CCoolTimeGauge> quickSlotGauges;
    };
    using Clock = std::function<uint32_t()>;

    // Render flags of the queued gauges: alpha, no depth test.
    static constexpr uint32_t kGaugeRenderFlags = 0x201;
    // The limit on a bar gauge's y when the caller gives none.
    static constexpr int kDefaultMaxY = 6;
    // A bar gauge sits on a 24 x 24 icon: its centre is 12 in from the slot's corner.
    static constexpr int kSlotCentre = 12;

    static bool CreateInstance();
    static void DestroyInstance();
    static CCooltimerMgr* GetInstance();

    // The clock gauges run on: the replay's during a playback; the system clock until set.
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    uint32_t Now() const;

    // ---- Gauges of timed statuses -------------------------------------------------------
    // Replaces the gauge kept for the status with a new light one.
    void AddGauge(unsigned statusId, uint32_t duration, uint32_t startTime, int elapsedOffset);
    void RemoveGauge(unsigned statusId) { m_gauges.erase(statusId); }
    CCoolTimeGauge* FindGauge(unsigned statusId);
    size_t GetGaugeCount() const { return m_gauges.size(); }

    // ---- Skill cooldowns -----------------------------------------------------------------
    std::vector<Cooldown>& Cooldowns() { return m_cooldowns; }
    const std::vector<Cooldown>& Cooldowns() const { return m_cooldowns; }
    Cooldown* FindCooldown(int skillId);
    // Sets the end and total time of the skill's record, appending one when missing.
    void SetCooldown(int skillId, int64_t endTime, int totalMs);
    // Drops the cooldowns that have ended at now. Run before the windows draw, so that no
    // gauge queued in a frame goes away before the frame is drawn.
    void DropEndedCooldowns(uint32_t now);
    std::vector<IconPlace>& ShortcutIcons() { return m_shortcutIcons; }
    std::vector<IconPlace>& QuickSlotIcons() { return m_quickSlotIcons; }

    // ---- Drawing ---------------------------------------------------------------------------
    // Lays the gauge out as a square of half sizes around (cx, cy), runs its sweep and
    // queues it: a dark gauge on the UI queue moved by (its x + baseX + 12, its y + baseY
    // + 12) unless its y reaches maxY (6 when 0), a light one on the status queue moved by
    // its x and y. Nothing for a gauge whose x or y is not above 0 or whose colour is
    // clear. The queued primitive points at the gauge's own vertices.
    void DrawGauge(int cx, int cy, int halfWidth, int halfHeight, CCoolTimeGauge& gauge, int maxY, int baseX,
                   int baseY);
    void FlushUiQueue();
    void FlushStatusQueue();
    void ClearStatusQueue() { m_statusQueue.clear(); }
    const std::vector<RenderPrimitive*>& UiQueue() const { return m_uiQueue; }
    const std::vector<RenderPrimitive*>& StatusQueue() const { return m_statusQueue; }

    void Clear();

private:
    void QueueStatusGauge(CCoolTimeGauge& gauge);
    static void Queue(std::vector<RenderPrimitive*>& queue, CCoolTimeGauge& gauge, int dx, int dy);
    static void Flush(std::vector<RenderPrimitive*>& queue);

    uint8_t m_ready = 1;
    std::vector<RenderPrimitive*> m_uiQueue;
    std::vector<RenderPrimitive*> m_statusQueue;
    std::map<unsigned, CCoolTimeGauge> m_gauges;
    std::vector<Cooldown> m_cooldowns;
    std::vector<IconPlace> m_shortcutIcons;
    std::vector<IconPlace> m_quickSlotIcons;
    Clock m_clock;
};
