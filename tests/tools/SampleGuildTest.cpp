// The sample guild's emblem version on the local map server: the state on map entry and
// the basic page name the version the local web service hands out, and an upload's new
// version, once announced, is told back and named from then on.
#include "tools/localserver/SampleEmblem.h"
#include "tools/localserver/SampleGuild.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

constexpr uint32_t kGuildTestAccount = 2000001;

// The emblem version the guild's state (0x016C, at 6) and its basic page (0x01B6, at 42)
// name; -1 when the packet is not there.
struct GuildNamedVersions
{
    int64_t state = -1, basic = -1;
};

GuildNamedVersions GuildNamed(SampleGuild& guild)
{
    GuildNamedVersions named;
    for (const std::vector<uint8_t>& packet : guild.EnterMap("Aster"))
        if (PacketReader(packet).U16(0) == 0x016C)
            named.state = PacketReader(packet).I32(6);
    for (const std::vector<uint8_t>& packet :
         guild.Answer(PacketWriter(0x014F).U32(0).Done(), kGuildTestAccount, 150001, "Aster", 0, 10))
        if (PacketReader(packet).U16(0) == 0x01B6)
            named.basic = PacketReader(packet).I32(42);
    return named;
}

std::vector<std::vector<uint8_t>> GuildAnnounce(SampleGuild& guild, uint32_t guildId, int32_t version)
{
    return guild.Answer(PacketWriter(0x0B46).U32(guildId).U32(static_cast<uint32_t>(version)).Done(), kGuildTestAccount,
                        150001, "Aster", 0, 10);
}

TEST(SampleGuild, TheGuildNamesItsEmblemVersionAndTakesAnUploadsNewOne)
{
    SampleGuild guild;
    GuildNamedVersions named = GuildNamed(guild);
    EXPECT_EQ(named.state, SampleEmblem::kVersion);
    EXPECT_EQ(named.basic, SampleEmblem::kVersion);

    const int32_t next = SampleEmblem::kVersion + 1;
    const std::vector<std::vector<uint8_t>> told = GuildAnnounce(guild, SampleGuild::kGuildId, next);
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(told[0].size(), 14u);
    const PacketReader r(told[0]);
    EXPECT_EQ(r.U16(0), 0x0B47);
    EXPECT_EQ(r.U32(2), SampleGuild::kGuildId);
    EXPECT_EQ(r.I32(6), next);
    EXPECT_EQ(r.U32(10), kGuildTestAccount);
    named = GuildNamed(guild);
    EXPECT_EQ(named.state, next);
    EXPECT_EQ(named.basic, next);
}

TEST(SampleGuild, AnAnnouncementOfAnotherGuildAnOlderVersionOrCutShortChangesNothing)
{
    SampleGuild guild;
    const int32_t next = SampleEmblem::kVersion + 1;
    EXPECT_TRUE(GuildAnnounce(guild, SampleGuild::kGuildId + 1, next + 5).empty());
    EXPECT_TRUE(GuildAnnounce(guild, SampleGuild::kGuildId, SampleEmblem::kVersion).empty());
    EXPECT_TRUE(GuildAnnounce(guild, SampleGuild::kGuildId, -3).empty());
    EXPECT_TRUE(guild.Answer(PacketWriter(0x0B46).U32(SampleGuild::kGuildId).U16(9).Done(), kGuildTestAccount, 150001,
                             "Aster", 0, 10)
                    .empty());
    EXPECT_EQ(guild.EmblemVersion(), SampleEmblem::kVersion);
    ASSERT_EQ(GuildAnnounce(guild, SampleGuild::kGuildId, next).size(), 1u);
    // The same version again is no news.
    EXPECT_TRUE(GuildAnnounce(guild, SampleGuild::kGuildId, next).empty());
    EXPECT_EQ(GuildNamed(guild).basic, next);
}

} // namespace
