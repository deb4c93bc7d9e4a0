#include "tests/support/ScriptedCharServer.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tests/support/RecordWriters.h"

#include <cstring>

CHARACTER_INFO2 ScriptedCharServer::Character(uint32_t id, const char* name, int slot, const char* map)
{
    CHARACTER_INFO2 c;
    c.charId = id;
    std::strncpy(c.name, name, sizeof c.name - 1);
    c.slot = static_cast<uint8_t>(slot);
    std::strncpy(c.mapName, map, sizeof c.mapName - 1);
    c.job = 4;
    c.baseLevel = 50;
    c.hp = 500;
    c.maxHp = 800;
    c.sex = 99;
    return c;
}

void ScriptedCharServer::Start()
{
    server.On(0x0065, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        s.Send({static_cast<uint8_t>(accountId), static_cast<uint8_t>(accountId >> 8),
                static_cast<uint8_t>(accountId >> 16), static_cast<uint8_t>(accountId >> 24)});
        s.Send(PacketWriter(0x082D).LengthField().U8(9).U8(0).U8(0).U8(9).U8(9).Zero(20).Done());
        size_t i = 0;
        for (;;)
        {
            PacketWriter page(0x0B72);
            page.LengthField();
            size_t n = 0;
            for (; n < 3 && i < characters.size(); ++n, ++i)
            {
                uint8_t bytes[CHARACTER_INFO2::kSize];
                fixtures::WriteCharacterRecord(characters[i], bytes);
                page.Bytes(bytes, sizeof bytes);
            }
            s.Send(page.Done());
            if (n != 3)
                break;
        }
        for (const std::vector<uint8_t>& packet : afterList)
            s.Send(packet);
    });
    server.On(0x0066, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        const uint32_t slot = PacketReader(p.bytes).U8(2);
        uint32_t charId = 0;
        std::string map = mapName;
        for (const auto& c : characters)
            if (c.slot == slot)
            {
                charId = c.charId;
                if (c.mapName[0])
                    map = c.mapName;
            }
        PacketWriter w(withHost ? 0x0AC5 : 0x0071);
        w.U32(charId).Text(map, 16).U8(127).U8(0).U8(0).U8(1).U16(mapPort);
        if (withHost)
            w.Zero(128);
        s.Send(w.Done());
    });
    server.Start();
}
