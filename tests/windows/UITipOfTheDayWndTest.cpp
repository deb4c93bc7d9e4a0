// The tip of the day (38): a random tip, paging round both ends, the start-up setting
// written at once, and Enter as the previous-tip button.
#include "windows/events/UITipOfTheDayWnd.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/text/UITextViewer.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/text/CTipList.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/SocialDialogFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class UITipOfTheDayWndTest : public SocialDialogFixture
{
protected:
    UITipOfTheDayWndTest() : service{g_serviceType, 0}, tips{g_tipsOfTheDay} {}
    UITipOfTheDayWnd* Open(const char* file)
    {
        g_tipsOfTheDay = CTipList(CTipList::Kind::TipsOfTheDay);
        if (file)
            data.Write("tipOfTheday.txt", file);
        return dynamic_cast<UITipOfTheDayWnd*>(g_windowMgr.MakeWindow(WID_TIP_OF_THE_DAY));
    }
    // The viewer's lines joined by "|".
    static std::string Shown(UITipOfTheDayWnd* w)
    {
        std::string out;
        for (const std::string& line : w->Viewer()->m_lines)
            out += (out.empty() ? "" : "|") + line;
        return out;
    }
    static uint32_t StoredSetting()
    {
        CRegistryKey key;
        uint32_t value = 99;
        if (!key.Open(platform::kHiveLocalMachine, g_clientConfig.registryKey.c_str()) ||
            !key.QueryTyped("SHOWTIPSATSTARTUP", platform::kRegDword, &value, sizeof value))
            return 99;
        return value;
    }

    ScopedRestore<int> service;
    ScopedRestore<CTipList> tips;
};

TEST_F(UITipOfTheDayWndTest, PagingWrapsRoundBothEnds)
{
    UITipOfTheDayWnd* w = Open("one\nmore#two#three#");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 280);
    EXPECT_EQ(w->m_height, 180);
    const int first = w->TipIndex();
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    // Step to the last tip, then once more to the first.
    while (w->TipIndex() != 2)
        w->SendMsg(nullptr, 6, UITipOfTheDayWnd::kNext);
    EXPECT_EQ(Shown(w), "m175|three");
    w->SendMsg(nullptr, 6, UITipOfTheDayWnd::kNext);
    EXPECT_EQ(w->TipIndex(), 0);
    EXPECT_EQ(Shown(w), "m175|one|more");
    // Enter presses the previous-tip button: back round to the last.
    w->SendMsg(nullptr, 0);
    EXPECT_EQ(w->TipIndex(), 2);
}

TEST_F(UITipOfTheDayWndTest, AnEmptyListShowsNothingAndPagesNowhere)
{
    UITipOfTheDayWnd* w = Open(nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Viewer()->m_lines.empty());
    w->SendMsg(nullptr, 6, UITipOfTheDayWnd::kNext);
    w->SendMsg(nullptr, 6, UITipOfTheDayWnd::kPrevious);
    EXPECT_EQ(w->TipIndex(), 0);
    EXPECT_TRUE(w->Viewer()->m_lines.empty());
}

TEST_F(UITipOfTheDayWndTest, TheStartUpBoxWritesTheSettingAtOnce)
{
    ScopedRestore<int> shown{g_showTipsAtStartup};
    UITipOfTheDayWnd* w = Open("one#");
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->StartupBox(), 6, UITipOfTheDayWnd::kShowAtStartup, 0);
    EXPECT_EQ(StoredSetting(), 0u);
    EXPECT_EQ(g_showTipsAtStartup, 0);
    w->SendMsg(nullptr, 6, UITipOfTheDayWnd::kClose);
    EXPECT_TRUE(Gone(WID_TIP_OF_THE_DAY));
    // The next window reads the stored setting.
    g_showTipsAtStartup = 1;
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    w = Open("one#");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_showTipsAtStartup, 0);
}

} // namespace
