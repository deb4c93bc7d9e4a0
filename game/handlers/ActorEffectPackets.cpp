#include "game/handlers/ActorEffectPackets.h"

#include "app/net/PacketReader.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"

void InstallActorEffectPackets(CPacketDispatch& d)
{
    namespace E = effect_packets;
    using P = const PacketReader&;
    const struct
    {
        uint16_t id;
        void (*handler)(CGameMode&, const PacketReader&);
    } whole[] = {
        {0x019B, &E::RecvPacket019B}, {0x01F3, &E::RecvPacket01F3}, {0x01EA, &E::RecvPacket01EA},
        {0x0440, &E::RecvPacket0440}, {0x0B0D, &E::RecvPacket0B0D}, {0x01D1, &E::RecvPacket01D1},
        {0x08D2, &E::RecvPacket08D2}, {0x0A3B, &E::RecvPacket0A3B}, {0x01E1, &E::RecvPacket01E1},
        {0x08CF, &E::RecvPacket08CF}, {0x0B73, &E::RecvPacket0B73}, {0x018F, &E::RecvPacket018F},
        {0x0191, &E::RecvPacket0191}, {0x08B3, &E::RecvPacket08B3}, {0x0A8A, &E::RecvPacket0A8A},
        {0x0AB8, &E::RecvPacket0AB8}, {0x0192, &E::RecvPacket0192}, {0x0144, &E::RecvPacket0144},
        {0x01A0, &E::RecvPacket01A0}, {0x096B, &E::RecvPacket096B}, {0x0A41, &E::RecvPacket0A41},
    };
    for (const auto& e : whole)
        d.SetHandler(e.id, [h = e.handler](CGameMode& m, P p) { h(m, p); });
    d.SetHandler(0x0B69, [](CGameMode& m, P p) { E::ShowActorEffect(m, p.I32(2), p.I32(6), p.I32(10), p.I32(14)); });
    d.SetHandler(0x0284, [](CGameMode& m, P p) {
        E::ShowActorEffect(m, p.I32(2), p.I32(6), p.I32(10), p.I32(10) < 0 ? -1 : 0);
    });
    // The timed statuses of the status list (0x08FF) and of the older form (0x043F).
    d.SetHandler(0x08FF, [](CGameMode& m, P p) {
        m.ApplyTimedStatus(p.I32(2), 1, static_cast<int>(p.U16(6)), p.I32(8), p.I32(12), p.I32(16), p.I32(20), 1, 0);
    });
    d.SetHandler(0x043F, [](CGameMode& m, P p) {
        m.ApplyTimedStatus(p.I32(4), static_cast<int>(p.U8(8)), static_cast<int>(p.U16(2)), p.I32(9), p.I32(13),
                           p.I32(17), p.I32(21), 0, 0);
    });
    d.SetHandler(0x028A, [](CGameMode& m, P p) { m.ApplyActorEffectFlags(p.I32(2), p.I32(6), p.I32(10), p.I32(14)); });
    d.SetHandler(0x01D0, [](CGameMode& m, P p) { E::RecvSphereCount(m, p.I32(2), p.I16(6)); });
    d.SetHandler(0x0B68, [](CGameMode& m, P p) { E::RecvCounterRise(m, p.I32(2), p.I16(10)); });
    d.SetHandler(0x013D, [](CGameMode& m, P p) { E::RecvActorEffect(m, static_cast<int>(p.U16(2)), p.I16(4)); });
    d.SetHandler(0x0A27, [](CGameMode& m, P p) { E::RecvActorEffect(m, static_cast<int>(p.U16(2)), p.I32(4)); });
    d.SetHandler(0x0141, [](CGameMode& m, P p) { E::RecvStatusValue(m, p.I32(2), p.I32(6), p.I32(10)); });
    d.SetHandler(0x0A3A, [](CGameMode&, P p) { E::RecvCooltime(static_cast<int>(p.U16(2)), p.I32(4), p.I32(8)); });
    d.SetHandler(0x043D, [](CGameMode&, P p) { E::RecvCooltimeList(static_cast<int>(p.U16(2)), p.I32(4)); });
    d.SetHandler(0x0985, [](CGameMode&, P p) { E::RecvCooltimeList2(p); });
    d.SetHandler(0x043E, [](CGameMode&, P p) { E::RecvPacket043E(p); });
    // Target-selection requests: taming, capture and the two family requests.
    d.SetHandler(0x01F8, [](CGameMode& m, P) { E::RequestTargetSelection(m, 20001, 5); });
    d.SetHandler(0x019E, [](CGameMode& m, P) { E::RequestTargetSelection(m, 10000, 5); });
    d.SetHandler(0x08B4, [](CGameMode& m, P) { E::RequestTargetSelection(m, 40000, 1); });
    d.SetHandler(0x01E4, [](CGameMode& m, P) { E::RequestTargetSelection(m, 20000, 5); });
}
