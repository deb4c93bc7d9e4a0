// The bank window's amount rules and requests, and the small game dialogs: the amount
// input, the talk-box text, the alliance invitation and the monster information.
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/messages/SkillMessages.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SkillSessionValues.h"
#include "resource/CResMgr.h"
#include "session/CSessionHost.h"
#include "tests/support/ActWriter.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/SprWriter.h"
#include "tests/windows/PlayBarFixture.h"
#include "ui/UIWindowId.h"
#include "controls/text/UIEditCtrl.h"
#include "windows/guild/UIAllyGuildAcceptWnd.h"
#include "windows/items/UIBank_NewWnd.h"
#include "windows/items/UICntWnd.h"
#include "windows/hud/UIMonsterInfoWnd.h"
#include "windows/chat/UITalkboxTrapInputWnd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace
{

using BankRefusal = UIBank_NewWnd::Refusal;
constexpr const char* kBankMaxText = "MAX";

TEST(BankAmount, ButtonsMoveTheTypedAmountWithinTheLimit)
{
    const struct
    {
        const char* text;
        int64_t delta;
        int64_t shown;
    } cases[] = {
        {"", -1, 0},
        {"", 1, 1},
        {"2147483000", 1000000, 2147483647},
        {"12a", 100000, 100000},
        {"99999999999999999999", 1, 2147483647},
        {"5", -10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIBank_NewWnd::AdjustAmount(c.text, c.delta), c.shown) << c.text << " " << c.delta;
}

TEST(BankAmount, TypedAndLargestAmountsAreCheckedBeforeTheyGo)
{
    const struct
    {
        const char* what;
        std::string text;
        bool deposit;
        int64_t purse, balance;
        int64_t amount;
        int chatMsg, statusMsg;
    } cases[] = {
        {"typed", "500", true, 1000, 0, 500, 0, 0},
        {"letters", "12a", true, 1000, 0, 0, 2488, 2782},
        {"empty", "", false, 0, 1000, 0, 2779, 2781},
        {"zero", "0", false, 0, 1000, 0, 2769, 2784},
        {"above the limit", "2147483648", true, 1000, 0, 0, 2768, 2783},
        {"max withdraw near the limit", kBankMaxText, false, 2000000000, 500000000, 147483647, 0, 0},
        {"max deposit", kBankMaxText, true, 10, 0, 10, 0, 0},
        {"max deposit, full bank", kBankMaxText, true, 10, 2147483647, 0, 2787, 2783},
        {"max deposit, empty purse", kBankMaxText, true, 0, 5, 0, 2770, 2780},
        {"max withdraw, empty bank", kBankMaxText, false, 5, 0, 0, 2770, 2780},
        {"max withdraw, full purse", kBankMaxText, false, 2147483647, 100, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        BankRefusal refusal;
        EXPECT_EQ(UIBank_NewWnd::ReadAmount(c.text, c.deposit, c.purse, c.balance, kBankMaxText, &refusal), c.amount);
        EXPECT_EQ(refusal.chatMsg, c.chatMsg);
        EXPECT_EQ(refusal.statusMsg, c.statusMsg);
    }
}

TEST(BankAmount, RequestsCarryTheAccountAndAmountOrAreRefused)
{
    BankRefusal refusal;
    const std::vector<uint8_t> deposit{0xA7, 0x09, 0x01, 0x02, 0x03, 0x04, 0x10, 0x27, 0, 0};
    EXPECT_EQ(UIBank_NewWnd::MakeRequest(true, 10000, 20000, 0, 0x04030201, &refusal), deposit);
    const std::vector<uint8_t> withdraw{0xA9, 0x09, 0x01, 0, 0, 0, 0x05, 0, 0, 0};
    EXPECT_EQ(UIBank_NewWnd::MakeRequest(false, 5, 0, 5, 1, &refusal), withdraw);

    const struct
    {
        bool deposit;
        int64_t amount, purse, balance;
        int chatMsg, statusMsg;
    } refused[] = {
        {true, 11, 10, 0, 2456, 2785},
        {true, 10, 10, 2147483640, 2787, 2783},
        {false, 11, 0, 10, 2455, 2786},
        {false, 10, 2147483640, 10, 2459, 2787},
    };
    for (const auto& c : refused)
    {
        EXPECT_TRUE(UIBank_NewWnd::MakeRequest(c.deposit, c.amount, c.purse, c.balance, 1, &refusal).empty());
        EXPECT_EQ(refusal.chatMsg, c.chatMsg);
        EXPECT_EQ(refusal.statusMsg, c.statusMsg);
    }
}

class GameDialogs : public PlayBarFixture
{
};

TEST_F(GameDialogs, BankButtonsFillTheFieldAndARefusalShowsOnTheStatusLine)
{
    UIWindow* made = g_windowMgr.MakeWindow(WID_BANK_NEW);
    auto* bank = dynamic_cast<UIBank_NewWnd*>(made);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->m_width, 280);
    EXPECT_EQ(bank->m_height, 153);
    bank->SendMsg(nullptr, 6, UIBank_NewWnd::kUp);
    EXPECT_EQ(bank->AmountField()->GetText(), "1");
    bank->SendMsg(nullptr, 6, UIBank_NewWnd::kPlus1m);
    EXPECT_EQ(bank->AmountField()->GetText(), "1000001");
    bank->AmountField()->SetText("0");
    bank->SendMsg(nullptr, 6, UIBank_NewWnd::kWithdraw);
    EXPECT_EQ(bank->AmountField()->GetText(), "");
    EXPECT_FALSE(bank->StatusText().empty());
}

TEST_F(GameDialogs, TheLargestWithdrawalIntoAFullPurseIsNoRefusal)
{
    ScopedRestore<int> purse{g_playerParams.money, 2147483647};
    ScopedRestore<int64_t> balance{g_itemSession.bankBalance, 100};
    auto* bank = dynamic_cast<UIBank_NewWnd*>(g_windowMgr.MakeWindow(WID_BANK_NEW));
    ASSERT_NE(bank, nullptr);
    g_windowMgr.m_pendingChatLines.clear();
    bank->SendMsg(nullptr, 6, UIBank_NewWnd::kMax);
    bank->SendMsg(nullptr, 6, UIBank_NewWnd::kWithdraw);
    EXPECT_EQ(bank->AmountField()->GetText(), "");
    EXPECT_TRUE(g_windowMgr.m_pendingChatLines.empty());
    EXPECT_EQ(bank->StatusText(), "");
}

namespace
{

// A window the manager takes away at its next input pass.
bool QueuedToClose(const UIWindow* window)
{
    const auto& queue = g_windowMgr.m_deleteQueue;
    return std::find(queue.begin(), queue.end(), window) != queue.end();
}

} // namespace

TEST_F(GameDialogs, AmountInputSendsItsMessageOnOkOnlyAndClosesEitherWay)
{
    UICntWnd* input = UICntWnd::Open(151, "amount", 1);
    ASSERT_TRUE(g_windowMgr.IsListed(input));
    EXPECT_EQ(input->NumberField()->GetText(), "1");
    input->NumberField()->SetText("12");
    input->SendMsg(nullptr, 0); // Enter
    ASSERT_EQ(mode.Messages(), std::vector<int>{151});
    EXPECT_EQ(mode.sent[0].a, 12);
    EXPECT_TRUE(QueuedToClose(input)) << "the window closes once it has sent";

    // Another control closes it without sending.
    mode.sent.clear();
    UICntWnd* other = UICntWnd::Open(152, "amount", 3);
    ASSERT_TRUE(g_windowMgr.IsListed(other));
    other->SendMsg(nullptr, 6, 180);
    EXPECT_TRUE(mode.sent.empty());
    EXPECT_TRUE(QueuedToClose(other));
}

TEST_F(GameDialogs, TalkBoxSendsThePendingSkillWithItsTextOrNothing)
{
    std::vector<std::string> texts;
    std::vector<int> skills;
    mode.answer = [&](int msg, intptr_t a, intptr_t, intptr_t, intptr_t) {
        if (msg == UITalkboxTrapInputWnd::kMsgUseTextSkill)
        {
            const auto* use = reinterpret_cast<const SSkillTextUse*>(a);
            texts.push_back(use->text);
            skills.push_back(use->skillId * 1000 + use->x * 100 + use->y * 10 + use->level);
        }
        return 0;
    };
    const int pending[4] = {125, 3, 4, 5};
    UIWindow* box = g_windowMgr.MakeWindow(WID_TALKBOX_TRAP_INPUT);
    ASSERT_NE(dynamic_cast<UITalkboxTrapInputWnd*>(box), nullptr);
    box->SendMsg(nullptr, UITalkboxTrapInputWnd::kMsgPendingSkill, reinterpret_cast<intptr_t>(pending));
    box->SendMsg(nullptr, 6, 179);
    EXPECT_EQ(texts, std::vector<std::string>{""});
    EXPECT_EQ(skills, std::vector<int>{125345});

    UIWindow* cancelled = g_windowMgr.MakeWindow(WID_TALKBOX_TRAP_INPUT);
    mode.sent.clear();
    cancelled->SendMsg(nullptr, 6, 180);
    EXPECT_TRUE(mode.sent.empty());
}

TEST_F(GameDialogs, AllianceAnswerCarriesTheGuildAndCloses)
{
    for (const int button : {179, 180})
    {
        mode.sent.clear();
        UIWindow* ask = g_windowMgr.MakeWindow(WID_ALLY_GUILD_ACCEPT);
        ASSERT_NE(dynamic_cast<UIAllyGuildAcceptWnd*>(ask), nullptr);
        ask->SendMsg(nullptr, UIAllyGuildAcceptWnd::kMsgInvitation, 4711, reinterpret_cast<intptr_t>("Tarnholt"));
        ask->SendMsg(nullptr, 6, button);
        ASSERT_EQ(mode.Messages(), std::vector<int>{UIAllyGuildAcceptWnd::kMsgAnswer});
        EXPECT_EQ(mode.sent[0].a, 4711);
        EXPECT_EQ(mode.sent[0].b, button == 179 ? 1 : 0);
        EXPECT_EQ(g_windowMgr.GetWindow(WID_ALLY_GUILD_ACCEPT), nullptr);
    }
}

TEST_F(GameDialogs, MonsterRecordTakesOnlyThePacketsBytesAndNamesItsValues)
{
    auto* info = dynamic_cast<UIMonsterInfoWnd*>(g_windowMgr.MakeWindow(WID_MONSTER_INFO));
    ASSERT_NE(info, nullptr);
    // 0x018C as the server sends it: 29 bytes.
    std::vector<uint8_t> packet(29, 0);
    packet[0] = 0x8C;
    packet[1] = 0x01;
    packet[4] = 42;                          // level
    packet[6] = 3;                           // size beyond the table
    packet[8] = 0x10;                        // HP 0x2710
    packet[9] = 0x27;
    packet[14] = 10;                         // race beyond the table
    packet[18] = 43;                         // element 43 mod 20 = 3
    for (int e = 1; e <= 9; ++e)
        packet[static_cast<size_t>(19 + e)] = static_cast<uint8_t>(10 * e);
    info->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, reinterpret_cast<intptr_t>(packet.data()),
                  static_cast<intptr_t>(packet.size()));
    EXPECT_EQ(info->Field16(4), 42);
    EXPECT_EQ(info->Field32(8), 10000);
    EXPECT_EQ(info->SizeText(), "");
    EXPECT_EQ(info->RaceText(), "");
    EXPECT_EQ(info->ElementText(), MsgStr(3900));
    EXPECT_EQ(info->ElementValue(9), 90);
    EXPECT_EQ(UIMonsterInfoWnd::CutAtHash("Grimfang#2"), "Grimfang");
    info->OnDraw();
    info->SendMsg(nullptr, 6, 179);
}

// The session's file check answered by the resource manager, as the client's host does.
class ResourceHost : public CSessionHost
{
public:
    bool ResourceExists(const std::string& name) override { return CResMgr::GetInstance()->IsExistStr(name); }
};

TEST_F(GameDialogs, TheMonsterPictureNeedsBothItsFiles)
{
    ScopedRestore<CJobLookTables> looks{g_sessionMgr.m_jobLooks};
    CLuaBridge lua;
    lua.Open();
    const std::string script = "function ReqJobName(id)\n"
                               "  if id == 1090 then return 'GLOOMBUG' end\n"
                               "  if id == 1091 then return 'LONEWISP' end\n"
                               "  return ''\n"
                               "end\n";
    ASSERT_TRUE(lua.RunBuffer(script.c_str(), static_cast<int>(script.size())));
    g_sessionMgr.m_jobLooks.BuildJobNames(lua);
    ResourceHost host;
    struct HostGuard
    {
        CSessionHost* before = &g_sessionMgr.Host();
        ~HostGuard()
        {
            g_sessionMgr.SetHost(before);
            CResMgr::GetInstance()->UnloadAll();
        }
    } guard;
    g_sessionMgr.SetHost(&host);
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
    CResMgr::GetInstance()->UnloadAll();

    // One 20 x 40 figure in a one-frame action; the second monster has no action file.
    fixtures::SprWriter spr;
    spr.paletteImages.push_back({20, 40, std::vector<uint8_t>(800, 9), {}});
    fixtures::ActWriter act;
    fixtures::ActWriter::Motion motion;
    motion.clips.push_back(fixtures::ActWriter::Clip{});
    act.actions.push_back({motion});
    const std::vector<uint8_t> sprBytes = spr.Bytes(), actBytes = act.Bytes();
    const std::string sprText(sprBytes.begin(), sprBytes.end()), actText(actBytes.begin(), actBytes.end());
    ASSERT_TRUE(data.Write("data/sprite/몬스터/GLOOMBUG.spr", sprText));
    ASSERT_TRUE(data.Write("data/sprite/몬스터/GLOOMBUG.act", actText));
    ASSERT_TRUE(data.Write("data/sprite/몬스터/LONEWISP.spr", sprText));

    auto* info = dynamic_cast<UIMonsterInfoWnd*>(g_windowMgr.MakeWindow(WID_MONSTER_INFO));
    ASSERT_NE(info, nullptr);
    const struct
    {
        uint8_t jobLow;
        bool drawn;
    } cases[] = {{0x42, true}, {0x43, false}}; // jobs 1090 and 1091
    for (const auto& c : cases)
    {
        std::vector<uint8_t> packet(29, 0);
        packet[0] = 0x8C;
        packet[1] = 0x01;
        packet[2] = c.jobLow;
        packet[3] = 0x04;
        info->SendMsg(nullptr, UIMonsterInfoWnd::kMsgRecord, reinterpret_cast<intptr_t>(packet.data()),
                      static_cast<intptr_t>(packet.size()));
        EXPECT_EQ(info->DrawPicture(), c.drawn) << static_cast<int>(c.jobLow);
    }
}

} // namespace
