// The card illustration: a card id shows its picture and name, the same card again or an
// item that is no card closes the window, so the view button toggles it.
#include "data/item/ItemTables.h"
#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/windows/EquipSideWindowFixture.h"
#include "windows/items/UICardItemIllustWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CardIllustration : public EquipSideWindowFixture
{
protected:
    CardIllustration() : service(g_serviceType)
    {
        g_serviceType = 1;
        data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
        data.Write("data\\CardItemNameTable.txt", "4001#4002#\r\n");
        data.Write("data\\Num2CardIllustNameTable.txt", "4001#quill#\r\n4002#ember#\r\n");
        LoadItemTables();
    }
    ~CardIllustration() override
    {
        ClearItemTables();
        g_serviceType = service;
    }
    static void Show(UIWindow* w, const std::string& id)
    {
        w->SendMsg(nullptr, UICardItemIllustWnd::kMsgSetCard, reinterpret_cast<intptr_t>(id.c_str()), 1);
    }
    UICardItemIllustWnd* Open()
    {
        return dynamic_cast<UICardItemIllustWnd*>(g_windowMgr.MakeWindow(WID_CARD_ITEM_ILLUST));
    }

    int service;
    ScopedDataFolder data;
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(CardIllustration, ACardShowsItsPictureAndTheSameCardAgainClosesIt)
{
    UICardItemIllustWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 300);
    EXPECT_EQ(w->m_height, 417);
    EXPECT_EQ(w->m_x, (800 - 640) / 2);
    EXPECT_EQ(w->m_y, 0);

    Show(w, "4001");
    EXPECT_EQ(w->PicturePath(), platform::AcpLiteral("유저인터페이스\\cardBmp\\") + "quill.bmp");
    EXPECT_EQ(w->IdText(), "4001");
    Show(w, "4002");
    EXPECT_EQ(w->PicturePath(), platform::AcpLiteral("유저인터페이스\\cardBmp\\") + "ember.bmp");
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CARD_ITEM_ILLUST), w);

    Show(w, "4002");
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CARD_ITEM_ILLUST), nullptr) << "the same card toggles it off";

    UICardItemIllustWnd* again = Open();
    ASSERT_NE(again, nullptr);
    Show(again, "501");
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CARD_ITEM_ILLUST), nullptr) << "an item that is no card";

    UICardItemIllustWnd* closing = Open();
    ASSERT_NE(closing, nullptr);
    closing->SendMsg(nullptr, UICardItemIllustWnd::kMsgControl, UIFrameWnd::kCloseButtonId);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_CARD_ITEM_ILLUST), nullptr);
}

} // namespace
