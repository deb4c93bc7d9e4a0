#include "tools/localserver/SampleGuild.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

struct SampleGuildMember
{
    uint32_t accountId;
    uint32_t charId;
    const char* name;
    uint16_t job;
    uint16_t level;
    uint32_t tribute;
    uint32_t online;
    uint32_t position;
};

constexpr SampleGuildMember kGuildMembers[] = {
    {2000101, 150101, "Wren", 7, 27, 4200, 1, 1},   {2000102, 150102, "Odalys", 12, 31, 2600, 1, 2},
    {2000103, 150103, "Thorne", 9, 19, 900, 0, 3},  {2000301, 150301, "Brisa", 4, 22, 1500, 0, 4},
    {2000302, 150302, "Calder", 7, 35, 3100, 1, 4}, {2000303, 150303, "Ysolde", 12, 24, 0, 0, 5},
};

struct SampleGuildPosition
{
    uint32_t id;
    const char* title;
    uint32_t rights;
    uint32_t tax;
};

constexpr SampleGuildPosition kGuildPositions[] = {
    {0, "Guildmaster", 0x111, 0}, {1, "Steward", 0x111, 5}, {2, "Warden", 0x011, 5},
    {3, "Scout", 0x001, 10},      {4, "Member", 0x000, 10}, {5, "Recruit", 0x000, 15},
};

std::vector<uint8_t> GuildState(bool master, int32_t emblemVersion)
{
    PacketWriter p(0x016C);
    // The emblem the local web service hands out for this version.
    p.U32(SampleGuild::kGuildId)
        .U32(static_cast<uint32_t>(emblemVersion))
        .U32(0x11)
        .U8(master ? 1 : 0);
    p.Zero(43 - 15);
    return p.Done();
}

std::vector<uint8_t> GuildNotice(const std::string& subject, const std::string& body)
{
    return PacketWriter(0x016F).Text(subject, 60).Text(body, 120).Done();
}

std::vector<uint8_t> BasicInfo(const std::string& master, int32_t emblemVersion)
{
    PacketWriter p(0x01B6);
    p.U32(SampleGuild::kGuildId);
    // level, members, limit, average level, experience, its limit, tax points, two values
    for (uint32_t v : {12u, 7u, 16u, 26u, 48250u, 90000u, 320u, 0u, 0u})
        p.U32(v);
    p.U32(static_cast<uint32_t>(emblemVersion)).Text(SampleGuild::kGuildName, 24).Text(master, 24).Text("Amberfield", 20);
    return p.Done();
}

std::vector<uint8_t> Relations()
{
    PacketWriter p(0x014C);
    p.LengthField();
    const struct
    {
        uint32_t kind, id;
        const char* name;
    } relations[] = {{0, 7702, "Lanternfolk"}, {0, 7703, "Tidewatch"}, {1, 7704, "Ashen Crows"}};
    for (const auto& r : relations)
        p.U32(r.kind).U32(r.id).Text(r.name, 24);
    return p.Done();
}

// The member list in its form with the last-seen time and the name, whose names the client
// keeps in its name dictionary, so the guild window can name every member. The members were
// last seen a day apart, going back from the sample world's day.
std::vector<uint8_t> Members(uint32_t accountId, uint32_t charId, const std::string& charName, int job, int level)
{
    constexpr uint32_t kSampleDay = 1798675200; // 2026-12-31 00:00 UTC
    constexpr uint32_t kDay = 24 * 60 * 60;
    PacketWriter p(0x0B7D);
    p.LengthField();
    uint32_t seen = kSampleDay;
    auto record = [&p, &seen](uint32_t aid, uint32_t cid, const std::string& name, uint16_t memberJob,
                              uint16_t memberLevel, uint32_t tribute, uint32_t online, uint32_t position) {
        p.U32(aid).U32(cid).U16(3).U16(0).U16(1).U16(memberJob).U16(memberLevel).U32(tribute).U32(online).U32(position);
        p.U32(seen).Text(name, 24);
        seen -= kDay;
    };
    record(accountId, charId, charName, static_cast<uint16_t>(job), static_cast<uint16_t>(level), 5200, 1, 0);
    for (const SampleGuildMember& m : kGuildMembers)
        record(m.accountId, m.charId, m.name, m.job, m.level, m.tribute, m.online, m.position);
    return p.Done();
}

std::vector<std::vector<uint8_t>> Positions()
{
    PacketWriter names(0x0166);
    names.LengthField();
    PacketWriter settings(0x0160);
    settings.LengthField();
    for (const SampleGuildPosition& pos : kGuildPositions)
    {
        names.U32(pos.id).Text(pos.title, 24);
        settings.U32(pos.id).U32(pos.rights).U32(pos.id + 1).U32(pos.tax);
    }
    return {names.Done(), settings.Done()};
}

std::vector<uint8_t> Skills()
{
    PacketWriter p(0x0162);
    p.LengthField().U16(2);
    const struct
    {
        uint16_t id;
        uint32_t type;
        uint16_t level, sp;
        uint8_t upgradable;
    } skills[] = {{10000, 0, 1, 0, 0}, {10001, 0, 1, 0, 1}, {10004, 4, 0, 0, 1}, {10010, 16, 1, 30, 1}};
    for (const auto& s : skills)
        p.U16(s.id).U32(s.type).U16(s.level).U16(s.sp).U16(1).Zero(24).U8(s.upgradable);
    return p.Done();
}

std::vector<uint8_t> Banished()
{
    PacketWriter p(0x0163);
    p.LengthField();
    p.Text("Garrick", 24).Text("Left the storage empty.", 40);
    p.Text("Mirela", 24).Text("Never came to the musters.", 40);
    return p.Done();
}

// A list request's records, as the answer of the same layout carries them back.
std::vector<uint8_t> Echo(uint16_t id, const std::vector<uint8_t>& request)
{
    std::vector<uint8_t> answer = request;
    answer[0] = static_cast<uint8_t>(id & 0xFF);
    answer[1] = static_cast<uint8_t>(id >> 8);
    return answer;
}

} // namespace

std::vector<std::vector<uint8_t>> SampleGuild::EnterMap(const std::string& /*charName*/) const
{
    return {GuildState(true, m_emblemVersion),
            GuildNotice("Muster at dusk", "The guild meets by the well at dusk. Bring a torch and a spare ration.")};
}

std::vector<std::vector<uint8_t>> SampleGuild::Answer(const std::vector<uint8_t>& request, uint32_t accountId,
                                                      uint32_t charId, const std::string& charName, int job,
                                                      int level)
{
    if (request.size() < 2)
        return {};
    const PacketReader r(request);
    switch (r.U16(0))
    {
    case 0x014D:
        return {PacketWriter(0x014E).U32(0xFF).Done()};
    case 0x014F:
        if (request.size() < 6)
            return {};
        switch (r.U32(2))
        {
        case 0: return {BasicInfo(charName, m_emblemVersion), Relations()};
        case 1: return {Members(accountId, charId, charName, job, level)};
        case 2: return Positions();
        case 3: return {Skills()};
        case 4: return {Banished()};
        default: return {};
        }
    case 0x0155:
        return {Echo(0x0156, request)};
    case 0x0161:
        return {Echo(0x0174, request)};
    case 0x016E:
        if (request.size() < 186)
            return {};
        return {GuildNotice(r.Text(6, 60), r.Text(66, 120))};
    case 0x0B46:
    {
        // The version the web service gave the master's upload: a newer one of this guild
        // becomes the guild's emblem, told to the player as to every member in sight.
        if (request.size() < 10 || r.U32(2) != kGuildId)
            return {};
        const int32_t version = r.I32(6);
        if (version <= m_emblemVersion)
            return {};
        m_emblemVersion = version;
        return {PacketWriter(0x0B47).U32(kGuildId).U32(static_cast<uint32_t>(version)).U32(accountId).Done()};
    }
    default:
        return {};
    }
}
