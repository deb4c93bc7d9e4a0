// The operator's account-limited sale form: the add's checks in their order, the local
// times the registration carries (in a fixed zone nine hours east, so a time taken as UTC
// or a month not counted from 0 shows), the requests of search, add, delete and close,
// and how each server answer changes the form and its log.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "foundation/math/NSystemTime.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/NSystemTimeAccess.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/crafting/ItemOfferWindows.h"
#include "windows/trading/UIAccountLimitedToolWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Tool = UIAccountLimitedToolWnd;

// 2026-03-10 12:00 UTC, 21:00 in the zone of the tests.
constexpr int64_t kToolNow = 1773144000;

// Nine hours east of UTC without daylight saving.
constexpr const char* kToolZone = "<+09>-9";

// A form that passes every check: count 5, 04/05 06:30 to 12/31 23:59, no rental days.
Tool::Texts ToolGoodTexts()
{
    return {"TinKnife", "5", "4", "5", "6", "30", "12", "31", "23", "59", "0", "2", "3"};
}

int32_t ToolInt32At(const std::vector<uint8_t>& p, size_t at)
{
    return static_cast<int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (static_cast<uint32_t>(p[at + 3]) << 24));
}

class AccountTool : public ItemWindowFixture
{
protected:
    AccountTool()
    {
        ItemOfferWindows::RegisterWindowClasses();
        TestAccess<NSystemTime>::SetSource([] { return kToolNow * 1000000; });
    }
    ~AccountTool() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemOfferWindows::RegisterWindowClasses);
        TestAccess<NSystemTime>::SetSource(nullptr);
    }
    Tool* Open()
    {
        tool = dynamic_cast<Tool*>(g_windowMgr.MakeWindow(WID_ACCOUNT_LIMITED_TOOL));
        return tool;
    }
    void Fill(const Tool::Texts& texts)
    {
        for (int i = 0; i < Tool::kEditCount; ++i)
            tool->EditAt(i)->SetText(texts[i].c_str());
    }
    void Click(int id) { tool->SendMsg(nullptr, 6, id); }
    // The search found the item: the form is open for the sale.
    void Found(int itemId)
    {
        Fill(ToolGoodTexts());
        tool->SendMsg(nullptr, Tool::kAnswerMsg, 0, itemId);
    }
    std::vector<std::string> LogLines() const { return tool->Log()->m_lines; }
    bool Writable(int edit) const { return tool->EditAt(edit)->m_readOnly == 0; }
    bool AddOn() const { return !tool->AddButton()->m_disabled; }
    bool DeleteOn() const { return !tool->DeleteButton()->m_disabled; }

    ScopedTimeZone zone{kToolZone};
    ScopedDataFolder data;
    NumberedMsgStrings texts{data, {{2519, " %s"}, {3660, " %s %s %s/%s %s:%s %s/%s %s:%s"}}};
    Tool* tool = nullptr;
};

} // namespace

TEST(AccountToolChecks, TheAddStopsAtTheFirstFaultWithItsMessageAndEdit)
{
    const struct
    {
        const char* what;
        int edit;
        const char* text;
        int msgId, selected;
    } cases[] = {
        {"count 0", 1, "0", 2508, 1},
        {"count empty", 1, "", 2508, 1},
        {"count negative", 1, "-3", 2508, 1},
        {"start month empty", 2, "", 2509, 2},
        {"start month 13", 2, "13", 2510, 2},
        {"start month 0", 2, "0", 2510, 2},
        {"start day 32", 3, "32", 2510, 3},
        {"start day 0", 3, "0", 2510, 3},
        {"start hour 24", 4, "24", 2510, 4},
        {"start minute 60", 5, "60", 2510, 5},
        {"end month 13", 6, "13", 2510, 6},
        {"end day empty", 7, "", 2509, 7},
        {"end hour -1", 8, "-1", 2510, 8},
        {"end minute 60", 9, "60", 2510, 9},
        {"rental days 15", 10, "15", 3917, 10},
        {"month 12 day 31 hour 23 minute 59", 6, "12", 0, -1},
        {"hour 0", 4, "0", 0, -1},
        {"rental days 14", 10, "14", 0, -1},
        {"rental days empty", 10, "", 0, -1},
    };
    for (const auto& c : cases)
    {
        Tool::Texts texts = ToolGoodTexts();
        texts[c.edit] = c.text;
        const Tool::Refusal r = Tool::CheckAdd(texts);
        EXPECT_EQ(r.msgId, c.msgId) << c.what;
        EXPECT_EQ(r.edit, c.selected) << c.what;
    }
    // The first fault in the form's order wins: the count before the dates, an earlier date
    // edit before a later one, the dates before the rental days.
    Tool::Texts several = ToolGoodTexts();
    several[1] = "0";
    several[3] = "99";
    EXPECT_EQ(Tool::CheckAdd(several).msgId, 2508);
    several[1] = "1";
    several[9] = "";
    several[10] = "30";
    EXPECT_EQ(Tool::CheckAdd(several).edit, 3);
    several[3] = "1";
    EXPECT_EQ(Tool::CheckAdd(several).msgId, 2509);
}

TEST(AccountToolChecks, NumbersAreReadAsTheirLeadingDigitsAndCutTo32Bits)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {" 7x", 7}, {"abc", 0}, {"", 0}, {"-4", -4}, {"+9", 9},
                 {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Tool::Number(c.text), c.value) << c.text;
}

TEST(AccountToolTimes, SaleAndRentalTimesAreLocalInTheCurrentYearAndMonth)
{
    ScopedTimeZone zone{kToolZone};
    // 04/05 06:30 local is 04/04 21:30 UTC.
    EXPECT_EQ(Tool::SaleTime(kToolNow, 4, 5, 6, 30), 1775338200);
    EXPECT_EQ(Tool::SaleTime(kToolNow, 12, 31, 23, 59), 1798729140);
    // No rental days stand for the 15th of this month.
    EXPECT_EQ(Tool::RentalTime(kToolNow, 0, 2, 3), 1773507780);
    EXPECT_EQ(Tool::RentalTime(kToolNow, 14, 0, 0), 1773414000);
}

TEST_F(AccountTool, TheFormLaysOutItsEditsAndStartsSearching)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(tool->m_width, 390);
    const struct
    {
        int edit, x, y, width;
    } places[] = {{0, 90, 25, 200}, {1, 90, 77, 60}, {5, 285, 99, 35}, {6, 90, 121, 35}, {10, 90, 151, 80},
                  {12, 285, 151, 35}};
    for (const auto& p : places)
    {
        const UIEditCtrl* e = tool->EditAt(p.edit);
        EXPECT_EQ(std::vector<int>({e->m_x, e->m_y, e->m_width, e->m_height}),
                  std::vector<int>({p.x, p.y, p.width, 17}))
            << p.edit;
        EXPECT_EQ(e->m_maxLength, 24);
    }
    EXPECT_TRUE(Writable(0));
    for (int i = 1; i < Tool::kEditCount; ++i)
        EXPECT_FALSE(Writable(i)) << i;
    EXPECT_FALSE(AddOn());
    EXPECT_FALSE(DeleteOn());
    const int h = tool->AddButton()->m_height;
    EXPECT_EQ(tool->Log()->m_y, h + 189);
    EXPECT_EQ(tool->Log()->m_height, tool->m_height - h - 199);
}

TEST_F(AccountTool, SearchSendsTheNamePaddedAndAnEmptyNameOnlyAsks)
{
    ASSERT_NE(Open(), nullptr);
    Click(Tool::kSearchId);
    EXPECT_TRUE(packets.empty());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"m2512"});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), tool->EditAt(0));

    tool->EditAt(0)->SetText("TinKnife");
    Click(Tool::kSearchId);
    ASSERT_EQ(packets.size(), 1u);
    std::vector<uint8_t> expected(52, 0);
    expected[0] = 0x53;
    expected[1] = 0x0B;
    const std::string name = "TinKnife";
    std::copy(name.begin(), name.end(), expected.begin() + 2);
    EXPECT_EQ(packets[0], expected);
}

TEST_F(AccountTool, AFoundItemIsRegisteredWithLocalTimesAndDeleted)
{
    ASSERT_NE(Open(), nullptr);
    Found(4242);
    EXPECT_EQ(tool->ItemNumber()->m_fullText, "4242");
    EXPECT_TRUE(AddOn());
    EXPECT_TRUE(DeleteOn());
    for (int i = 1; i < Tool::kEditCount; ++i)
        EXPECT_TRUE(Writable(i)) << i;

    Click(Tool::kAddId);
    ASSERT_EQ(packets.size(), 1u);
    const std::vector<uint8_t>& add = packets[0];
    ASSERT_EQ(add.size(), 22u);
    EXPECT_EQ(add[0] | (add[1] << 8), 0x0BAC);
    EXPECT_EQ(ToolInt32At(add, 2), 4242);
    EXPECT_EQ(ToolInt32At(add, 6), 5);
    EXPECT_EQ(ToolInt32At(add, 10), 1775338200);
    EXPECT_EQ(ToolInt32At(add, 14), 1798729140);
    EXPECT_EQ(ToolInt32At(add, 18), 1773507780);

    // The typing in a field that turns read-only goes to the name field.
    g_windowMgr.SetFocusEdit(tool->EditAt(12));
    tool->SendMsg(nullptr, Tool::kAnswerMsg, 1, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), tool->EditAt(0));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"m3660 TinKnife 5 4/5 6:30 12/31 23:59", "m2515"}));
    EXPECT_TRUE(DeleteOn());
    for (int i = 1; i < Tool::kEditCount; ++i)
        EXPECT_FALSE(Writable(i)) << i;

    Click(Tool::kDeleteId);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1], (std::vector<uint8_t>{0x4A, 0x0B, 0x92, 0x10, 0, 0}));

    tool->SendMsg(nullptr, Tool::kAnswerMsg, 2, 0);
    EXPECT_EQ(LogLines().back(), "m2519 TinKnife");
    EXPECT_EQ(tool->ItemNumber()->m_fullText, "");
    for (int i = 0; i < Tool::kEditCount; ++i)
        EXPECT_EQ(tool->EditAt(i)->GetText(), "") << i;
    for (int i = 1; i < Tool::kEditCount; ++i)
        EXPECT_FALSE(Writable(i)) << i;
    EXPECT_FALSE(AddOn());
    EXPECT_FALSE(DeleteOn());
}

TEST_F(AccountTool, ARefusedAddLogsSelectsAndSendsNothing)
{
    ASSERT_NE(Open(), nullptr);
    Found(7);
    tool->EditAt(9)->SetText("60");
    Click(Tool::kAddId);
    EXPECT_TRUE(packets.empty());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"m2510"});
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), tool->EditAt(9));
}

TEST_F(AccountTool, FailedAnswersKeepTheFormButLockItsButtons)
{
    ASSERT_NE(Open(), nullptr);
    for (int result : {1, 3})
    {
        Found(7);
        tool->SendMsg(nullptr, Tool::kAnswerMsg, 1, result);
        EXPECT_EQ(LogLines().back(), "m2516") << result;
        EXPECT_FALSE(AddOn()) << result;
        EXPECT_FALSE(DeleteOn()) << result;
        EXPECT_EQ(tool->EditAt(1)->GetText(), "5") << "the form stays filled";
    }
    tool->SendMsg(nullptr, Tool::kAnswerMsg, 2, 1);
    EXPECT_EQ(LogLines().back(), "m2518");
}

TEST_F(AccountTool, TheCloseButtonOnlyAsksTheServer)
{
    ASSERT_NE(Open(), nullptr);
    Click(Tool::kCloseId);
    ASSERT_EQ(mode.Requests().size(), 1u);
    EXPECT_EQ(mode.Requests()[0].msg, Tool::kGameMsgClose);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ACCOUNT_LIMITED_TOOL), tool);
}
