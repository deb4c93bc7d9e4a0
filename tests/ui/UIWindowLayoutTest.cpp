#include "app/CClientConfig.h"
#include "foundation/file/CRegistryKey.h"
#include "platform/registry/Registry.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The settings store in a file of a temporary folder, under a key of the test's own.
class UILayoutTest : public UIManagerFixture
{
protected:
    UILayoutTest() : m_savedKey(g_clientConfig.registryKey)
    {
        g_clientConfig.registryKey = "Software\\LayoutTest";
        TestAccess<platform::Registry>::Load(platform::Registry::Instance(), folder / "registry.json");
        // The manager as the program starts it: construction values, then the store.
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    ~UILayoutTest() override
    {
        TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
        g_clientConfig.registryKey = m_savedKey;
    }

    void Put(const char* name, uint32_t value)
    {
        CRegistryKey key;
        ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, "Software\\LayoutTest\\UIRectInfo"));
        key.SetValue(name, platform::kRegDword, &value, 4);
    }
    // Saves, forgets everything and loads again, as a second run would.
    void Restart()
    {
        g_windowMgr.SaveWindowInfo();
        ASSERT_TRUE(TestAccess<platform::Registry>::Save(platform::Registry::Instance()));
        TestAccess<platform::Registry>::Load(platform::Registry::Instance(), folder / "registry.json");
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_windowMgr.LoadWindowInfo();
    }

    ScopedTempFolder folder;

private:
    std::string m_savedKey;
};

} // namespace

TEST_F(UILayoutTest, WithoutAKeyEveryRecordTakesItsStartUpValues)
{
    g_windowMgr.LoadWindowInfo();
    const UIRectInfo& item = g_windowMgr.Layout(LAYOUT_ITEM);
    EXPECT_EQ(item.x, 0);
    EXPECT_EQ(item.y, 120);
    EXPECT_EQ(item.width, 280);
    EXPECT_EQ(item.height, 120);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_SUB_CHAT_ST).y, 768 - 119);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_SUB_CHAT_BT).y, 768 - 119);
    EXPECT_EQ(g_windowMgr.m_switches.itemStoreWndNum, 8);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_QUEST_DISPLAY).extras[0], 1);
    UIWindow* w = g_windowMgr.MakeWindow(WID_ITEM);
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_y, 120);
}

TEST_F(UILayoutTest, EveryRecordAndSwitchRoundTripsThroughTheStore)
{
    g_windowMgr.LoadWindowInfo();
    UIRectInfo& replay = g_windowMgr.Layout(LAYOUT_REPLAY_REC_CONTROL);
    replay.x = 31, replay.y = 32, replay.width = 194, replay.height = 34;
    UIRectInfo& item = g_windowMgr.Layout(LAYOUT_ITEM);
    item.extras[1] = 2; // tab
    item.extras[5] = 1; // shown
    g_windowMgr.Layout(static_cast<UILayoutId>(LAYOUT_ITEM_STORE_SUB0 + 5)).x = 77;
    g_windowMgr.Layout(LAYOUT_MINIMAP).extras[0] = 123;
    g_windowMgr.m_switches.minimapZoom = 2.75f;
    g_windowMgr.m_switches.isDragAll = 0;
    g_windowMgr.m_switches.chatStickOn = 0;
    g_windowMgr.m_switches.memorialDunX = 44;
    UIRectInfo before[LAYOUT_COUNT];
    for (int i = 0; i < LAYOUT_COUNT; ++i)
        before[i] = g_windowMgr.Layout(static_cast<UILayoutId>(i));

    Restart();
    for (int i = 0; i < LAYOUT_GUILD; ++i)
    {
        const UIRectInfo& r = g_windowMgr.Layout(static_cast<UILayoutId>(i));
        SCOPED_TRACE("record " + std::to_string(i));
        if (i == LAYOUT_MINIMAP)
        {
            // The minimap keeps only its saved pair and switches; the rest is its fallback.
            EXPECT_EQ(r.extras[0], 123);
            continue;
        }
        EXPECT_EQ(r.x, before[i].x);
        EXPECT_EQ(r.y, before[i].y);
        if (i != LAYOUT_ACH_TRACING && i != LAYOUT_PREVIEW_EQUIP && i != LAYOUT_SWAP_EQUIPMENT &&
            i != LAYOUT_QUEST_DISPLAY)
        {
            EXPECT_EQ(r.width, before[i].width);
            EXPECT_EQ(r.height, before[i].height);
        }
        EXPECT_EQ(std::memcmp(r.extras, before[i].extras, sizeof r.extras), 0);
    }
    EXPECT_EQ(g_windowMgr.m_switches.minimapZoom, 2.75f);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 0);
    EXPECT_EQ(g_windowMgr.m_switches.chatStickOn, 0);
    EXPECT_EQ(g_windowMgr.m_switches.memorialDunX, 44);
}

TEST_F(UILayoutTest, LoadingRulesForSwitchesAndTheStorageCount)
{
    g_windowMgr.LoadWindowInfo();
    g_windowMgr.Layout(LAYOUT_ITEM_STORE).x = 5;
    g_windowMgr.Layout(static_cast<UILayoutId>(LAYOUT_ITEM_STORE_SUB0 + 2)).x = 9;
    g_windowMgr.Layout(LAYOUT_ITEM_STORE).extras[1] = 6; // the find window's value
    g_windowMgr.SaveWindowInfo();
    Put("ITEMSTOREWNDNUM", 7);
    Put("M_MINIMAPARGB", 0x80FFFFFF);
    Put("M_ISDRAGALL", 5);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.LoadWindowInfo();
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_ITEM_STORE).x, 360) << "back to the fallback";
    EXPECT_EQ(g_windowMgr.Layout(static_cast<UILayoutId>(LAYOUT_ITEM_STORE_SUB0 + 2)).x, 210);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_ITEM_STORE).extras[1], 6);
    EXPECT_EQ(g_windowMgr.m_switches.itemStoreWndNum, 8);
    EXPECT_EQ(g_windowMgr.m_switches.minimapArgb, 0xAAFFFFFFu);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 1);

    Put("M_MINIMAPARGB", 0xFFFFFFFF);
    Put("M_ISDRAGALL", 0);
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.LoadWindowInfo();
    EXPECT_EQ(g_windowMgr.m_switches.minimapArgb, 0xFFFFFFFFu);
    EXPECT_EQ(g_windowMgr.m_switches.isDragAll, 0);
}

TEST_F(UILayoutTest, WindowsCheckTheirRecordsAgainstTheScreen)
{
    g_windowMgr.SetDefaultWindowInfo();
    UIRectInfo& say = g_windowMgr.Layout(LAYOUT_SAY_DIALOG);
    say.width = 281;
    EXPECT_FALSE(say.IsValid());
    UIWindow* dialog = g_windowMgr.MakeWindow(WID_SAY_DIALOG);
    EXPECT_EQ(dialog->m_x, 200);
    EXPECT_EQ(dialog->m_y, 100);
    EXPECT_EQ(say.width, 280);

    UIRectInfo& equip = g_windowMgr.Layout(LAYOUT_EQUIP);
    equip.x = 745;
    EXPECT_FALSE(equip.IsValid());
    equip.x = 744;
    EXPECT_TRUE(equip.IsValid());

    UIRectInfo& navigation = g_windowMgr.Layout(LAYOUT_NAVIGATION);
    navigation.width = 500, navigation.height = 100, navigation.x = -20;
    navigation.extras[0] = 0;
    navigation.NormalizeNavigation();
    EXPECT_EQ(navigation.width, 228);
    EXPECT_EQ(navigation.height, 338);
    EXPECT_EQ(navigation.x, 0);

    // A record whose fallback differs from its start-up values.
    UIRectInfo& friends = g_windowMgr.Layout(LAYOUT_FRIEND_OPTION);
    EXPECT_FALSE(friends.IsValid());
    friends.SetDefault();
    EXPECT_EQ(friends.x, 200);
    EXPECT_EQ(friends.width, 280);
}

TEST_F(UILayoutTest, AClosedWindowWritesItsPlaceBack)
{
    g_windowMgr.SetDefaultWindowInfo();
    UIWindow* item = g_windowMgr.MakeWindow(WID_ITEM);
    item->Move(40, 50);
    g_windowMgr.DeleteWindow(WID_ITEM);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_ITEM).x, 40);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_ITEM).y, 50);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_ITEM)->m_x, 40);
}

TEST_F(UILayoutTest, AMissingShortcutShownValueResetsTheWholeRecord)
{
    g_windowMgr.LoadWindowInfo();
    g_windowMgr.Layout(LAYOUT_SHORTCUT).x = 9;
    g_windowMgr.SaveWindowInfo();
    {
        platform::RegKey raw;
        ASSERT_EQ(raw.Open(platform::kHiveLocalMachine, "Software\\LayoutTest\\UIRectInfo", true),
                  platform::kRegSuccess);
        raw.DeleteValue("SHORTCUTWNDINFO.SHOW");
    }
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    g_windowMgr.LoadWindowInfo();
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_SHORTCUT).x, 0);
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_SHORTCUT).y, 70);
    EXPECT_EQ(*g_windowMgr.Layout(LAYOUT_SHORTCUT).ShowField(), 1);
}
