// The pet, companion and game-master requests as the map server receives them, byte for
// byte, and the checks that keep one back: the hidden server type, the pet's intimacy,
// food at hand, the listed accounts, the homunculus's own AI; the chat bans given go into
// the session's log of given bans as they were sent, for lessening them later.
#include "game/messages/CompanionMessages.h"
#include "actor/CMercenaryAI.h"
#include "app/CClientConfig.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/RequestCapture.h"
#include "tests/game/TextFieldPacket.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Sent = RequestCapture::Bytes;
using Bytes = std::vector<uint8_t>;

class CompanionMessagesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
        g_sessionMgr.SetCharName("Quorra");
        NumberedMsgStrings::TakeLines();
    }

    int Msg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0)
    {
        return map.mode.SendMsg(msg, a, b, c, 0);
    }
    static intptr_t Str(const char* text) { return reinterpret_cast<intptr_t>(text); }
    static Sent One(Bytes bytes) { return bytes.empty() ? Sent{} : Sent{std::move(bytes)}; }
    // The text of the box shown since the last call, or "".
    static std::string TakeBox()
    {
        const auto* box = dynamic_cast<const UIMessageBox*>(g_windowMgr.m_msgBoxWnd);
        g_windowMgr.m_msgBoxWnd = nullptr;
        return box ? box->Text() : std::string();
    }

    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<int> serverType{g_serverType, 0};
    ScopedRestore<int> serviceType{g_serviceType, 0};
    ScopedRestore<int> intimacy{g_sessionMgr.m_petIntimacy, 0};
    ScopedRestore<int> homunId{g_sessionMgr.m_homunId, -1};
    ScopedRestore<std::vector<int>> admins{g_clientConfig.adminAids, {}};
    ScopedRestore<std::vector<int>> yellow{g_clientConfig.yellowAids, {}};
    ScopedRestore<std::vector<int>> privileged{g_clientConfig.privilegeAids, {}};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

} // namespace

TEST_F(CompanionMessagesTest, RequestsCarryTheirFieldsAndCutTheirTexts)
{
    g_clientConfig.adminAids = {2000001};
    const std::string longName(30, 'q');
    const std::string longPhrase(150, 'w');
    const std::string tooLong(24, 'v');
    struct Case
    {
        int msg;
        intptr_t a, b, c;
        Bytes bytes;
    } cases[] = {
        {14, 0x01020304, 0, 0, {0xCC, 0x00, 4, 3, 2, 1}},
        {15, 0, 0, 0, {0xCE, 0x00}},
        {91, Str("Brightwell"), 0, 0, TextFieldPacket({0xCE, 0x09}, "Brightwell", 100)},
        {91, Str(longPhrase.c_str()), 0, 0, TextFieldPacket({0xCE, 0x09}, longPhrase.substr(0, 99), 100)},
        {91, 0, 0, 0, {}},
        {92, Str("mossvale"), 150, 90, TextFieldPacket({0x40, 0x01}, "mossvale", 16, {150, 0, 90, 0})},
        // A map name keeps a 0 byte inside its 16-byte field.
        {92, Str("mossvale_lowlands"), 1, 2,
         TextFieldPacket({0x40, 0x01}, "mossvale_lowlan", 16, {1, 0, 2, 0})},
        {92, 0, 1, 2, {}},
        {142, 1, 0, 0, {0x97, 0x01, 1, 0}},
        {142, 7, 0, 0, {0x97, 0x01, 0, 0}},
        {143, 0x0102, 3, 9, {0x98, 0x01, 2, 1, 3, 0, 1, 0}},
        {143, 1, 2, 0, {0x98, 0x01, 1, 0, 2, 0, 0, 0}},
        {144, 64, 0, 0, {0x9D, 0x01, 64, 0, 0, 0}},
        {145, Str(longName.c_str()), 0, 0, TextFieldPacket({0xA5, 0x01}, longName.substr(0, 23), 24)},
        {146, 0x0203, 0, 0, {0xA7, 0x01, 3, 2}},
        {147, 5, 0, 0, {0xA8, 0x01, 5, 0}},
        {149, 0x11223344, 0, 0, {0x9F, 0x01, 0x44, 0x33, 0x22, 0x11}},
        {150, 2, 0, 0, {0xA1, 0x01, 2}},
        // A number typed as text goes only when it is a whole 32-bit decimal number.
        {155, Str("150001"), 0, 0, {0x43, 0x08, 0xF1, 0x49, 0x02, 0}},
        {157, Str(" -2 "), 0, 0, {0x42, 0x08, 0xFE, 0xFF, 0xFF, 0xFF}},
        {155, Str("4294967295"), 0, 0, {0x43, 0x08, 0xFF, 0xFF, 0xFF, 0xFF}},
        {155, Str("4294967296"), 0, 0, {}},
        {157, Str("-2147483649"), 0, 0, {}},
        {155, Str("12ab"), 0, 0, {}},
        {157, Str(""), 0, 0, {}},
        {155, 0, 0, 0, {}},
        {156, Str("Vesk"), 0, 0, TextFieldPacket({0xBB, 0x01}, "Vesk", 24)},
        {158, Str(longName.c_str()), 0, 0, TextFieldPacket({0xBD, 0x01}, longName.substr(0, 23), 24)},
        {178, Str("Vesk"), 0, 0, TextFieldPacket({0x12, 0x02}, "Vesk", 24)},
        {184, 3, 0, 0, {0x2D, 0x02, 0, 0, 3}},
        {185, Str("Pell"), 0, 0, TextFieldPacket({0x31, 0x02}, "Pell", 24)},
        {186, 2, 0, 0, {0x9F, 0x02, 2}},
        // The name query goes with the own name, for a name of 1 to 23 bytes only.
        {317, Str("Vesk"), 0, 0, TextFieldPacket({0x34, 0x0B}, "Quorra", 24, {'V', 'e', 's', 'k'})},
        {317, Str(""), 0, 0, {}},
        {317, Str(tooLong.c_str()), 0, 0, {}},
        {317, 0, 0, 0, {}},
    };
    for (Case& c : cases)
    {
        if (c.msg == 317 && !c.bytes.empty())
            c.bytes.resize(50, 0);
        EXPECT_EQ(Msg(c.msg, c.a, c.b, c.c), 0);
        EXPECT_EQ(requests.Sent(map.mode), One(c.bytes)) << c.msg;
    }
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{});
}

TEST_F(CompanionMessagesTest, ChatBanMinutesStayInRangeAndNothingGoesOnTheHiddenServerType)
{
    const struct
    {
        int serverType;
        intptr_t minutes;
        Bytes bytes;
    } cases[] = {
        {0, 20, {0x49, 0x01, 0x95, 0x84, 0x1E, 0, 1, 20, 0}},
        {0, -5, {0x49, 0x01, 0x95, 0x84, 0x1E, 0, 1, 0, 0}},
        {0, 40000, {0x49, 0x01, 0x95, 0x84, 0x1E, 0, 1, 0x30, 0x75}},
        {3, 20, {}},
    };
    for (const auto& c : cases)
    {
        g_serverType = c.serverType;
        Msg(117, 2000021, 1, c.minutes);
        EXPECT_EQ(requests.Sent(map.mode), One(c.bytes)) << c.minutes;
    }
}

TEST_F(CompanionMessagesTest, LowPetActsWaitForACloseBondWhateverTheAccount)
{
    const struct
    {
        int act, intimacy;
        bool privileged, sent;
    } cases[] = {
        {21, 950, false, true},
        {20, 500, false, false},
        {20, 500, true, false},
        {11, 899, false, false},
        {11, 900, false, true},
        {25, 100, false, true},
        // The last digit keeps the sign: a negative act counts as a low one.
        {-3, 500, false, false},
        {-3, 950, false, true},
        {-1, 950, true, false},
    };
    for (const auto& c : cases)
    {
        g_sessionMgr.m_petIntimacy = c.intimacy;
        // Kind 3 belongs to no account: neither the administrators nor the deployment's
        // privileged accounts have it.
        g_clientConfig.adminAids = c.privileged ? std::vector<int>{2000001} : std::vector<int>{};
        g_clientConfig.privilegeAids =
            c.privileged ? std::vector<int>{2000001, 2000001, 2000001, 2000001} : std::vector<int>{};
        Msg(148, c.act);
        const auto act = static_cast<uint32_t>(c.act);
        const Bytes bytes{0xA9,
                          0x01,
                          static_cast<uint8_t>(act),
                          static_cast<uint8_t>(act >> 8),
                          static_cast<uint8_t>(act >> 16),
                          static_cast<uint8_t>(act >> 24)};
        EXPECT_EQ(requests.Sent(map.mode), c.sent ? Sent{bytes} : Sent{}) << c.act << " at " << c.intimacy;
    }
}

TEST_F(CompanionMessagesTest, APetCommandThatNeedsFoodIsRefusedInTheChatWithoutIt)
{
    Msg(150, 1, 0, 1);
    EXPECT_EQ(requests.Sent(map.mode), Sent{});
    // The chat window keeps the first of the two lines (the second goes to its other list).
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], std::make_pair(std::string("m591"), 0x1E1EF5u));
    RecordingChatWnd::s_lines.clear();

    Msg(150, 1, 0, 0);
    EXPECT_EQ(requests.Sent(map.mode), (Sent{{0xA1, 0x01, 1}}));
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
}

TEST_F(CompanionMessagesTest, AFoundNameIsEchoedInTheChatAsItWent)
{
    const std::string longName(30, 'q');
    Msg(177, Str(longName.c_str()));
    EXPECT_EQ(requests.Sent(map.mode), One(TextFieldPacket({0x13, 0x02}, longName.substr(0, 23), 24)));
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0], std::make_pair("[ " + longName.substr(0, 23) + " ]", 0x6EFA9Bu));
    NumberedMsgStrings::TakeLines();

    Msg(177, 0);
    EXPECT_EQ(requests.Sent(map.mode), Sent{});
    EXPECT_EQ(NumberedMsgStrings::TakeLines(), std::vector<std::string>{});
}

TEST_F(CompanionMessagesTest, NameQueriesGoOnlyForListedAccounts)
{
    const Bytes query = []
    {
        Bytes b = TextFieldPacket({0x34, 0x0B}, "Quorra", 24, {'V', 'e', 's', 'k'});
        b.resize(50, 0);
        return b;
    }();
    const struct
    {
        std::vector<int> admins, yellow;
        bool sent;
    } cases[] = {
        {{2000001}, {}, true},
        {{}, {2000001}, true},
        {{2000002}, {2000003}, false},
    };
    for (const auto& c : cases)
    {
        g_clientConfig.adminAids = c.admins;
        g_clientConfig.yellowAids = c.yellow;
        Msg(317, Str("Vesk"));
        EXPECT_EQ(requests.Sent(map.mode), c.sent ? Sent{query} : Sent{});
    }
}

TEST_F(CompanionMessagesTest, TheHomunculusAIIsStoppedOnlyWhileItRuns)
{
    auto* homun = new RecordingActor(3201, 6001);
    homun->objectType = 8;
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(homun));
    homun->SetHomunAI(std::make_unique<CMercenaryAI>());
    homun->SetMercAI(std::make_unique<CMercenaryAI>());
    homun->GetMercAI()->SetActive(true);

    // Not the player's homunculus, then an AI that does not run: nothing.
    Msg(189);
    g_sessionMgr.m_homunId = 3201;
    Msg(189);
    EXPECT_TRUE(homun->GetHomunAI()->GetPending().empty());

    homun->GetHomunAI()->SetActive(true);
    Msg(189);
    ASSERT_EQ(homun->GetHomunAI()->GetPending().size(), 1u);
    EXPECT_EQ(homun->GetHomunAI()->GetPending()[0].command.command, SCompanionCommand::kCompanion);
    EXPECT_EQ(homun->GetHomunAI()->GetPending()[0].command.companion, 0);
    EXPECT_TRUE(homun->GetMercAI()->GetPending().empty());
    EXPECT_EQ(requests.Sent(map.mode), Sent{});
}

// One character in view for the chat bans (the others are not), and the session's boxes
// shown as the client shows them.
class BanTargetHost : public CSessionHost
{
public:
    static constexpr int kTarget = 2000021;
    bool IsGameMode() override { return true; }
    ActorInfo GetActorInfo(int aid) override
    {
        ActorInfo info;
        info.found = aid == kTarget;
        info.charId = 150021;
        info.nameCardName = "Brisk";
        return info;
    }
    int ShowMessageBox(const std::string& text, const std::string& title, int width, int height) override
    {
        return g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, title.c_str(), width, height);
    }
};

TEST_F(CompanionMessagesTest, ChatBansGivenToTheMenuTargetAreLoggedAsSentForLesseningThem)
{
    ScopedTempFolder folder;
    ScopedRestore<std::string> working{g_sessionMgr.m_workingFolder, folder.Path()};
    ScopedRestore<std::string> server{g_sessionMgr.m_selectedServerName, "Larkspur"};
    ScopedRestore log{g_sessionMgr.m_prohibitionLog, {}};
    BanTargetHost host;
    struct HostGuard
    {
        CSessionHost* before = &g_sessionMgr.Host();
        ~HostGuard() { g_sessionMgr.SetHost(before); }
    } guard;
    g_sessionMgr.SetHost(&host);
    map.mode.m_menuTarget = BanTargetHost::kTarget;
    const auto ban = [](uint8_t kind, uint16_t minutes)
    {
        return Bytes{0x49,
                     0x01,
                     0x95,
                     0x84,
                     0x1E,
                     0,
                     kind,
                     static_cast<uint8_t>(minutes),
                     static_cast<uint8_t>(minutes >> 8)};
    };
    const auto logged = [] {
        std::vector<int> minutes;
        for (const auto& r : g_sessionMgr.m_prohibitionLog)
            minutes.push_back(r.minutes);
        return minutes;
    };
    const std::string& none = platform::AcpLiteral("채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다.");
    const std::string& shorter =
        platform::AcpLiteral("채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다.");
    const std::string& removed = platform::AcpLiteral("채팅 로그 삭제 성공");

    Msg(151, 10);
    EXPECT_EQ(requests.Sent(map.mode), Sent{ban(0, 10)});
    EXPECT_EQ(TakeBox(), none);

    // Each ban given is a record of its own, with the minutes the request carried, kept on
    // disk too.
    Msg(152, 60);
    EXPECT_EQ(requests.Sent(map.mode), Sent{ban(1, 60)});
    EXPECT_EQ(TakeBox(), "");
    Msg(152, 90);
    Msg(152, 99999);
    EXPECT_EQ(requests.Sent(map.mode), (Sent{ban(1, 90), ban(1, 30000)}));
    EXPECT_EQ(logged(), (std::vector<int>{60, 90, 30000}));
    EXPECT_TRUE(folder.Exists("ProhibitionLog.gd"));

    // A lessening takes back the latest record when it covers it; a negative amount goes
    // out as 0 and covers nothing.
    const struct
    {
        intptr_t minutes;
        uint16_t sent;
        const std::string& box;
    } lessened[] = {{60, 60, shorter}, {-5, 0, shorter}, {30000, 30000, removed},
                    {90, 90, removed}, {60, 60, removed}, {60, 60, none}};
    for (const auto& c : lessened)
    {
        Msg(151, c.minutes);
        EXPECT_EQ(requests.Sent(map.mode), Sent{ban(0, c.sent)});
        EXPECT_EQ(TakeBox(), c.box) << c.minutes;
    }
    EXPECT_EQ(logged(), std::vector<int>{});

    // The bans are the player's own: a target out of view gets no record.
    map.mode.m_menuTarget = 2000022;
    Msg(152, 30);
    Msg(151, 30);
    EXPECT_EQ(TakeBox(), none);

    // Where no request goes, the log stays as it is and no box shows.
    map.mode.m_menuTarget = BanTargetHost::kTarget;
    Msg(152, 30);
    g_serverType = 3;
    Msg(152, 10);
    Msg(151, 30);
    EXPECT_EQ(logged(), std::vector<int>{30});
    EXPECT_EQ(TakeBox(), "");
}

TEST_F(CompanionMessagesTest, SkillResetsStartTheFirstRaiseInFlightFromZero)
{
    ScopedRestore<CPlayerSkillBundle> skills{g_sessionMgr.m_playerSkills, CPlayerSkillBundle{}};
    struct Case
    {
        int msg;
        intptr_t a;
        int oldLevel; // of the raise of skill 7 afterwards
        Bytes bytes;
    } cases[] = {
        {142, 1, 0, {0x97, 0x01, 1, 0}},
        {142, 7, 3, {0x97, 0x01, 0, 0}},
        {326, 2, 0, {0xB1, 0x0B, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.msg);
        CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
        bundle = CPlayerSkillBundle{};
        CSkillInfo tree;
        tree.skillId = 7;
        tree.level = 3;
        bundle.AddTreeSkill(0, tree);
        tree.skillId = 9;
        bundle.AddTreeSkill(0, tree);
        for (int id : {9, 7})
        {
            CSkillInfo raised;
            raised.skillId = id;
            raised.level = 5;
            bundle.RecordLevelChange(raised);
        }
        EXPECT_EQ(Msg(c.msg, c.a, 0, 0), 0);
        EXPECT_EQ(requests.Sent(map.mode), One(c.bytes));
        EXPECT_EQ(bundle.GetLevelBeforeChange(7), (std::pair{true, c.oldLevel}));
        EXPECT_EQ(bundle.GetLevelBeforeChange(9), (std::pair{true, 3})) << "only the smallest skill id";
    }
}

TEST_F(CompanionMessagesTest, ATamingAttemptShowsTheSlotMachineForAnyTargetButTheOwnPet)
{
    ScopedRestore<int> pet{g_sessionMgr.m_petId, 3301};
    // A monster in view: the server, not the client, decides whether it can be tamed.
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(new RecordingActor(3302, 1002)));
    const struct
    {
        int target;
        bool shown;
    } cases[] = {{3302, true}, {3303, true}, {3301, false}};
    for (const auto& c : cases)
    {
        g_windowMgr.DeleteWindow(WID_PET_TAMING_DECEIVE);
        g_windowMgr.OnProcess();
        Msg(69, 10000, c.target, 1);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_PET_TAMING_DECEIVE) != nullptr, c.shown) << c.target;
        EXPECT_EQ(requests.Sent(map.mode), Sent{}) << "the click sends the request, not the choice";
    }
}

TEST_F(CompanionMessagesTest, ACollectionTargetOpensTheSlotMachineForAnyTargetButTheOwnPet)
{
    // The slot machine's own test sees message 80 (0, target) become the value its click
    // plays for; here the chosen target opens it.
    ScopedRestore<int> pet{g_sessionMgr.m_petId, 3301};
    const struct
    {
        int target;
        bool shown;
    } cases[] = {{3301, false}, {0x01020304, true}};
    for (const auto& c : cases)
    {
        g_windowMgr.DeleteWindow(WID_COLLECTION_SYSTEM);
        g_windowMgr.OnProcess();
        Msg(69, 40000, c.target, 1);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_COLLECTION_SYSTEM) != nullptr, c.shown) << c.target;
        EXPECT_EQ(requests.Sent(map.mode), Sent{}) << "choosing the target sends nothing";
    }
    g_windowMgr.DeleteWindow(WID_COLLECTION_SYSTEM);
    g_windowMgr.OnProcess();
}
