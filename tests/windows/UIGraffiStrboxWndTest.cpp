// The floor text box (101): the pending ground skill goes out with the typed text on OK
// or Enter, Cancel only closes, Escape does nothing.
#include "windows/chat/UIGraffiStrboxWnd.h"
#include "controls/text/UIEditCtrl.h"
#include "game/messages/SkillMessages.h"
#include "tests/windows/SocialDialogFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class GraffitiModeStub : public SocialModeStub
{
public:
    int SendMsg(int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0, intptr_t d = 0) override
    {
        if (msg == 131 && a)
        {
            used = *reinterpret_cast<const SSkillTextUse*>(a);
            usedText = used.text ? used.text : "";
            used.text = nullptr;
        }
        return SocialModeStub::SendMsg(msg, a, b, c, d);
    }
    SSkillTextUse used;
    std::string usedText;
};

class UIGraffiStrboxWndTest : public SocialDialogFixture
{
protected:
    UIGraffiStrboxWndTest() { g_modeMgr.SetCurMode(&graffiti, CModeMgr::MODE_GAME); }
    UIGraffiStrboxWnd* Open()
    {
        auto* w = dynamic_cast<UIGraffiStrboxWnd*>(g_windowMgr.MakeWindow(WID_GRAFFI_STRBOX));
        const SGroundSkillOrder order{220, 31, 47, 3};
        if (w)
            w->SendMsg(nullptr, UIGraffiStrboxWnd::kMsgPendingSkill, reinterpret_cast<intptr_t>(&order));
        return w;
    }
    GraffitiModeStub graffiti;
};

TEST_F(UIGraffiStrboxWndTest, EnterUsesTheSkillWithTheTextAndCloses)
{
    UIGraffiStrboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 120);
    EXPECT_EQ(w->m_x, 185 + (800 - 640) / 2);
    EXPECT_EQ(w->m_y, 300 * 600 / 480 - 60);
    w->TextField()->SetText("a long line of words past twenty");
    w->SendMsg(nullptr, 1); // Escape: nothing
    EXPECT_FALSE(Gone(WID_GRAFFI_STRBOX));
    w->SendMsg(nullptr, 0);
    ASSERT_EQ(graffiti.requests.size(), 1u);
    EXPECT_EQ(graffiti.requests[0].msg, 131);
    EXPECT_EQ(graffiti.used.skillId, 220);
    EXPECT_EQ(graffiti.used.x, 31);
    EXPECT_EQ(graffiti.used.y, 47);
    EXPECT_EQ(graffiti.used.level, 3);
    EXPECT_EQ(graffiti.usedText, "a long line of words");
    EXPECT_TRUE(Gone(WID_GRAFFI_STRBOX));
}

TEST_F(UIGraffiStrboxWndTest, CancelClosesWithoutUsingTheSkill)
{
    UIGraffiStrboxWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIGraffiStrboxWnd::kCancel);
    EXPECT_TRUE(graffiti.requests.empty());
    EXPECT_TRUE(Gone(WID_GRAFFI_STRBOX));
}

} // namespace
