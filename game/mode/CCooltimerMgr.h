#pragma once

#include "3dlib/renderer/RenderPrimitive.h"
#include "game/mode/CCoolTimeGauge.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

// The countdowns the HUD draws: one gauge per timed status of the player, the skill
// cooldown list with the overlays of the icons that show each skill, and the places where
// the shortcut bar and the quick-slot window draw skill icons (filled by those windows as
// they draw). One instance for the program, made at start-up.
class CCooltimerMgr
{
public:
    // Where a window drew a skill's icon.
    struct IconPlace
    {
        int skillId = 0;
        std::array<int, 3> place{};
    };
    // A skill that cannot be used again before its end time (ms on the client clock).
    struct Cooldown
    {
        int skillId = 0;
        int64_t endTime = 0;
        int totalMs = 0;
        std::vector<CCoolTimeGauge> shortcutGauges;
        std::vector<CCoolTimeGauge> quickSlotGauges;
    };

    static bool CreateInstance();
    static void DestroyInstance();
    static CCooltimerMgr* GetInstance();

    // ---- Gauges of timed statuses -------------------------------------------------------
    // Replaces the gauge kept for the status with a new one.
    void AddTimer(int statusId, int totalMs, uint32_t startMs, int elapsedMs);
    void RemoveTimer(int statusId) { m_statusGauges.erase(statusId); }
    const CCoolTimeGauge* FindTimer(int statusId) const;
    CCoolTimeGauge* FindTimer(int statusId);
    size_t GetTimerCount() const { return m_statusGauges.size(); }

    // ---- Skill cooldowns -----------------------------------------------------------------
    std::vector<Cooldown>& Cooldowns() { return m_cooldowns; }
    const std::vector<Cooldown>& Cooldowns() const { return m_cooldowns; }
    Cooldown* FindCooldown(int skillId);
    // Sets the end and total time of the skill's record, appending one when missing.
    void SetCooldown(int skillId, int64_t endTime, int totalMs);
    std::vector<IconPlace>& ShortcutIcons() { return m_shortcutIcons; }
    std::vector<IconPlace>& QuickSlotIcons() { return m_quickSlotIcons; }

    // ---- Gauges drawn over status icons on the screen ------------------------------------
    // Render flags of the gauges' triangles: blended, drawn over the scene.
    static constexpr uint32_t kGaugeRenderFlags = 513;
    // The darkening of the share still to run.
    static constexpr uint32_t kGaugeColour = 0x80000000u;
    // Lays the gauge's fan out over a box of width x height centred on its screen position
    // moved by (x, y), for the time left at nowMs, and appends it to the pending drawings.
    // Nothing for a gauge whose screen position is not above 0 in both coordinates, or
    // whose time has run.
    void DrawGauge(int x, int y, int width, int height, const CCoolTimeGauge& gauge, uint32_t nowMs);
    void DiscardPendingGauges() { m_pendingGauges.clear(); }
    // Queues every pending triangle with the renderer and empties the list. The queued
    // triangles stay here until the renderer has gone on to its next frame.
    void QueuePendingGauges();
    size_t GetPendingGaugeFaceCount() const { return m_pendingGauges.size(); }

    void Clear();

private:
    std::map<int, CCoolTimeGauge> m_statusGauges;
    std::vector<Cooldown> m_cooldowns;
    std::vector<IconPlace> m_shortcutIcons;
    std::vector<IconPlace> m_quickSlotIcons;
    std::vector<RPFace> m_pendingGauges;
    std::deque<RPFace> m_queuedGauges; // read by the renderer until its frame is drawn
    int32_t m_queuedFrame = -1;
};
