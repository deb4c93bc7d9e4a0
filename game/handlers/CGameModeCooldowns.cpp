// Skill cooldowns: one record, the old one-skill record, the list with total times and the
// old list without overlays, kept by the cooldown manager with an overlay per icon place.
#include "app/net/PacketReader.h"
#include "foundation/math/ClampToInt.h"
#include "game/handlers/ActorEffectPackets.h"
#include "game/mode/CTimerClock.h"
#include "platform/time/Clock.h"
#include "ui/CCooltimerMgr.h"

#include <algorithm>

namespace cooldown_packets
{

using Cooldown = CCooltimerMgr::Cooldown;

CCoolTimeGauge GaugeFor(const CCooltimerMgr::IconPlace& icon, int totalMs, uint32_t now, int elapsedMs)
{
    return CCoolTimeGauge(icon.place, static_cast<uint32_t>(totalMs), now, elapsedMs, CCoolTimeGauge::MODE_DARK);
}

// A record with an overlay for every icon of the skill on the shortcut bar and the
// quick-slot window.
Cooldown CooldownWithGauges(CCooltimerMgr& mgr, int skillId, int left, int total, uint32_t now)
{
    Cooldown c;
    c.skillId = skillId;
    c.endTime = int64_t{now} + left;
    c.totalMs = total;
    for (const auto& icon : mgr.ShortcutIcons())
        if (icon.skillId == skillId)
            c.shortcutGauges.push_back(GaugeFor(icon, total, now, ClampToInt(int64_t{total} - left)));
    for (const auto& icon : mgr.QuickSlotIcons())
        if (icon.skillId == skillId)
            c.quickSlotGauges.push_back(GaugeFor(icon, total, now, ClampToInt(int64_t{total} - left)));
    return c;
}

// Records of a list packet: size bytes each from offset 4, as many as the length holds.
template <typename Each> void ForEachRecord(const PacketReader& p, size_t size, Each each)
{
    const size_t length = std::min<size_t>(p.U16(2), p.Size());
    for (size_t at = 4; at + size <= length; at += size)
        each(at);
}

} // namespace cooldown_packets

namespace effect_packets
{

void RecvCooltime(int skillId, int left, int total)
{
    using namespace cooldown_packets;
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    if (!mgr || mgr->FindCooldown(skillId))
        return;
    mgr->Cooldowns().push_back(CooldownWithGauges(*mgr, skillId, left, total, CTimerClock::Now()));
}

void RecvCooltimeList(int skillId, int left)
{
    using namespace cooldown_packets;
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    if (!mgr)
        return;
    const uint32_t now = CTimerClock::Now();
    Cooldown next;
    next.skillId = skillId;
    next.endTime = int64_t{now} + left;
    next.totalMs = left;
    auto& list = mgr->Cooldowns();
    const auto listed = [&list, skillId] {
        return std::find_if(list.begin(), list.end(), [skillId](const Cooldown& c) { return c.skillId == skillId; });
    };
    for (const auto& icon : mgr->ShortcutIcons())
    {
        if (icon.skillId != skillId)
            continue;
        auto running = listed();
        if (running == list.end())
        {
            next.shortcutGauges.push_back(GaugeFor(icon, left, now, 0));
            list.push_back(next);
            continue;
        }
        const bool samePlace = std::any_of(running->shortcutGauges.begin(), running->shortcutGauges.end(),
                                           [&icon](const CCoolTimeGauge& g) { return g.GetPlace()[0] == icon.place[0]; });
        if (samePlace)
        {
            list.erase(running);
            next.shortcutGauges.push_back(GaugeFor(icon, left, now, 0));
            list.push_back(next);
        }
        else
            running->shortcutGauges.push_back(GaugeFor(icon, left, now, 0));
    }
    for (const auto& icon : mgr->QuickSlotIcons())
    {
        if (icon.skillId != skillId || listed() != list.end())
            continue;
        next.quickSlotGauges.push_back(GaugeFor(icon, left, now, 0));
        list.push_back(next);
    }
}

void RecvCooltimeList2(const PacketReader& p)
{
    using namespace cooldown_packets;
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    if (!mgr)
        return;
    mgr->Cooldowns().clear();
    const uint32_t now = CTimerClock::Now();
    ForEachRecord(p, 10, [&](size_t at) {
        mgr->Cooldowns().push_back(
            CooldownWithGauges(*mgr, static_cast<int>(p.U16(at)), p.I32(at + 6), p.I32(at + 2), now));
    });
}

void RecvPacket043E(const PacketReader& p)
{
    using namespace cooldown_packets;
    CCooltimerMgr* mgr = CCooltimerMgr::GetInstance();
    if (!mgr)
        return;
    // The old list runs on the system timer, also while a replay plays.
    const uint32_t now = platform::Clock::Milliseconds();
    ForEachRecord(p, 6, [&](size_t at) {
        Cooldown c;
        c.skillId = static_cast<int>(p.U16(at));
        c.endTime = int64_t{now} + p.I32(at + 2);
        mgr->Cooldowns().push_back(c);
    });
}

} // namespace effect_packets
