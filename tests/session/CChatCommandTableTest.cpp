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

// Every broadcast word, typed with a message, runs its own command; the message starts
// after the word and its blank.
TEST(CChatCommandTable, EveryBroadcastWordRunsItsOwnCommand)
{
    struct Case
    {
        const char* utf8Word;
        int id;
    } cases[] = {
        {"/ㅠ", 1}, {"/b", 1}, {"/lb", 87}, {"/ㅣㅠ", 87}, {"/nb", 90}, {"/ㅜㅠ", 90}, {"/파란말", 100}, {"/nlb", 91}, {"/ㅟㅠ", 91}, {"/bb", 100}, {"/지역파란말", 101}, {"/mb", 101}, {"/kill", 4},
    };
    CChatCommandTable table = ChatCommandBuilt();
    for (const Case& c : cases)
    {
        const std::string word = platform::AcpLiteral(c.utf8Word);
        const std::string line = word + " hello all";
        std::string args[3];
        int id = -99;
        EXPECT_EQ(table.ParseChatCommand(line.c_str(), &id, args), static_cast<int>(word.size()) + 1) << c.utf8Word;
        EXPECT_EQ(id, c.id) << c.utf8Word;
    }
}

// Every word of the chat command table, typed alone, runs its command: the rows in the
// order they are added (a word given as a message id is that message's text), where the
// first row of a text wins over a later one.
TEST(CChatCommandTable, EveryTableWordTypedAloneRunsItsCommand)
{
    struct Row
    {
        const char* utf8Word; // null: the text of message
        int message;
        int id;
    } rows[] = {
        {"/help", 0, 14}, {"/h", 0, 14}, {"/killall", 0, 5}, {"/wjqthrwk", 0, 6},
        {"/snrn", 0, 6}, {"/who", 0, 6}, {"/w", 0, 6}, {"/dmadkr", 0, 7},
        {"/bgm", 0, 7}, {"/effect", 0, 8}, {"/dlvprxm", 0, 8}, {"/sound", 0, 11},
        {"/tingonly", 0, 193}, {"/gyrhkdma", 0, 11}, {"/skip", 0, 10}, {"/ex", 0, 15},
        {"/inall", 0, 17}, {"/exall", 0, 16}, {"/sit", 0, 22}, {"/dkswrl", 0, 22},
        {"/stand", 0, 21}, {"/tjrl", 0, 21}, {"/coxldqkd", 0, 23}, {"/chat", 0, 23},
        {"/xkfxhl", 0, 27}, {"/leave", 0, 27}, {"/stat", 0, 2}, {nullptr, 544, 29},
        {nullptr, 545, 30}, {"/delight", 0, 31}, {"/ghk", 0, 36}, {"/fret", 0, 35},
        {"/q", 0, 24}, {"/heart", 0, 32}, {"/gkxm", 0, 32}, {"/sweat", 0, 33},
        {"/wnajr", 0, 40}, {"/qh", 0, 41}, {"/bo", 0, 41}, {"/rkdnl", 0, 39},
        {"/gawi", 0, 39}, {"/bawi", 0, 40}, {"/qkdnl", 0, 40}, {"/whkvy", 0, 9},
        {"/wkdth", 0, 9}, {"/where", 0, 9}, {nullptr, 554, 38}, {"/money", 0, 37},
        {"/ehs", 0, 37}, {"/anger", 0, 36}, {"/aha", 0, 34}, {"/dkgk", 0, 34},
        {"/tip", 0, 42}, {"/rldjr", 0, 43}, {"/memo", 0, 43}, {"/snap", 0, 46},
        {"/tmsoq", 0, 46}, {"/skillsnap", 0, 45}, {"/tmzlftmsoq", 0, 45}, {"/itemsnap", 0, 47},
        {"/dkdlxpatmsoq", 0, 47}, {"/rkfanfl", 0, 51}, {"/savechat", 0, 51}, {"/miss", 0, 53},
        {"/noshift", 0, 103}, {"/noctrl", 0, 107}, {"/ns", 0, 103}, {"/nc", 0, 107},
        {"/window", 0, 139}, {"/wi", 0, 139}, {"/aura", 0, 104}, {"/aura2", 0, 105},
        {"/doridori", 0, 108}, {"/bingbing", 0, 109}, {"/bangbang", 0, 110}, {"/skillfail", 0, 111},
        {"/sf", 0, 111}, {"/loginout", 0, 163}, {"/li", 0, 163}, {"/shopping", 0, 165},
        {"/sh", 0, 165}, {"/quickspell", 0, 118}, {"/q1", 0, 118}, {"/quickspell2", 0, 119},
        {"/q2", 0, 119}, {"/q3", 0, 120}, {"/notalkmsg", 0, 112}, {"/nm", 0, 112},
        {"/notalkmsg2", 0, 146}, {"/nm2", 0, 146}, {"/notrade", 0, 134}, {"/nt", 0, 134},
        {"/set1", 0, 113}, {"/set2", 0, 136}, {"/set3", 0, 164}, {"/camera", 0, 54},
        {"/tp", 0, 59}, {"/fog", 0, 60}, {"/ㅗ", 0, 14}, {"/채팅방", 0, 23},
        {"/촘ㅅ", 0, 23}, {"/접속자", 0, 6}, {"/누구", 0, 6}, {"/ㅈ", 0, 6},
        {"/좨", 0, 6}, {"/음악", 0, 7}, {"/ㅠ흐", 0, 7}, {"/이펙트", 0, 8},
        {"/효과음", 0, 11}, {"/나ㅑㅔ", 0, 10}, {"/차단", 0, 15}, {"/해제전부", 0, 17},
        {"/차단전부", 0, 16}, {"/앉기", 0, 22}, {"/냣", 0, 22}, {"/서기", 0, 21},
        {"/ㄴㅅ뭉", 0, 21}, {"/ㅂ", 0, 24}, {"/탈퇴", 0, 27}, {nullptr, 546, 31},
        {nullptr, 547, 32}, {nullptr, 549, 33}, {"/주먹", 0, 40}, {"/보", 0, 41},
        {"/가위", 0, 39}, {"/바위", 0, 40}, {"/좌표", 0, 9}, {"/장소", 0, 9},
        {nullptr, 553, 37}, {nullptr, 552, 36}, {nullptr, 551, 35}, {nullptr, 550, 34},
        {"/샤ㅔ", 0, 42}, {"/기억", 0, 43}, {"/누메", 0, 46}, {"/스냅", 0, 46},
        {"/나ㅑㅣㅣ누메", 0, 45}, {"/스킬스냅", 0, 45}, {"/ㅑㅅ드누메", 0, 47}, {"/아이템스냅", 0, 47},
        {"/갈무리", 0, 51}, {"/autosavechat", 0, 102}, {"/objlight", 0, 65}, {"/loading", 0, 143},
        {"/minigame", 0, 171}, {"/신고", 0, 114}, {"/tlsrh", 0, 114}, {"/report", 0, 114},
        {"/battlemode", 0, 133}, {"/bm", 0, 133}, {"/battlechat", 0, 184}, {"/전장", 0, 184},
        {"/pvpinfo", 0, 140}, {"/pi", 0, 140}, {"/자동응답", 0, 151}, {"/automsg", 0, 151},
        {"/am", 0, 151}, {"/traceai", 0, 160}, {"/호문지능", 0, 162}, {"/hoai", 0, 162},
        {"/용병지능", 0, 172}, {"/merai", 0, 172}, {"/상태정보", 0, 199}, {"/stateinfo", 0, 199},
        {"/monsterhp", 0, 211}, {"/ㅡㅐㅜㄴㅅㄷ고ㅔ", 0, 211}, {nullptr, 548, 79}, {nullptr, 555, 66},
        {"/ㄳ", 0, 66}, {nullptr, 556, 67}, {nullptr, 557, 68}, {"/sorry", 0, 68},
        {nullptr, 558, 69}, {"/하하", 0, 69}, {"/ㅇ", 0, 69}, {"/smile", 0, 69},
        {"/ㄱ", 0, 31}, {nullptr, 559, 70}, {nullptr, 560, 71}, {nullptr, 561, 72},
        {"/원츄", 0, 72}, {"/ㅊ", 0, 72}, {"/emotion", 0, 86}, {"/clipmouse", 0, 116},
        {"/lightmap", 0, 117}, {nullptr, 562, 73}, {nullptr, 563, 74}, {"/ㅎ", 0, 74},
        {nullptr, 564, 75}, {"/o", 0, 75}, {nullptr, 565, 76}, {"/x", 0, 76},
        {nullptr, 566, 77}, {"/ㅊㅊ", 0, 77}, {nullptr, 567, 78}, {nullptr, 568, 80},
        {nullptr, 569, 81}, {"/킥", 0, 81}, {"/ㅋ", 0, 81}, {"/케케", 0, 81},
        {nullptr, 570, 82}, {nullptr, 571, 83}, {nullptr, 572, 84}, {"/끄덕", 0, 85},
        {nullptr, 573, 85}, {"/이모션", 0, 86}, {nullptr, 772, 121}, {"/ㅉ", 0, 121},
        {nullptr, 773, 122}, {nullptr, 774, 123}, {nullptr, 775, 124}, {nullptr, 776, 125},
        {"/부", 0, 125}, {nullptr, 777, 126}, {nullptr, 778, 127}, {"/엠", 0, 127},
        {nullptr, 779, 128}, {nullptr, 780, 129}, {nullptr, 781, 130}, {nullptr, 782, 131},
        {"/ㅊㅋ", 0, 131}, {nullptr, 783, 132}, {"/피", 0, 132}, {"/e1", 0, 121},
        {"/e2", 0, 122}, {"/e3", 0, 123}, {"/e4", 0, 124}, {"/e5", 0, 125},
        {"/e6", 0, 126}, {"/e7", 0, 127}, {"/e8", 0, 128}, {"/e9", 0, 129},
        {"/e10", 0, 130}, {"/e11", 0, 131}, {"/e12", 0, 132}, {nullptr, 945, 152},
        {nullptr, 946, 153}, {nullptr, 947, 154}, {"/한숨", 0, 154}, {nullptr, 948, 155},
        {nullptr, 949, 156}, {"/시끌시끌", 0, 156}, {nullptr, 950, 157}, {nullptr, 951, 158},
        {"/dice", 0, 158}, {"/e19", 0, 158}, {"/e13", 0, 152}, {"/e14", 0, 153},
        {"/e15", 0, 154}, {"/e16", 0, 155}, {"/e17", 0, 156}, {"/e18", 0, 157},
        {"/otl", 0, 157}, {"/러브", 0, 169}, {"/e20", 0, 169}, {"/e27", 0, 185},
        {"/e28", 0, 186}, {"/e29", 0, 187}, {"/e30", 0, 188}, {"/e31", 0, 189},
        {"/e32", 0, 190}, {"/e33", 0, 191}, {"/흠", 0, 185}, {"/멍", 0, 186},
        {"/웁", 0, 187}, {"/웩", 0, 188}, {"/탈력", 0, 189}, {"/공황", 0, 190},
        {"/위스퍼", 0, 191}, {"/hum", 0, 185}, {"/abs", 0, 186}, {"/oops", 0, 187},
        {"/spit", 0, 188}, {"/ene", 0, 189}, {"/panic", 0, 190}, {"/whisp", 0, 191},
        {"/hw", 0, 161}, {"/ㅗㅈ", 0, 161}, {"/blacksmith", 0, 144}, {"/alchemist", 0, 145},
        {"/taekwon", 0, 150}, {"/lv", 0, 147}, {"/sp", 0, 148}, {"/pk", 0, 159},
        {"/cn", 0, 179}, {"/초대거부", 0, 181}, {"/초대수락", 0, 180}, {"/refuse", 0, 181},
        {"/accept", 0, 180}, {"/장비공개", 0, 183}, {"/wkdqlrhdro", 0, 183}, {"/eqopen", 0, 183},
        {"/show_addressbar", 0, 203}, {"/buildinfo", 0, 205}, {nullptr, 2861, 221}, {"/viewpointvalue", 0, 225},
        {"/mable", 0, 238}, {nullptr, 3513, 239}, {nullptr, 3532, 241},
    };
    CChatCommandTable table = ChatCommandBuilt();
    std::vector<std::string> seen;
    for (const Row& r : rows)
    {
        const std::string word = r.utf8Word ? platform::AcpLiteral(r.utf8Word) : std::string(MsgStr(r.message));
        if (std::find(seen.begin(), seen.end(), word) != seen.end())
            continue;
        seen.push_back(word);
        std::string args[3];
        int id = -99;
        EXPECT_EQ(table.ParseChatCommand(word.c_str(), &id, args), -1) << (r.utf8Word ? r.utf8Word : word.c_str());
        EXPECT_EQ(id, r.id) << (r.utf8Word ? r.utf8Word : word.c_str()) << " (message " << r.message << ")";
    }
    EXPECT_GT(seen.size(), 250u);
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
