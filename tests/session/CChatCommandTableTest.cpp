#include "session/CChatCommandTable.h"

#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/IChatCommandHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

struct RecordingHost : IChatCommandHost
{
    int GetEffectVolume() const override { return 77; }
    int GetStreamVolume() const override { return 66; }
    void SendGameModeMsg(int msg, int a, int b, int c) override { sent.push_back({msg, a, b, c}); }
    void SetCurrentChatText(const std::string& text) override { chatText = text; }

    std::vector<std::vector<int>> sent;
    std::string chatText;
};

CChatCommandTable ChatCommandBuilt(int serverType = 0, int serviceType = 0)
{
    LoadMsgStringTable();
    CChatCommandTable table;
    table.BuildCommandTables(serverType, serviceType);
    return table;
}

} // namespace

TEST(CChatCommandTable, TablesHoldTheirEntryCounts)
{
    CChatCommandTable table = ChatCommandBuilt();
    EXPECT_EQ(table.ChatCommands().size(), 299u);
    EXPECT_EQ(table.CommandListCommands().size(), 20u);
    EXPECT_EQ(table.ShortcutWindows().size(), 17u);
    EXPECT_EQ(table.ShortcutLabels().size(), 17u);
    EXPECT_EQ(ChatCommandBuilt(3).ChatCommands().size(), 295u);
    EXPECT_TRUE(std::is_sorted(table.ChatCommands().begin(), table.ChatCommands().end(), [](auto& a, auto& b) {
        return std::lexicographical_compare(a.text.begin(), a.text.end(), b.text.begin(), b.text.end(),
                                            [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
    }));
    EXPECT_EQ(table.ShortcutWindows()[3].name, "Option");
    EXPECT_EQ(table.ShortcutWindows()[3].keyCode, 79);
    EXPECT_EQ(table.ShortcutLabels()[16], "Alt + J");
    EXPECT_EQ(ChatCommandBuilt(0, 12).ShortcutWindows()[0].name, "Sala de Chat");
}

TEST(CChatCommandTable, LookupFindsEveryKindOfEntry)
{
    CChatCommandTable table = ChatCommandBuilt();
    EXPECT_EQ(table.LookupChatCommand("/sit"), 22);
    EXPECT_EQ(table.LookupChatCommand(platform::AcpLiteral("/앉기").c_str()), 22);
    EXPECT_EQ(table.LookupChatCommand(MsgStr(544)), 29);
    EXPECT_EQ(table.LookupChatCommand(MsgStr(3532)), 241);
    EXPECT_EQ(table.LookupChatCommand("/e33"), 191);
    EXPECT_EQ(table.LookupChatCommand("/noshift"), 103);
    EXPECT_EQ(table.LookupChatCommand("/nosuch"), 3);
    EXPECT_EQ(table.LookupChatCommand(nullptr), 3);
    EXPECT_EQ(ChatCommandBuilt(3).LookupChatCommand("/ns"), 3);
}

TEST(CChatCommandTable, ParsesATableOfLines)
{
    struct Case
    {
        const char* utf8Line;
        int id;
        int result;
        const char* a0;
        const char* a1;
        const char* a2;
    } cases[] = {
        {"hello there", 0, 0, "", "", ""},
        {" /sit", 0, 0, "", "", ""},
        {"/b   hello all", 1, 5, "", "", ""},
        {"/B   hello all", 1, 5, "", "", ""},
        {"/ㅠ hi", 1, 4, "", "", ""},
        {"/지역파란말 x", 101, 12, "", "", ""},
        {"/sit", 22, -1, "", "", ""},
        {"/SIT", 22, -1, "", "", ""},
        {"/앉기", 22, -1, "", "", ""},
        {"/nothere", 3, -1, "", "", ""},
        {"/deal", 3, -1, "", "", ""},
        {"/deal Bob", 25, -1, "Bob", "", ""},
        {"/거래 철수", 25, -1, "철수", "", ""},
        {"/deal Bob Ann", 3, -1, "", "", ""},
        {"/ex", 15, -1, "", "", ""},
        {"/ex Bob", 18, -1, " Bob", "", ""},
        {"/차단 Bob", 18, -1, " Bob", "", ""},
        {"/gc  hi  all", 57, -1, "  hi  all", "", ""},
        {"/mm varnholt 150 180", 49, -1, "varnholt", "150", "180"},
        {"/mm varnholt 150", 49, -1, "varnholt", "0", "0"},
        {"/item tin  lantern", 48, -1, "tin lantern", "", ""},
        {"/red a b", 20, -1, "a b ", "", ""},
        {"/v", 12, -1, "77", "", ""},
        {"/bv 20", 13, -1, "20", "", ""},
        {"/str+", 3, -1, "", "", ""},
        {"/shift a b c d e", 94, -1, "a", "b", "c"},
        {"/resetskill", 62, -1, "1", "", ""},
        {"/removeon 5", 252, -1, "5", "0", ""},
        {"/setcamera 1 2 3", 226, -1, "1", "2", "3"},
        {"/showname", 106, 0, "", "", ""},
        {"/web example.com", 206, 0, "example.com", "", ""},
        {"/cl hello", 212, -1, " hello", "", ""},
        {"/mp", 223, -1, "", "", ""},
        {"/zoom", 239, -1, "", "", ""},
        {"", 3, -1, "", "", ""},
        {"   ", 3, -1, "", "", ""},
    };
    CChatCommandTable table = ChatCommandBuilt();
    for (const Case& c : cases)
    {
        RecordingHost host;
        std::string args[3];
        int id = -99;
        const std::string line = platform::AcpLiteral(c.utf8Line);
        int result = table.ParseChatCommand(line.c_str(), &id, args, &host);
        EXPECT_EQ(id, c.id) << c.utf8Line;
        EXPECT_EQ(result, c.result) << c.utf8Line;
        EXPECT_EQ(args[0], platform::AcpLiteral(c.a0)) << c.utf8Line;
        EXPECT_EQ(args[1], c.a1) << c.utf8Line;
        EXPECT_EQ(args[2], c.a2) << c.utf8Line;
    }
}

TEST(CChatCommandTable, StatCommandSendsTheGameModeItsMessage)
{
    CChatCommandTable table = ChatCommandBuilt();
    RecordingHost host;
    std::string args[3];
    int id = 0;
    EXPECT_EQ(table.ParseChatCommand("/str+ 5", &id, args, &host), 0);
    EXPECT_EQ(id, 135);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0], (std::vector<int>{30, 13, 5, 0}));
    std::string more[3];
    table.ParseChatCommand("/crt+ 2", &id, more, &host);
    EXPECT_EQ(host.sent[1], (std::vector<int>{314, 224, 2, 0}));
}

TEST(CChatCommandTable, InviteWithoutANameSetsTheHintText)
{
    CChatCommandTable table = ChatCommandBuilt();
    RecordingHost host;
    std::string args[3];
    int id = 0;
    EXPECT_EQ(table.ParseChatCommand("/invite", &id, args, &host), -1);
    EXPECT_EQ(id, 182);
    EXPECT_TRUE(args[0].empty());
    EXPECT_EQ(host.chatText, MsgStr(2532));

    std::string named[3];
    table.ParseChatCommand("/guildinvite Some One", &id, named, &host);
    EXPECT_EQ(id, 209);
    EXPECT_EQ(named[0], "Some One");

    std::string hi[3];
    table.ParseChatCommand("/hi  good  day", &id, hi, &host);
    EXPECT_EQ(id, 149);
    EXPECT_EQ(hi[0], "good");
    EXPECT_EQ(host.chatText, "good day ");
}

TEST(CChatCommandTable, NullLineIsUnknownWithoutText)
{
    CChatCommandTable table = ChatCommandBuilt();
    std::string args[3];
    int id = 0;
    EXPECT_EQ(table.ParseChatCommand(nullptr, &id, args), -1);
    EXPECT_EQ(id, 3);
}
