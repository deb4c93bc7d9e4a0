// The guide's talk in the renewal dialog: bar, box, menu, and the answers to each choice
// with the guide's picture; the picture shown plainly goes again when the talk closes.
#include "tools/localserver/SampleRenewalTalk.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t kNpc = 5001;

std::vector<uint8_t> Request(uint16_t id, uint32_t npc, std::vector<uint8_t> tail = {})
{
    std::vector<uint8_t> bytes = PacketWriter(id).U32(npc).Done();
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// Each answer by its id in hex: a text packet with its text, a picture with its name and
// position code.
std::vector<std::string> Describe(const std::vector<std::vector<uint8_t>>& answers)
{
    std::vector<std::string> out;
    for (const std::vector<uint8_t>& a : answers)
    {
        const PacketReader r(a);
        char id[8];
        std::snprintf(id, sizeof id, "%04X", r.U16(0));
        std::string line = id;
        if (r.U16(0) == 0x01B3)
            line += " " + r.Text(2, 64) + " " + std::to_string(r.U8(66));
        else if (a.size() > 8 && r.U16(2) == a.size())
        {
            EXPECT_EQ(r.U32(4), kNpc);
            line += " " + std::string(a.begin() + 8, a.end());
        }
        else
            EXPECT_EQ(r.U32(2), kNpc);
        out.push_back(line);
    }
    return out;
}

} // namespace

TEST(SampleRenewalTalk, BarThenBoxThenMenuAndEachChoiceAnswers)
{
    using T = SampleRenewalTalk;
    const std::string bar = std::string("0BA6 ") + T::kBarLine;
    const std::string box = std::string("0BA9 ") + T::kBoxLine;
    const std::string menu = std::string("0BA7 ") + T::kMenu;
    const std::string picture = std::string("01B3 ") + T::kPicture;
    const struct
    {
        const char* what;
        uint8_t choice;
        std::vector<std::string> answer;
        std::vector<std::string> closed;
    } cases[] = {
        {"the picture", 1, {"0BA9 " + std::string(T::kAnswers[0]), picture + " 2", "00B6"}, {picture + " 255"}},
        {"the framed picture", 2, {"0BA6 " + std::string(T::kAnswers[1]), picture + " 3", "00B6"}, {}},
        {"farewell", 3, {"0BA6 " + std::string(T::kAnswers[2]), "00B6"}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SampleRenewalTalk talk(kNpc);
        EXPECT_EQ(Describe(talk.Answer(Request(0x0090, kNpc, {1}))), (std::vector<std::string>{bar, "00B5"}));
        EXPECT_EQ(Describe(talk.Answer(Request(0x00B9, kNpc))), (std::vector<std::string>{box, "00B5"}));
        EXPECT_EQ(Describe(talk.Answer(Request(0x00B9, kNpc))), (std::vector<std::string>{menu}));
        EXPECT_EQ(Describe(talk.Answer(Request(0x0BA8, kNpc, {c.choice}))), c.answer);
        EXPECT_TRUE(talk.Answer(Request(0x00B9, kNpc)).empty()) << "no next after the end";
        EXPECT_EQ(Describe(talk.Answer(Request(0x0146, kNpc))), c.closed);
        EXPECT_TRUE(talk.Answer(Request(0x0146, kNpc)).empty()) << "the picture goes once";
        EXPECT_EQ(talk.CurrentPage(), T::PAGE_NONE);
    }
}

TEST(SampleRenewalTalk, StrayCancelledAndForeignRequestsGetNoAnswer)
{
    SampleRenewalTalk talk(kNpc);
    EXPECT_TRUE(talk.Answer(Request(0x00B9, kNpc)).empty()) << "next before a talk";
    EXPECT_TRUE(talk.Answer(Request(0x0BA8, kNpc, {1})).empty()) << "a choice before the menu";
    EXPECT_TRUE(talk.Answer(Request(0x0090, kNpc + 1, {1})).empty()) << "another NPC";
    EXPECT_TRUE(talk.Answer({0x90, 0x00, 0x01}).empty()) << "cut short";
    talk.Answer(Request(0x0090, kNpc, {1}));
    talk.Answer(Request(0x00B9, kNpc));
    talk.Answer(Request(0x00B9, kNpc));
    ASSERT_EQ(talk.CurrentPage(), SampleRenewalTalk::PAGE_MENU);
    for (const uint8_t choice : {0, 4, 0xFF})
        EXPECT_TRUE(talk.Answer(Request(0x0BA8, kNpc, {choice})).empty()) << int(choice);
    EXPECT_TRUE(talk.Answer(Request(0x0BA8, kNpc)).empty()) << "a choice without its byte";
    EXPECT_TRUE(talk.Answer(Request(0x00B8, kNpc, {0xFF})).empty());
    EXPECT_EQ(talk.CurrentPage(), SampleRenewalTalk::PAGE_NONE) << "a cancelled menu ends the talk";
    EXPECT_TRUE(talk.Answer(Request(0x0BA8, kNpc, {1})).empty());
}
