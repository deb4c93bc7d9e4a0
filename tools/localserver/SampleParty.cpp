#include "tools/localserver/SampleParty.h"

#include "app/net/PacketWriter.h"

namespace
{

struct SampleMember
{
    uint32_t accountId;
    uint32_t charId;
    const char* name;
    bool elsewhere; // on another map
    uint8_t offline;
    uint16_t job;
    uint16_t level;
};

constexpr SampleMember kSampleMembers[] = {
    {2000101, 150101, "Wren", false, 0, 7, 27},
    {2000102, 150102, "Odalys", true, 0, 12, 31},
    {2000103, 150103, "Thorne", false, 1, 9, 19},
};

struct SampleFriend
{
    uint32_t accountId;
    uint32_t charId;
    const char* name;
    uint8_t offline;
};

constexpr SampleFriend kSampleFriends[] = {
    {2000101, 150101, "Wren", 0},
    {2000201, 150201, "Maelis", 0},
    {2000202, 150202, "Pike", 1},
};

constexpr const char* kApplicants[] = {"Corvin", "Hesper", "Averil"};

} // namespace

std::vector<std::vector<uint8_t>> SampleParty::EnterMap(uint32_t accountId, uint32_t charId,
                                                        const std::string& charName, int job, int level,
                                                        const std::string& mapName)
{
    std::vector<std::vector<uint8_t>> out;
    PacketWriter party(0x0AE5);
    party.LengthField().Text(kPartyName, 24);
    auto record = [&party](uint32_t aid, uint32_t cid, const std::string& name, const std::string& map, uint8_t role,
                           uint8_t offline, uint16_t memberJob, uint16_t memberLevel) {
        party.U32(aid).U32(cid).Text(name, 24).Text(map, 16).U8(role).U8(offline).U16(memberJob).U16(memberLevel);
    };
    record(accountId, charId, charName, mapName, 0, 0, static_cast<uint16_t>(job), static_cast<uint16_t>(level));
    for (const SampleMember& m : kSampleMembers)
        record(m.accountId, m.charId, m.name, m.elsewhere ? "harbor.gat" : mapName, 1, m.offline, m.job, m.level);
    out.push_back(party.Done());

    PacketWriter friends(0x0201);
    friends.LengthField();
    for (const SampleFriend& f : kSampleFriends)
        friends.U32(f.accountId).U32(f.charId).Text(f.name, 24);
    out.push_back(friends.Done());
    for (const SampleFriend& f : kSampleFriends)
        out.push_back(PacketWriter(0x0206).U32(f.accountId).U32(f.charId).U8(f.offline).Text(f.name, 24).Done());
    return out;
}

std::vector<uint8_t> SampleParty::JoinRequest(int n)
{
    const int which = n < 0 ? 0 : n % 3;
    const auto first = static_cast<uint32_t>(2100000 + n);
    const auto second = static_cast<uint32_t>(2200000 + which);
    return PacketWriter(0x0AE7)
        .U32(first)
        .U32(second)
        .Text(kApplicants[which], 24)
        .U16(static_cast<uint16_t>(20 + 7 * which))
        .U16(static_cast<uint16_t>(which == 0 ? 7 : which == 1 ? 12 : 9))
        .Done();
}
