// The restart's neighbours of small packets: the on-screen clock, sounds played once or
// repeated at the server's word, a sale of the own vending shop and the shortcut bar.
#include "game/handlers/ClockSoundPackets.h"

#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "foundation/math/Vec3f.h"
#include "game/mode/CGameMode.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/GamePacketHelpers.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "session/CSkillEffectHost.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowMgr.h"
#include "world/CGameObject.h"
#include "world/CWorld.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace ClockSoundPackets
{

constexpr size_t kSoundNameField = 24;

// 0x01B1: the clock's kind and value; values are milliseconds in 64 bits.
void RecvClock(int kind, int32_t value)
{
    const int64_t now = platform::Clock::Milliseconds();
    const int64_t ms = int64_t{value} * 1000;
    WindowSessionValues& v = g_windowSession;
    switch (kind)
    {
    case 0: v.clockValue = ms; v.clockKind = 0; break;
    case 1: v.clockValue = now + ms; v.clockKind = 1; break;
    case 2: v.clockValue = now - ms; v.clockKind = 2; break;
    case 3: v.clockValue = int64_t{value} * 30 + 29; v.clockKind = 3; break;
    default: break;
    }
    v.clockShown = 1;
}

// The sound at the actor's place relative to the player, or at the listener for actor 0;
// false when the actor is not in view.
bool PlayAt(CGameMode& mode, const std::string& name, int actorId, bool atListenerWhenMissing)
{
    Vec3f at{};
    if (actorId != 0)
    {
        CWorld* world = mode.GetWorld();
        CGameObject* actor = world ? world->GetActorByAID(actorId) : nullptr;
        if (!actor && !atListenerWhenMissing)
            return false;
        Vec3f player{}, source{};
        if (actor && world->GetPlayer() && world->GetPlayer()->GetPosition(player) && actor->GetPosition(source))
            at = Vec3f{player.x - source.x, 0.0f, player.z - source.z};
    }
    g_sessionMgr.SkillEffectHost().PlayWave(name.c_str(), at, 250, 40, 1.0f, 0);
    return true;
}

// 0x01D3: a sound played once, started repeating or stopped. The name comes from the
// server and names a file of the sound folder, so only a plain file name is taken.
void RecvSound(CGameMode& mode, const PacketReader& p)
{
    const std::string name = p.Text(2, kSoundNameField);
    const int action = static_cast<int>(p.U8(26));
    if (!IsPlainFileName(name, kSoundNameField))
    {
        std::fprintf(stderr, "velkaris: server sound \"%s\" is no plain file name; not played\n", name.c_str());
        return;
    }
    auto& list = g_windowSession.repeatingSounds;
    switch (action)
    {
    case 0:
        PlayAt(mode, name, p.I32(31), true);
        break;
    case 1:
    {
        // A repetition a frame apart (or more of them than the cap) would flood the mixer.
        if (list.size() >= kMaxRepeatingSounds)
            break;
        const int32_t interval = std::max<int32_t>(p.I32(27), kMinRepeatIntervalMs);
        list.push_back({name, p.I32(31), interval, platform::Clock::Milliseconds() + static_cast<uint32_t>(interval)});
        PlayAt(mode, name, 0, true);
        break;
    }
    case 2:
    {
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
        if (it != list.end())
            list.erase(it);
        break;
    }
    default:
        break;
    }
}

} // namespace ClockSoundPackets

void PlayDueRepeatingSounds(CGameMode& mode)
{
    auto& list = g_windowSession.repeatingSounds;
    if (list.empty())
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    for (auto& entry : list)
    {
        if (static_cast<int32_t>(now - entry.nextTime) < 0)
            continue;
        ClockSoundPackets::PlayAt(mode, entry.name, entry.actorId, false);
        entry.nextTime = now + static_cast<uint32_t>(entry.interval);
    }
}

void InstallClockSoundPackets(CPacketDispatch& d)
{
    namespace C = ClockSoundPackets;
    using P = const PacketReader&;
    d.SetHandler(0x01B1, [](CGameMode&, P p) { C::RecvClock(static_cast<int>(p.U8(2)), p.I32(3)); });
    d.SetHandler(0x01D3, [](CGameMode& m, P p) { C::RecvSound(m, p); });
}
