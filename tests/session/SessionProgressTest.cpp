#include "RecordingSessionHost.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

class SessionProgress : public SessionFixture
{
protected:
    // Opens a session Lua state with the given script; the session owns it.
    void UseLua(const std::string& script)
    {
        auto* lua = new CLuaBridge();
        lua->Open();
        ASSERT_TRUE(lua->RunBuffer(script.c_str(), static_cast<int>(script.size())));
        session->m_sessionLua = lua;
    }
};

TEST_F(SessionProgress, HotKeyListsSkipReservedIndices)
{
    UseLua("function GetOriginalHotKeyListSize(tab) if tab == 2 then return 40 end return 12 end\n"
           "function GetHotKey(tab, i) return i * 10, tab, 'name' .. i, 'text' end");
    CSessionMgr& s = *session;
    EXPECT_EQ(s.GetHotKeyListSize(0), 12);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(0, 11), 11);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(0, 12), -1);
    EXPECT_EQ(s.GetHotKeyListSize(1), 35);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(1, 30), 31);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(1, 32), 35);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(1, 35), 39);
    EXPECT_EQ(s.GetOriginalHotKeyIndex(1, 36), -1);
    CSessionMgr::HotKeyInfo info;
    s.GetHotKey(&info, 1, 3);
    EXPECT_EQ(info.key, 30);
    EXPECT_EQ(info.modifier, 2);
    EXPECT_EQ(info.name, "name3");
}

TEST_F(SessionProgress, HotKeyListsWithoutLuaAreEmpty)
{
    EXPECT_EQ(session->GetHotKeyListSize(1), 0);
    EXPECT_EQ(session->GetOriginalHotKeyIndex(1, 0), -1);
    CSessionMgr::HotKeyInfo info;
    info.key = 9;
    session->GetHotKey(&info, 1, 0);
    EXPECT_EQ(info.key, 0);
}

TEST_F(SessionProgress, ShortcutSlotsPagesAndTheBarPacket)
{
    CSessionMgr& s = *session;
    s.m_shortcutPage0 = 3;
    EXPECT_EQ(s.GetShortcutSlotIndex(4, 0), 31);
    s.m_shortcutPage0 = 0;
    EXPECT_EQ(s.GetShortcutSlotIndex(4, 0), 4);
    s.m_shortcutPage1 = 2;
    EXPECT_EQ(s.GetShortcutSlotIndex(4, 2), 4);

    std::vector<uint8_t> packet(5 + 7 * 36 + 14, 0);
    packet[0] = 0x20;
    packet[1] = 0x0B;
    packet[5 + 7 * 2] = 1;
    packet[5 + 7 * 2 + 1] = 0x15; // skill 10005
    packet[5 + 7 * 2 + 2] = 0x27;
    packet[5 + 7 * 3 + 1] = 0x15; // item 10005
    packet[5 + 7 * 3 + 2] = 0x27;
    packet[5 + 7 * 4] = 1;
    packet[5 + 7 * 4 + 1] = 0x24; // skill 10020
    packet[5 + 7 * 4 + 2] = 0x27;
    packet[5 + 7 * 36 + 1] = 9; // first extra entry
    ASSERT_TRUE(s.ReadShortcutList(packet.data(), packet.size()));
    EXPECT_EQ(s.m_shortcutBars[0][2].id, 10005);
    EXPECT_EQ(s.m_shortcutBarExtra[0].id, 9);

    // A guild skill leaves as the bar empties a slot: at the display index that shows it
    // (stored 2 is shown at 29 while the bar is turned by one row), with its overlay.
    s.m_shortcutPage0 = 1;
    s.ClearGuildSkillShortcuts();
    EXPECT_EQ(s.m_shortcutBars[0][2].id, 0);
    EXPECT_EQ(s.m_shortcutBars[0][3].id, 10005);
    EXPECT_EQ(s.m_shortcutBars[0][4].id, 10020);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"gauge 0 29", "mode 313 2 0"}));
    s.m_shortcutPage0 = 0;

    // Bars other than 0 and 1 and short packets are refused.
    packet[3] = 2;
    EXPECT_FALSE(s.ReadShortcutList(packet.data(), packet.size()));
    packet[3] = 1;
    EXPECT_FALSE(s.ReadShortcutList(packet.data(), 100));
    EXPECT_TRUE(s.ReadShortcutList(packet.data(), 5 + 7 * 36));
}

TEST_F(SessionProgress, SetShortcutMovesAnEntryInItsRowAndReportsEachChange)
{
    CSessionMgr& s = *session;
    // Row 0: the skill moves from slot 0 to slot 3; its overlay at slot 0 goes with it.
    s.SetShortcut(1, 28, 5, 0, 0);
    s.SetShortcut(1, 28, 5, 3, 0);
    EXPECT_EQ(s.m_shortcutBars[0][0].id, 0);
    EXPECT_EQ(s.m_shortcutBars[0][3].id, 28);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"mode 313 0 0", "gauge 28 0", "mode 313 0 0", "mode 313 3 0"}));
    // Row 1 (the bar found the mouse there): the same skill is stored beside the first.
    s.m_shortcutItemPage = 1;
    s.SetShortcut(1, 28, 5, 10, 0);
    EXPECT_EQ(s.m_shortcutBars[0][3].id, 28);
    EXPECT_EQ(s.m_shortcutBars[0][10].id, 28);
    // Turned by three rows, display 10 is stored at 1 and its row is stored row 0.
    s.m_shortcutPage0 = 3;
    s.SetShortcut(1, 28, 5, 10, 0);
    EXPECT_EQ(s.m_shortcutBars[0][3].id, 0);
    EXPECT_EQ(s.m_shortcutBars[0][1].id, 28);
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"mode 313 10 0", "gauge 28 12", "mode 313 3 0", "mode 313 1 0"}));
    // Emptying a skill's slot drops the overlay at its display index; an item has none.
    s.SetShortcut(1, 0, 0, 10, 0);
    s.SetShortcut(0, 0, 0, 3, 1);
    s.SetShortcut(1, 28, 5, 36, 0); // past the last display index
    s.SetShortcut(1, 28, 5, 1, 7);  // no such bar: only the message
    EXPECT_EQ(s.m_shortcutBars[0][1].id, 0);
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"gauge 0 10", "mode 313 1 0", "mode 313 3 1", "mode 313 1 7"}));
    s.m_shortcutPage0 = 0;
    s.m_shortcutItemPage = 0;

    s.SetExtraShortcut(1, 40, 1, 1);
    s.SetExtraShortcut(1, 40, 1, 0);
    EXPECT_EQ(s.m_shortcutBarExtra[1].id, 0);
    EXPECT_EQ(s.m_shortcutBarExtra[0].id, 40);
    // An item of the same number is another entry: both stay.
    s.SetExtraShortcut(0, 40, 0, 1);
    EXPECT_EQ(s.m_shortcutBarExtra[0].id, 40);
    EXPECT_EQ(s.m_shortcutBarExtra[1].id, 40);
    EXPECT_EQ(host.Take(),
              (std::vector<std::string>{"mode 313 37 0", "mode 313 37 0", "mode 313 36 0", "mode 313 37 0"}));
}

TEST_F(SessionProgress, ShortcutItemNamesStandOncePerPage)
{
    CSessionMgr& s = *session;
    s.SetShortcutItem("Potion", 501, 0);
    s.SetShortcutItem("Potion", 501, 4);
    EXPECT_STREQ(s.GetShortcutItemText(0), "nothing");
    EXPECT_EQ(s.GetShortcutItemId(4), 501);
    s.SetShortcutItemName("", 4);
    EXPECT_STREQ(s.GetShortcutItemText(4), "nothing");
    EXPECT_STREQ(s.GetShortcutItemText(36), "nothing");
    EXPECT_EQ(s.GetShortcutItemId(-1), 0);
}

CSessionMgr::ACHIEVE_RECORD Record(int id, int completed, int time, std::array<int, 10> counters = {})
{
    std::vector<uint8_t> bytes(50, 0);
    auto put = [&bytes](size_t at, int v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    };
    put(0, id);
    bytes[4] = static_cast<uint8_t>(completed);
    for (size_t k = 0; k < 10; ++k)
        put(5 + 4 * k, counters[k]);
    put(45, time);
    CSessionMgr::ACHIEVE_RECORD r;
    EXPECT_TRUE(CSessionMgr::ACHIEVE_RECORD::Read(bytes.data(), bytes.size(), &r));
    return r;
}

struct AchievementHost : RecordingSessionHost
{
    bool GetAchieveInfo(int id, AchieveInfo* out) override
    {
        out->name = "A" + std::to_string(id);
        out->objectives = {{std::string(34, 't'), 10, 1}, {std::string(35, 'u'), 10, 1}, {"kill", 0, 0}};
        return true;
    }
    int GetRewardTitle(int id) override { return id == 1 ? 500 : -1; }
    void CloseWindow(int id) override { calls.push_back("close " + std::to_string(id)); }
};

TEST(SessionAchievements, TracingListLinesAndLimit)
{
    AchievementHost host;
    CSessionMgr s;
    s.SetHost(&host);
    s.SetAchievementState(Record(1, 0, 0, {3, 0, 2}));
    EXPECT_TRUE(s.ToggleAchievementTracking(1));
    const auto& lines = s.m_tracingAchievements[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "- " + std::string(34, 't') + " (3/10)");
    EXPECT_EQ(lines[1].text, "- " + std::string(34, 'u') + "...(0/10)");
    EXPECT_TRUE(lines[2].done);
    EXPECT_TRUE(s.ToggleAchievementTracking(2));
    EXPECT_EQ(s.m_achievements[2].known, 1);
    EXPECT_TRUE(s.ToggleAchievementTracking(3));
    EXPECT_FALSE(s.ToggleAchievementTracking(4));
    EXPECT_EQ(s.m_tracingAchievements.size(), 3u);
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"chat [" + std::string(MsgStr(2680)) + "] 64ffff 0"}));
    s.ToggleAchievementTracking(2);
    s.ToggleAchievementTracking(3);
    EXPECT_FALSE(s.ToggleAchievementTracking(1));
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"close 271"}));

    s.ToggleAchievementTracking(1);
    s.SetAchievementState(Record(1, 1, 1000, {10, 10, 0}));
    s.UpdateTracingAchievement(1);
    EXPECT_TRUE(s.m_tracingAchievements[0].lines[0].done);
    EXPECT_EQ(s.m_tracingAchievements[0].completed, 1);
}

TEST(SessionAchievements, TitlesAndLatestCompletions)
{
    AchievementHost host;
    CSessionMgr s;
    s.SetHost(&host);
    EXPECT_EQ(s.AddRewardTitle(1), 500);
    EXPECT_EQ(s.AddRewardTitle(1), -1);
    EXPECT_EQ(s.AddRewardTitle(2), -1);
    s.AddNewTitle(500);
    s.AddNewTitle(500);
    EXPECT_EQ(s.m_newTitleIds.size(), 1u);

    int second = -7;
    int latest = -7;
    s.SetAchievementState(Record(10, 1, 300));
    s.GetLatestAchievements(&second, &latest);
    EXPECT_EQ(latest, 10);
    EXPECT_EQ(second, -7);
    s.SetAchievementState(Record(11, 1, 500));
    s.SetAchievementState(Record(12, 1, 400));
    s.SetAchievementState(Record(13, 0, 900));
    s.GetLatestAchievements(&second, &latest);
    EXPECT_EQ(latest, 11);
    EXPECT_EQ(second, 12);

    CSessionMgr::ACHIEVE_STATE state;
    state.completedTime = 5;
    s.GetAchievementState(&state, 99);
    EXPECT_EQ(state.known, 0);
    EXPECT_EQ(state.completedTime, 0);
    short y = 0, m = 0, d = 0;
    CSessionMgr::SplitCompletionDate(-5, &y, &m, &d);
    EXPECT_EQ(y, 1970);
    CSessionMgr::ACHIEVE_RECORD shortRecord;
    EXPECT_FALSE(CSessionMgr::ACHIEVE_RECORD::Read(nullptr, 0, &shortRecord));
}

TEST_F(SessionProgress, PetLevelsNamesKeysAndEmotions)
{
    CSessionMgr& s = *session;
    char name[64];
    EXPECT_EQ(CSessionMgr::GetHungerLevel(10), 0);
    EXPECT_EQ(CSessionMgr::GetHungerLevel(11), 1);
    EXPECT_EQ(CSessionMgr::GetHungerLevel(101), 0);
    CSessionMgr::GetHungerName(-1, name);
    EXPECT_EQ(std::string(name), platform::AcpLiteral("몰라요."));
    CSessionMgr::GetHungerName(10, name);
    EXPECT_EQ(std::string(name), platform::AcpLiteral("배고픔"));
    EXPECT_EQ(CSessionMgr::GetIntimacyLevel(-5), 0);
    EXPECT_EQ(CSessionMgr::GetIntimacyLevel(1001), 4);
    CSessionMgr::GetIntimacyName(1001, name);
    EXPECT_EQ(std::string(name), platform::AcpLiteral("저는 모릅니다아아아."));
    EXPECT_STREQ(CSessionMgr::GetPetTalkName(1002), "ruroze");
    EXPECT_STREQ(CSessionMgr::GetPetTalkName(1631), "CHUNG_E");
    s.SetSex(1);
    EXPECT_EQ(s.GetPetTalkKey(1031, 4, 2), 1031421);
    s.Reset();
    EXPECT_EQ(s.GetPetEmotionValue(0, 2, 2), -1);
    EXPECT_EQ(s.GetPetEmotionValue(4, 4, 6), 302);
    EXPECT_EQ(s.GetPetEmotionValue(5, 0, 0), -1);
    EXPECT_TRUE(CSessionMgr::IsPetEgg(9001));
    EXPECT_FALSE(CSessionMgr::IsPetEgg(9500));
    EXPECT_EQ(s.GetPetFood(1002), -1);
    EXPECT_EQ(s.GetPetIllustName(1002), "UserInterface\\illust\\PET_NOIMAGE.bmp");
}

TEST_F(SessionProgress, TalkLinesSwapAddressWordsInTableOrder)
{
    CSessionMgr& s = *session;
    const std::string& dad = platform::AcpLiteral("아빠");
    const std::string& mom = platform::AcpLiteral("엄마");
    const std::string& brother = platform::AcpLiteral("형님");
    s.m_petId = 77;
    s.m_petName = "Wobbin";
    EXPECT_EQ(s.FormatTalkLine("\t" + brother + " " + dad, 77, true), "Wobbin : " + brother + " " + mom);
    EXPECT_EQ(s.FormatTalkLine(platform::AcpLiteral("형씨") + "!", 77, true),
              "Wobbin : " + platform::AcpLiteral("아가씨") + "!");
    EXPECT_EQ(s.FormatTalkLine("hi", 78, false), "");
    const std::string longLine(1000, 'x');
    EXPECT_EQ(s.FormatTalkLine(longLine, 77, false).size(), 1009u);
}

TEST_F(SessionProgress, PetTalkIntervalSharesOneStamp)
{
    testsupport::ManualClock clock(100000);
    CSessionMgr& s = *session;
    EXPECT_TRUE(s.CheckPetTalkInterval(5000));
    EXPECT_FALSE(s.CheckPetTalkInterval(5000));
    clock.Advance(5000);
    EXPECT_TRUE(s.CheckPetTalkInterval(5000));
}

} // namespace
