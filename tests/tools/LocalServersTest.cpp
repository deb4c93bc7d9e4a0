// The local map server's echo of a public chat line: the text the client sent comes back
// whole as the player's own line, cut at the longest line the client shows, and an empty
// or cut-short request gets no answer.
#include "tools/localserver/LocalServers.h"

#include "app/login/CHARACTER_INFO2.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tests/support/RecordWriters.h"
#include "tools/localserver/SampleStatus.h"
#include "tools/localserver/SampleVendor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> LocalChatRequest(const std::string& text, size_t zeros)
{
    PacketWriter p(0x00F3);
    p.LengthField().Text(text, text.size() + zeros);
    return p.Done();
}

TEST(LocalServers, EchoesAPublicChatLineToThePlayerWhoSaidIt)
{
    const std::string longLine(400, 'x');
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        std::string echoed; // empty: no answer
    } cases[] = {
        {"a line with its closing zero", LocalChatRequest("Aster : hi there", 1), "Aster : hi there"},
        {"a line without one", LocalChatRequest("Aster : hi", 0), "Aster : hi"},
        {"a line longer than the client shows", LocalChatRequest(longLine, 1),
         longLine.substr(0, LocalServers::kChatEchoLimit)},
        {"the empty line", {0xF3, 0x00, 0x02, 0x00}, ""},
        {"only zeros", LocalChatRequest("", 3), ""},
        {"cut short", {0xF3, 0x00, 0x05}, ""},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> echo = LocalServers::ChatEcho(c.request);
        if (c.echoed.empty())
        {
            EXPECT_TRUE(echo.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(echo.size(), c.echoed.size() + 4) << c.what;
        EXPECT_EQ(echo[0] | (echo[1] << 8), 0x008E) << c.what;
        EXPECT_EQ(static_cast<size_t>(echo[2] | (echo[3] << 8)), echo.size()) << c.what;
        EXPECT_EQ(std::string(echo.begin() + 4, echo.end()), c.echoed) << c.what;
    }
}

TEST(LocalServers, AChatLineEffectNamesTheEffectToShowOnThePlayer)
{
    const struct
    {
        std::string line;
        std::vector<int> effectIds; // empty: none
    } cases[] = {
        {"Aster : effect 157", {157}},
        {"Aster : effect 0", {0}},
        {"Aster : effect 60000", {60000}},
        {"Aster : effect 60001", {}},
        {"Aster : effect 999999", {}},
        {"Aster : effect", {}},
        {"Aster : effect ", {}},
        {"Aster : effect 15x", {}},
        {"Aster : effect -3", {}},
        {"Aster : effects 157", {}},
        {"Aster : hello effect 157", {}},
        {"effect : hello", {}},
        {"effect 30", {30}}, // a line without a speaker
        // Several effects started together, at most four, all of them valid.
        {"Aster : effect 54 12", {54, 12}},
        {"Aster : effect 1 2 3 4", {1, 2, 3, 4}},
        {"Aster : effect 1 2 3 4 5", {}},
        {"Aster : effect 54  12", {}},
        {"Aster : effect 54 12 ", {}},
        {"Aster : effect 54 60001", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalServers::ChatEffectIds(LocalChatRequest(c.line, 1)), c.effectIds) << c.line;
    EXPECT_TRUE(LocalServers::ChatEffectIds({0xF3, 0x00, 0x04, 0x00}).empty());
}

TEST(LocalServers, AChatLineSpheresPutsSpheresOfAKindAroundThePlayer)
{
    const struct
    {
        std::string line;
        int kind; // -1: no packet
        int count;
    } cases[] = {
        {"Aster : spheres 305", 3, 5}, {"Aster : spheres 110", 1, 10}, {"Aster : spheres 500", 5, 0},
        {"Aster : spheres 11", -1, 0}, {"Aster : spheres 311", -1, 0}, {"Aster : spheres 605", -1, 0},
        {"Aster : spheres", -1, 0},    {"Aster : effect 305", -1, 0},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> packet = LocalServers::ChatSpheresPacket(LocalChatRequest(c.line, 1), 0x01020304);
        if (c.kind < 0)
        {
            EXPECT_TRUE(packet.empty()) << c.line;
            continue;
        }
        const std::vector<uint8_t> expected = {0xCF, 0x08, 0x04, 0x03, 0x02, 0x01, static_cast<uint8_t>(c.kind), 0x00,
                                               static_cast<uint8_t>(c.count), 0x00};
        EXPECT_EQ(packet, expected) << c.line;
    }
}

TEST(LocalServers, AChatLineCarrotsRainsCarrotsOnThePlayerAtThatLevel)
{
    const struct
    {
        std::string line;
        int level; // -1: no packet
    } cases[] = {
        {"Aster : carrots 1", 1}, {"Aster : carrots 5", 5},   {"Aster : carrots 0", -1},
        {"Aster : carrots 6", -1}, {"Aster : carrots", -1},   {"Aster : effect 3", -1},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> packet =
            LocalServers::ChatCarrotsPacket(LocalChatRequest(c.line, 1), 0x01020304);
        if (c.level < 0)
        {
            EXPECT_TRUE(packet.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(packet.size(), 15u) << c.line;
        const PacketReader r(packet);
        EXPECT_EQ(r.U16(0), 0x011Au);
        EXPECT_EQ(r.U16(2), static_cast<uint32_t>(LocalServers::kCarrotSkill));
        EXPECT_EQ(r.U16(4), static_cast<uint32_t>(c.level)) << c.line;
        EXPECT_EQ(r.U32(6), 0x01020304u);  // the target
        EXPECT_EQ(r.U32(10), 0x01020304u); // the source
        EXPECT_EQ(r.U8(14), 1u);           // succeeded
    }
}

TEST(LocalServers, AChatLineSkillHasThePlayerUseThatSkillOnItself)
{
    const struct
    {
        std::string line;
        int skill; // -1: no packet
        int level = 1;
    } cases[] = {
        {"Aster : skill 2054", 2054},     {"Aster : skill 1", 1},       {"Aster : skill 65535", 65535},
        {"Aster : skill 0", -1},          {"Aster : skill 70000", -1},  {"Aster : skill", -1},
        {"Aster : effect 2054", -1},      {"Aster : skill 5458 10", 5458, 10},
        {"Aster : skill 5458 0", -1},     {"Aster : skill 5458 10 3", -1},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> packet = LocalServers::ChatSkillPacket(LocalChatRequest(c.line, 1), 0x01020304);
        if (c.skill < 0)
        {
            EXPECT_TRUE(packet.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(packet.size(), 15u) << c.line;
        const PacketReader r(packet);
        EXPECT_EQ(r.U16(0), 0x011Au);
        EXPECT_EQ(r.U16(2), static_cast<uint32_t>(c.skill)) << c.line;
        EXPECT_EQ(r.U16(4), static_cast<uint32_t>(c.level)) << c.line;
        EXPECT_EQ(r.U32(6), 0x01020304u);
        EXPECT_EQ(r.U32(10), 0x01020304u);
        EXPECT_EQ(r.U8(14), 1u);
    }
}

TEST(LocalServers, ChatLinesBringUpTheBookTheLevelNoticesAndTheQuestNotice)
{
    using Packets = std::vector<std::vector<uint8_t>>;
    const Packets book = LocalServers::ChatNoticePackets(LocalChatRequest("Aster : book 7001", 1));
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0], PacketWriter(0x0294).U32(7001).U32(1).Done());

    const Packets level = LocalServers::ChatNoticePackets(LocalChatRequest("Aster : level 12", 1));
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0], PacketWriter(0x00B1).U16(11).U32(12).Done());
    EXPECT_EQ(level[1], PacketWriter(0x00B1).U16(55).U32(12).Done());

    const Packets quest = LocalServers::ChatNoticePackets(LocalChatRequest("Aster : quest 7002", 1));
    ASSERT_EQ(quest.size(), 1u);
    ASSERT_EQ(quest[0].size(), LocalServers::kQuestPacketSize) << "the fixed length the client expects";
    const PacketReader r(quest[0]);
    EXPECT_EQ(r.U16(0), 0x09F9u);
    EXPECT_EQ(r.U32(2), 7002u);
    EXPECT_EQ(r.U8(6), 1u);
    EXPECT_EQ(r.U16(15), 0u);

    // An item falls near the start cell with the drop effect of the kind.
    const Packets drop = LocalServers::ChatNoticePackets(LocalChatRequest("Aster : drop 3", 1));
    ASSERT_EQ(drop.size(), 1u);
    const PacketReader d(drop[0]);
    EXPECT_EQ(d.U16(0), 0x0ADDu);
    EXPECT_EQ(d.U32(2), LocalServers::kDroppedId);
    EXPECT_EQ(d.U16(13), static_cast<uint32_t>(LocalServers::kDroppedX));
    EXPECT_EQ(d.U8(21), 1u) << "shown with its drop effect";
    EXPECT_EQ(d.U16(22), 3u);

    for (const char* line : {"Aster : level 0", "Aster : level 1000", "Aster : book 0", "Aster : book", "Aster : quests 5",
                             "Aster : effect 3", "Aster : drop 10"})
        EXPECT_TRUE(LocalServers::ChatNoticePackets(LocalChatRequest(line, 1)).empty()) << line;
}

TEST(LocalServers, AMadeUpPartnerTradesThroughEveryStep)
{
    using Packets = std::vector<std::vector<uint8_t>>;
    const Packets open = LocalServers::TradePackets(LocalChatRequest("Aster : trade 33", 1));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], PacketWriter(0x01F5).U8(3).U32(LocalServers::kTradePartnerNumber).U16(33).Done());
    EXPECT_EQ(LocalServers::TradePackets(PacketWriter(0x00E8).U16(4).U32(2).Done()),
              (Packets{PacketWriter(0x00EA).U16(4).U8(0).Done()}));
    EXPECT_EQ(LocalServers::TradePackets(PacketWriter(0x00EB).Done()),
              (Packets{PacketWriter(0x00EC).U8(0).Done(), PacketWriter(0x00EC).U8(1).Done()}));
    EXPECT_EQ(LocalServers::TradePackets(PacketWriter(0x00EF).Done()), (Packets{PacketWriter(0x00F0).U8(0).Done()}));
    EXPECT_EQ(LocalServers::TradePackets(PacketWriter(0x00ED).Done()), (Packets{PacketWriter(0x00EE).Done()}));
    for (const std::vector<uint8_t>& other :
         {LocalChatRequest("Aster : trade 0", 1), LocalChatRequest("Aster : hello", 1),
          PacketWriter(0x00E8).U16(4).Done(), std::vector<uint8_t>{0xE8}})
        EXPECT_TRUE(LocalServers::TradePackets(other).empty());
}

TEST(LocalServers, AChatLineCoinsOrSoulsBringsTheCompanionWithThemBesideThePlayer)
{
    const struct
    {
        std::string line;
        uint16_t packet; // 0: no packets
        int job;
        int count;
    } cases[] = {
        {"Aster : coins 7", 0x01D0, LocalServers::kCoinJob, 7},
        {"Aster : coins 0", 0x01D0, LocalServers::kCoinJob, 0},
        {"Aster : coins 10", 0x01D0, LocalServers::kCoinJob, 10},
        {"Aster : souls 4", 0x0B73, LocalServers::kSoulJob, 4},
        {"Aster : souls 25", 0x0B73, LocalServers::kSoulJob, 25},
        {"Aster : coins 11", 0, 0, 0},
        {"Aster : souls 26", 0, 0, 0},
        {"Aster : souls", 0, 0, 0},
        {"Aster : effect 7", 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const auto packets = LocalServers::ChatCompanionPackets(LocalChatRequest(c.line, 1), 30, 40);
        if (c.packet == 0)
        {
            EXPECT_TRUE(packets.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(packets.size(), 3u) << c.line;
        // Out of sight, then in view again with the job of the line, two cells east of the
        // player, and then its coins or souls.
        const PacketReader gone(packets[0]);
        EXPECT_EQ(gone.U16(0), 0x0080u);
        EXPECT_EQ(gone.U32(2), LocalServers::kCompanionId);
        const PacketReader entry(packets[1]);
        EXPECT_EQ(entry.U16(0), 0x0858u);
        EXPECT_EQ(entry.U16(2), packets[1].size());
        EXPECT_EQ(entry.U8(4), 0u); // a player
        EXPECT_EQ(entry.U32(5), LocalServers::kCompanionId);
        EXPECT_EQ(entry.U16(19), static_cast<uint32_t>(c.job)) << c.line;
        const uint32_t b0 = entry.U8(59), b1 = entry.U8(60), b2 = entry.U8(61);
        EXPECT_EQ((b0 << 2) | (b1 >> 6), 32u);
        EXPECT_EQ(((b1 & 0x3F) << 4) | (b2 >> 4), 40u);
        ASSERT_EQ(packets[2].size(), 8u);
        const PacketReader carried(packets[2]);
        EXPECT_EQ(carried.U16(0), c.packet) << c.line;
        EXPECT_EQ(carried.U32(2), LocalServers::kCompanionId);
        EXPECT_EQ(carried.U16(6), static_cast<uint32_t>(c.count)) << c.line;
    }
}

TEST(LocalServers, AChatLineMarketBringsTheVendorOrTheBuyerWithTheirSignsAndSendsBothAway)
{
    const struct
    {
        const char* line;
        uint32_t id;      // who stands beside the player; 0: both leave, or nothing
        int cellX;        // where it stands, the player being at (30, 40)
        uint16_t sign;    // the sign's packet
        const char* title;
    } cases[] = {
        {"Aster : market 1", SampleVendor::kVendorId, 27, 0x0131, SampleVendor::kTitle},
        {"Aster : market 2", SampleVendor::kBuyerId, 33, 0x0814, SampleVendor::kBuyerTitle},
        {"Aster : market 0", 0, 0, 0, ""},
        {"Aster : market 3", 0, 0, 0, ""},
        {"Aster : markets 2", 0, 0, 0, ""},
    };
    for (const auto& c : cases)
    {
        const auto packets = LocalServers::ChatMarketPackets(LocalChatRequest(c.line, 1), 30, 40);
        if (c.id == 0)
        {
            if (std::string(c.line).ends_with("market 0"))
            {
                // The vendor and the buyer pack up (vanish kind 2).
                ASSERT_EQ(packets.size(), 2u);
                EXPECT_EQ(packets[0], PacketWriter(0x0080).U32(SampleVendor::kVendorId).U8(2).Done());
                EXPECT_EQ(packets[1], PacketWriter(0x0080).U32(SampleVendor::kBuyerId).U8(2).Done());
            }
            else
                EXPECT_TRUE(packets.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(packets.size(), 2u) << c.line;
        const PacketReader entry(packets[0]);
        EXPECT_EQ(entry.U16(0), 0x0858u);
        EXPECT_EQ(entry.U32(5), c.id) << c.line;
        const uint32_t b0 = entry.U8(59), b1 = entry.U8(60), b2 = entry.U8(61);
        EXPECT_EQ((b0 << 2) | (b1 >> 6), static_cast<uint32_t>(c.cellX)) << c.line;
        EXPECT_EQ(((b1 & 0x3F) << 4) | (b2 >> 4), 43u) << c.line;
        const PacketReader sign(packets[1]);
        EXPECT_EQ(sign.U16(0), c.sign) << c.line;
        EXPECT_EQ(sign.U32(2), c.id) << c.line;
        EXPECT_EQ(sign.Text(6, 80), c.title) << c.line;
    }
}

TEST(LocalServers, ChatLinesCaptchaAndReportOpenTheRegisterWindowAndTheReporterWithSuspectsAround)
{
    const auto open = LocalServers::ChatCaptchaPackets(LocalChatRequest("Aster : captcha 1", 1), 30, 40);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(PacketReader(open[0]).U16(0), 0x0AE2u);
    EXPECT_EQ(PacketReader(open[0]).U8(2), 2u);

    const auto report = LocalServers::ChatCaptchaPackets(LocalChatRequest("Aster : report 1", 1), 30, 40);
    const size_t suspects = std::size(SampleCaptcha::kSuspects);
    ASSERT_EQ(report.size(), suspects + 2);
    for (size_t i = 0; i < suspects; ++i)
    {
        // A player of the suspect's job and name on the suspect's cell beside the player.
        const SampleCaptcha::Suspect& s = SampleCaptcha::kSuspects[i];
        const PacketReader entry(report[i]);
        EXPECT_EQ(entry.U16(0), 0x0858u);
        EXPECT_EQ(entry.U8(4), 0u);
        EXPECT_EQ(entry.U32(5), s.id);
        EXPECT_EQ(entry.U16(19), static_cast<uint32_t>(s.job));
        const uint32_t b0 = entry.U8(59), b1 = entry.U8(60), b2 = entry.U8(61);
        EXPECT_EQ(static_cast<int>((b0 << 2) | (b1 >> 6)), 30 + s.dx);
        EXPECT_EQ(static_cast<int>(((b1 & 0x3F) << 4) | (b2 >> 4)), 40 + s.dy);
        const std::string name(report[i].end() - static_cast<std::ptrdiff_t>(std::strlen(s.name)), report[i].end());
        EXPECT_EQ(name, s.name);
    }
    EXPECT_EQ(PacketReader(report[suspects]).U16(0), 0x0AE2u);
    EXPECT_EQ(PacketReader(report[suspects]).U8(2), 3u);
    EXPECT_EQ(PacketReader(report[suspects + 1]).U16(0), 0x0A6Du);

    for (const char* line : {"Aster : captcha 2", "Aster : report 0", "Aster : report", "Aster : hello"})
        EXPECT_TRUE(LocalServers::ChatCaptchaPackets(LocalChatRequest(line, 1), 30, 40).empty()) << line;
}

TEST(LocalServers, AChatLineTameChoosesTheResultOfTheNextTaming)
{
    const struct
    {
        const char* line;
        int result;
    } cases[] = {{"Aster : tame 1", 1}, {"Aster : tame 2", 0}, {"Aster : tame 3", -1}, {"Aster : tame", -1},
                 {"Aster : tamed 1", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(LocalServers::ChatTameResult(LocalChatRequest(c.line, 1)), c.result) << c.line;
}

TEST(LocalServers, TheAdminClientInfoListsTheAccountOnTheAdminList)
{
    LocalServers servers;
    EXPECT_EQ(servers.ClientInfo().find("<aid>"), std::string::npos);
    const std::string admin = servers.ClientInfo(true);
    const size_t aid = admin.find("<aid><admin>2000001</admin></aid>");
    ASSERT_NE(aid, std::string::npos);
    EXPECT_LT(aid, admin.find("</connection>"));
}

TEST(LocalServers, AChatLineCastHasThePlayerCastTheConeSkillThatLong)
{
    const struct
    {
        std::string line;
        uint32_t ms; // 0: no packet
    } cases[] = {{"Aster : cast 3", 3000}, {"Aster : cast 60", 60000}, {"Aster : cast 0", 0},
                 {"Aster : cast 61", 0},   {"Aster : cast", 0},        {"Aster : coins 3", 0}};
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> packet =
            LocalServers::ChatCastPacket(LocalChatRequest(c.line, 1), 0x01020304, 30, 40);
        if (c.ms == 0)
        {
            EXPECT_TRUE(packet.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(packet.size(), 24u) << c.line;
        const PacketReader r(packet);
        EXPECT_EQ(r.U16(0), 0x013Eu);
        EXPECT_EQ(r.U32(2), 0x01020304u); // the caster
        EXPECT_EQ(r.U32(6), 0u);          // on the ground
        EXPECT_EQ(r.U16(10), 30u);
        EXPECT_EQ(r.U16(12), 40u);
        EXPECT_EQ(r.U16(14), static_cast<uint32_t>(LocalServers::kConeSkill));
        EXPECT_EQ(r.U32(20), c.ms) << c.line;
    }
}

TEST(LocalServers, AChatLineCooldownGivesASkillInTheFirstSlotItsCooldownAndATimedStatus)
{
    const struct
    {
        std::string line;
        int seconds; // -1: none
    } cases[] = {
        {"Aster : cooldown 90", 90}, {"Aster : cooldown 1", 1},   {"Aster : cooldown 3600", 3600},
        {"Aster : cooldown 0", -1},  {"Aster : cooldown 3601", -1}, {"Aster : cooldown", -1},
        {"Aster : effect 90", -1},   {"cooldown 5", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalServers::ChatCooldownSeconds(LocalChatRequest(c.line, 1)), c.seconds) << c.line;
    EXPECT_TRUE(LocalServers::ChatEffectIds(LocalChatRequest("Aster : cooldown 90", 1)).empty());

    const std::vector<std::vector<uint8_t>> packets = LocalServers::CooldownPackets(0x01020304, 90);
    ASSERT_EQ(packets.size(), 4u);
    std::vector<std::pair<uint16_t, size_t>> shapes;
    for (const auto& packet : packets)
        shapes.emplace_back(PacketReader(packet).U16(0), packet.size());
    EXPECT_EQ(shapes, (std::vector<std::pair<uint16_t, size_t>>{{0x0B32, 19}, {0x0B20, 271}, {0x0A3A, 12}, {0x0983, 29}}));
    const PacketReader skills(packets[0]), bar(packets[1]), cooldown(packets[2]), status(packets[3]);
    EXPECT_EQ(skills.U16(2), 19u);
    EXPECT_EQ(skills.U16(4), 28u);
    EXPECT_EQ(skills.U16(10), 3u); // level
    EXPECT_EQ(bar.U16(3), 0u);      // bar 0
    EXPECT_EQ(bar.U8(5), 1u);       // a skill
    EXPECT_EQ(bar.U32(6), 28u);
    EXPECT_EQ(bar.U16(10), 3u);
    EXPECT_EQ((std::vector<uint32_t>{cooldown.U16(2), cooldown.U32(4), cooldown.U32(8)}),
              (std::vector<uint32_t>{28, 90000, 90000}));
    EXPECT_EQ((std::vector<uint32_t>{status.U16(2), status.U32(4), status.U8(8), status.U32(9), status.U32(13)}),
              (std::vector<uint32_t>{37, 0x01020304, 1, 90000, 90000}));
}

} // namespace

TEST(LocalServers, TheGuideTalksOffersItsMenuAndAnswersAChoiceWithClose)
{
    const auto request = [](uint16_t id, uint32_t npc, std::vector<uint8_t> tail) {
        std::vector<uint8_t> bytes = PacketWriter(id).U32(npc).Done();
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // Each answer packet by its id, and the text it carries after the NPC id (if any).
    const auto describe = [](const std::vector<std::vector<uint8_t>>& answers) {
        std::vector<std::string> out;
        for (const std::vector<uint8_t>& a : answers)
        {
            std::string line = std::to_string(a[0] | (a[1] << 8));
            if (a.size() > 8)
                line += " " + std::string(a.begin() + 8, std::find(a.begin() + 8, a.end(), '\0'));
            out.push_back(line);
        }
        return out;
    };
    const uint32_t guide = LocalServers::kGuideId;
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        std::vector<std::string> answers;
    } cases[] = {
        {"a talk", request(0x0090, guide, {1}), {"180 " + std::string(LocalServers::kGuideText), "181"}},
        {"next", request(0x00B9, guide, {}), {"183 " + std::string(LocalServers::kGuideMenu)}},
        {"the third choice", request(0x00B8, guide, {3}), {"180 " + std::string(LocalServers::kGuideAnswers[2]), "182"}},
        {"the puffling", request(0x00B8, guide, {LocalServers::GUIDE_PUFFLING}),
         {"180 " + std::string(LocalServers::kGuideAnswers[1]), "182", "435 "}},
        {"cancel", request(0x00B8, guide, {0xFF}), {}},
        {"a number", request(0x00B8, guide, {LocalServers::GUIDE_NUMBER}),
         {"180 " + std::string(LocalServers::kGuideAsks[0]), "322"}},
        {"a word", request(0x00B8, guide, {LocalServers::GUIDE_WORD}),
         {"180 " + std::string(LocalServers::kGuideAsks[1]), "468"}},
        {"the warps", request(0x00B8, guide, {LocalServers::GUIDE_WARPS}),
         {"180 " + std::string(LocalServers::kGuideAsks[2]), "182", "284 leton.gat"}},
        {"a trade", request(0x00B8, guide, {LocalServers::GUIDE_TRADE}),
         {"180 " + std::string(LocalServers::kGuideAsks[3]), "182", "196"}},
        {"a barter", request(0x00B8, guide, {LocalServers::GUIDE_BARTER}),
         {"180 " + std::string(LocalServers::kGuideAsks[4]), "182", "2830 "}},
        {"a choice past the menu", request(0x00B8, guide, {LocalServers::GUIDE_EXPANDED_BARTER + 1}), {}},
        {"the number told", request(0x0143, guide, {0xF9, 0xFF, 0xFF, 0xFF}), {"180 [Guide] You said -7.", "182"}},
        {"the word told", {0xD5, 0x01, 12, 0, 0x81, 0x77, 0x8E, 0x06, 'p', 'l', 'u', 'm', 0, 0},
         {"180 [Guide] You wrote: plum", "182"}},
        {"a word with a length past the packet", {0xD5, 0x01, 0xFF, 0, 0x81, 0x77, 0x8E, 0x06, 'f', 'i', 'g'},
         {"180 [Guide] You wrote: fig", "182"}},
        {"another NPC", request(0x0090, LocalServers::kPufflingId, {1}), {}},
        {"cut short", {0x90, 0x00, 0x01}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(LocalServers::GuideAnswer(c.request)), c.answers) << c.what;

    // The warp list: the skill, the sample map and a random place in 16-byte fields, and
    // two empty fields.
    const auto answers = LocalServers::GuideAnswer(request(0x00B8, guide, {LocalServers::GUIDE_WARPS}));
    ASSERT_EQ(answers.size(), 3u);
    const std::vector<uint8_t>& warps = answers[2];
    ASSERT_EQ(warps.size(), 68u);
    EXPECT_EQ(PacketReader(warps).U16(2), LocalServers::kGuideWarpSkill);
    const auto field = [&](size_t i) { return std::string(reinterpret_cast<const char*>(warps.data() + 4 + 16 * i)); };
    EXPECT_EQ((std::vector<std::string>{field(0), field(1), field(2), field(3)}),
              (std::vector<std::string>{"sampleton.gat", "Random", "", ""}));
}

TEST(LocalServers, TheMapEntryHandsOutTheSampleQuestWithItsHuntHalfDone)
{
    const std::vector<uint8_t> list = LocalServers::QuestList();
    const PacketReader r(list);
    // Head (8), one quest record (15) with one narrow objective (44), two bare records.
    ASSERT_EQ(list.size(), 8u + 15u + 44u + 15u + 15u);
    EXPECT_EQ(r.U16(0), 0x09F8);
    EXPECT_EQ(r.U16(2), list.size());
    EXPECT_EQ(r.U32(4), 3u);
    EXPECT_EQ(r.U32(8), LocalServers::kSampleQuest);
    EXPECT_EQ(r.U8(12), 1u) << "active";
    EXPECT_EQ(r.U16(21), 1u) << "one objective";
    EXPECT_EQ(r.U32(31), static_cast<uint32_t>(LocalServers::kPufflingJob));
    EXPECT_EQ((std::vector<uint32_t>{r.U16(39), r.U16(41)}), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(r.Text(43, 24), "Puffling");
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(r.U32(67 + 15 * i), LocalServers::kSampleInactiveQuests[i]);
        EXPECT_EQ(r.U8(71 + 15 * i), 0u) << "inactive";
        EXPECT_EQ(r.U16(80 + 15 * i), 0u) << "no objectives";
    }
}

TEST(LocalServers, AQuestSwitchedIsAnsweredWithItsNewState)
{
    const std::vector<uint8_t> answer =
        LocalServers::QuestStateAnswer({0xB6, 0x02, 0x59, 0x1B, 0x00, 0x00, 0x01});
    EXPECT_EQ(answer, (std::vector<uint8_t>{0xB7, 0x02, 0x59, 0x1B, 0x00, 0x00, 0x01}));
    EXPECT_TRUE(LocalServers::QuestStateAnswer({0xB6, 0x02, 0x59}).empty());
}

TEST(LocalServers, TheAirshipRefusesFlightsAndSellsFreePasses)
{
    const std::vector<uint8_t> flight(22, 0);
    std::vector<uint8_t> request = flight;
    request[0] = 0x49;
    request[1] = 0x0A;
    EXPECT_EQ(LocalServers::AirshipAnswer(request), (std::vector<uint8_t>{0x4A, 0x0A, 2, 0, 0, 0}));
    EXPECT_EQ(LocalServers::AirshipAnswer({0x23, 0x0B, 0x59, 0x1B, 0, 0}),
              (std::vector<uint8_t>{0x4A, 0x0A, 6, 0, 0, 0}));
}

namespace
{

// The monster's return: first its body leaves the sight (0x0080 kind 0), then it stands at
// its home (0x0858 with its id, its job and its home cell); the other way round the client
// would take the entry for the body it still shows and keep the monster dead.
TEST(LocalServers, TheMonsterComesBackAfterItsBodyLeftTheSight)
{
    const std::vector<std::vector<uint8_t>> back = LocalServers::MonsterBack();
    ASSERT_EQ(back.size(), 2u);
    const PacketReader vanish(back[0]);
    ASSERT_EQ(back[0].size(), 7u);
    EXPECT_EQ(vanish.U16(0), 0x0080);
    EXPECT_EQ(vanish.U32(2), LocalServers::kPufflingId);
    EXPECT_EQ(vanish.U8(6), 0u) << "out of sight, not died";
    const PacketReader entry(back[1]);
    ASSERT_GE(back[1].size(), 62u);
    EXPECT_EQ(entry.U16(0), 0x0858);
    EXPECT_EQ(entry.U32(5), LocalServers::kPufflingId);
    EXPECT_EQ(entry.U16(19), static_cast<uint32_t>(LocalServers::kPufflingJob));
    const uint32_t b0 = entry.U8(59), b1 = entry.U8(60), b2 = entry.U8(61);
    EXPECT_EQ(static_cast<int>((b0 << 2) | (b1 >> 6)), LocalServers::kStartX - 6);
    EXPECT_EQ(static_cast<int>(((b1 & 0x3F) << 4) | (b2 >> 4)), LocalServers::kStartY + 4);
}

} // namespace

namespace
{

// The character selection shows what the character server's record carries: HP, SP and
// the six base values, which are the ones the map shows after entering.
TEST(LocalServers, TheCharacterListCarriesTheValuesTheMapEntryGives)
{
    const std::vector<uint8_t> status = SampleStatus().EnterMap(); // 0x00BD
    const std::vector<CHARACTER_INFO2> list = LocalServers::StartCharacters("sample.gat");
    ASSERT_EQ(list.size(), 2u);
    for (const CHARACTER_INFO2& listed : list)
    {
        // The record as the client reads it off the wire.
        uint8_t wire[CHARACTER_INFO2::kSize];
        fixtures::WriteCharacterRecord(listed, wire);
        CHARACTER_INFO2 c;
        c.Read(wire);
        EXPECT_EQ(c.hp, LocalServers::kHp) << c.name;
        EXPECT_EQ(c.maxHp, LocalServers::kMaxHp) << c.name;
        EXPECT_EQ(c.sp, LocalServers::kSp) << c.name;
        EXPECT_EQ(c.maxSp, LocalServers::kMaxSp) << c.name;
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(c.stats[i], PacketReader(status).U8(4 + 2 * i)) << c.name << " value " << i;
    }
}

} // namespace
