// The party settings windows (53 in two layouts, 207) and the invitation window (208):
// founding a party, the leader's rule changes, the radio rights, the refresh and the
// window's kept place.
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/text/UIEditCtrl.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SocialDialogFixture.h"
#include "windows/party/UIPartyInvitationToWnd.h"
#include "windows/party/UIPartySettingWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class PartyDialogsTest : public SocialDialogFixture
{
protected:
    static void JoinParty(bool leader, std::array<int, 3> rules)
    {
        PARTY_MEMBER me;
        me.accountId = 1;
        me.name = "Tamsin";
        g_sessionMgr.AddPartyMember(me);
        party_packets::g_partyState.leader = leader ? 1 : 0;
        party_packets::g_partyState.options = rules;
    }
    static UIPartySettingWnd* Settings(int id = WID_PARTY_SETTING)
    {
        return dynamic_cast<UIPartySettingWnd*>(g_windowMgr.MakeWindow(id));
    }
    static int Checked(UIPartySettingWnd* w, int group)
    {
        for (int i = 0; i < 2; ++i)
            if (w->Radio(group, i) && w->Radio(group, i)->m_state)
                return i;
        return -1;
    }
};

TEST_F(PartyDialogsTest, TheFoundingFormNamesThePartyThenAsksForIt)
{
    UIPartySettingWnd* w = Settings(WID_PARTY_SETTING2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Top(), 50);
    ASSERT_NE(w->NameEdit(), nullptr);
    EXPECT_EQ(w->Radio(0, 0), nullptr);
    // The pickup rule: shared by the whole party.
    w->SendMsg(w->Radio(1, 1), 6, UIPartySettingWnd::kRadio);
    struct Case
    {
        const char* name;
        int refusal; // chat line; 0 accepted
    } cases[] = {{"", 2073}, {"a#b", 2839}, {"x<ITEML>y", 2812}, {"Wanderers", 0}};
    for (const Case& c : cases)
    {
        social.requests.clear();
        w->NameEdit()->SetText(c.name);
        w->SendMsg(nullptr, 0);
        if (c.refusal)
        {
            EXPECT_TRUE(social.requests.empty()) << c.name;
            EXPECT_FALSE(Gone(WID_PARTY_SETTING2));
            continue;
        }
        ASSERT_EQ(social.requests.size(), 2u);
        EXPECT_EQ(social.requests[0].msg, 285);
        EXPECT_EQ(social.requests[0].text, "Wanderers");
        EXPECT_EQ(social.requests[1].msg, 168);
        EXPECT_EQ(social.requests[1].b, 1);
        EXPECT_EQ(social.requests[1].c, 0);
        EXPECT_TRUE(Gone(WID_PARTY_SETTING2));
    }
}

TEST_F(PartyDialogsTest, WithoutAPartyTheWindowIsShortAndGoesAtTheNextRefresh)
{
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 130);
    EXPECT_EQ(w->m_height, 180);
    EXPECT_EQ(w->Top(), 5);
    EXPECT_EQ(w->Radio(0, 0), nullptr);
    w->SendMsg(nullptr, 60);
    EXPECT_TRUE(Gone(WID_PARTY_SETTING));
}

TEST_F(PartyDialogsTest, TheLeaderSendsOnlyChangedRulesAndTheWindowCloses)
{
    JoinParty(true, {2, 0, 1});
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_height, 245);
    EXPECT_EQ(w->Top(), 70);
    // A rule of 2 shows as the first choice.
    EXPECT_EQ(Checked(w, 0), 0);
    EXPECT_EQ(Checked(w, 2), 1);
    // Unchanged in the window but not in the session (2 against 0): sent.
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(Sent(), std::vector<int>{259});
    EXPECT_EQ(social.requests[0].a, 0);
    EXPECT_TRUE(Gone(WID_PARTY_SETTING));

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    social.requests.clear();
    party_packets::g_partyState.options = {0, 0, 1};
    w = Settings();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(social.requests.empty());
    EXPECT_TRUE(Gone(WID_PARTY_SETTING));

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Settings();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->Radio(0, 1), 6, UIPartySettingWnd::kRadio);
    EXPECT_EQ(Checked(w, 0), 1);
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(Sent(), std::vector<int>{259});
    EXPECT_EQ(social.requests[0].a, 1);
    EXPECT_EQ(social.requests[0].b, 0);
    EXPECT_EQ(social.requests[0].c, 1);
}

TEST_F(PartyDialogsTest, AMemberWhoDoesNotLeadChangesNothing)
{
    JoinParty(false, {0, 0, 0});
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Radio(0, 0)->m_enabled, 0);
    EXPECT_EQ(w->Radio(1, 0)->m_enabled, 0);
    w->SendMsg(w->Radio(2, 1), 6, UIPartySettingWnd::kRadio);
    EXPECT_EQ(w->Rules()[2], 0);
    w->SendMsg(nullptr, 0);
    EXPECT_TRUE(social.requests.empty());
}

TEST_F(PartyDialogsTest, ARefreshTakesTheSessionsRules)
{
    JoinParty(true, {0, 0, 0});
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    party_packets::g_partyState.options = {1, 1, 0};
    w->SendMsg(nullptr, 60);
    EXPECT_EQ(Checked(w, 0), 1);
    EXPECT_EQ(Checked(w, 1), 1);
    EXPECT_EQ(Checked(w, 2), 0);
    EXPECT_EQ(w->Rules(), (std::array<int, 3>{1, 1, 0}));
}

TEST_F(PartyDialogsTest, TheServersExperienceShareAnswerShowsInTheOpenWindow)
{
    JoinParty(true, {0, 1, 0});
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    CGameMode game;
    for (int share : {1, 0})
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            game, PacketReader(PacketWriter(0x0101).U32(static_cast<uint32_t>(share)).Done())));
        EXPECT_EQ(Checked(w, 0), share);
        EXPECT_EQ(Checked(w, 1), 1);
        EXPECT_EQ(Checked(w, 2), 0);
    }
}

TEST_F(PartyDialogsTest, TheWindowOpensWhereItWasLeft)
{
    UIPartySettingWnd* w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 280);
    EXPECT_EQ(w->m_y, 246);
    w->Move(40, 60);
    w->SendMsg(nullptr, 6, UIPartySettingWnd::kCancel);
    g_windowMgr.ProcessInput(); // the input pass destroys closed windows
    ASSERT_EQ(g_windowMgr.GetWindow(WID_PARTY_SETTING), nullptr);
    const UIRectInfo& kept = g_windowMgr.Layout(LAYOUT_PARTY_SETTING);
    EXPECT_EQ(kept.x, 40);
    EXPECT_EQ(kept.width, 130);
    w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 40);
    EXPECT_EQ(w->m_y, 60);
}

TEST_F(PartyDialogsTest, TheInvitationSendsEachNameAndStaysOpen)
{
    auto* w = dynamic_cast<UIPartyInvitationToWnd*>(g_windowMgr.MakeWindow(WID_PARTY_INVITATION_TO));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 150);
    EXPECT_EQ(w->m_height, 100);
    w->InviteEdit()->SetText("Bob");
    w->SendMsg(nullptr, 0); // no default button: Enter does nothing
    EXPECT_TRUE(social.requests.empty());
    w->SendMsg(nullptr, 6, UIPartySettingWnd::kOk);
    ASSERT_EQ(Sent(), std::vector<int>{59});
    EXPECT_EQ(social.requests[0].text, "Bob");
    EXPECT_FALSE(Gone(WID_PARTY_INVITATION_TO));
    w->InviteEdit()->SetText("");
    w->SendMsg(nullptr, 6, UIPartySettingWnd::kOk);
    EXPECT_EQ(social.requests.size(), 1u);
    w->SendMsg(nullptr, 6, UIPartySettingWnd::kCancel);
    EXPECT_TRUE(Gone(WID_PARTY_INVITATION_TO));
}

} // namespace
