// The item-obtain notice: its width by the line it names, one window kept over a run of
// pickups with the five-second time starting again at each, and its place.
#include "foundation/data/ItemRecordHooks.h"
#include "platform/time/Clock.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "windows/hud/UINotifyItemObtainWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class ItemObtainNotice : public EquipSideWindowFixture
{
protected:
    ItemObtainNotice() : savedHooks(g_itemRecordHooks)
    {
        g_itemRecordHooks.itemName = [](int id, bool) -> const char* {
            return id == 501 ? "Tonic" : id == 502 ? "Long Name Of A Fine Tonic" : nullptr;
        };
    }
    ~ItemObtainNotice() override { g_itemRecordHooks = savedHooks; }

    // What the pickup handlers send, in their order.
    UINotifyItemObtainWnd* PickUp(int itemId, int amount)
    {
        auto* w = dynamic_cast<UINotifyItemObtainWnd*>(g_windowMgr.MakeWindow(WID_NOTIFY_ITEM_OBTAIN));
        if (!w)
            return nullptr;
        ITEM_RECORD item = HeldItemRecord(3, itemId, 0, amount);
        w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgIdentified, 1);
        w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgItem, amount, reinterpret_cast<intptr_t>(item.itemIdText.c_str()));
        w->SendMsg(nullptr, UINotifyItemObtainWnd::kMsgRecord, reinterpret_cast<intptr_t>(&item));
        return w;
    }
    ItemRecordHooks savedHooks;
    testsupport::ManualClock clock{50000};
    ScopedDataFolder data;
    NumberedMsgStrings strings{data, {{153, ": %s %d"}, {696, " x%d"}}};
};

TEST(ItemObtainWidth, TextPlusMarginRoundedByAnotherCellUnlessWhole)
{
    struct Case
    {
        int text, width;
    } cases[] = {{60, 142}, {58, 112}, {2, 56}, {0, 82}, {86, 140}, {87, 169}};
    for (const Case& c : cases)
        EXPECT_EQ(UINotifyItemObtainWnd::WidthForText(c.text), c.width) << c.text;
}

TEST_F(ItemObtainNotice, OneWindowFollowsAPickupRunAndClosesFiveSecondsAfterTheLast)
{
    UINotifyItemObtainWnd* w = PickUp(501, 3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 220 + (800 - 640) / 2);
    EXPECT_EQ(w->m_y, 75);
    EXPECT_FALSE(w->CanHitTest());
    EXPECT_NE(w->LineText().find("Tonic"), std::string::npos) << w->LineText();
    EXPECT_NE(w->LineText().find('3'), std::string::npos) << w->LineText();
    const int firstWidth = w->m_width;
    EXPECT_EQ(firstWidth, UINotifyItemObtainWnd::WidthForText(FakeText::Width(w->LineText(), 12, false)));

    clock.Advance(4000);
    EXPECT_EQ(PickUp(502, 12), w) << "the same window";
    EXPECT_GT(w->m_width, firstWidth) << "sized to the newest text";
    EXPECT_NE(w->LineText().find("Long Name Of A Fine Tonic"), std::string::npos);

    clock.Advance(UINotifyItemObtainWnd::kShowMs);
    w->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NOTIFY_ITEM_OBTAIN), w) << "exactly five seconds: still shown";
    clock.Advance(1);
    w->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NOTIFY_ITEM_OBTAIN), nullptr);
}

TEST_F(ItemObtainNotice, DrawsTheIconNameAndAmount)
{
    UINotifyItemObtainWnd* w = PickUp(501, 7);
    ASSERT_NE(w, nullptr);
    text.draws.clear();
    w->OnDraw();
    std::string all;
    for (const TextDraw& d : text.draws)
        all += d.text;
    EXPECT_NE(all.find("Tonic"), std::string::npos) << all;
    EXPECT_NE(all.find('7'), std::string::npos) << all;
}

} // namespace
