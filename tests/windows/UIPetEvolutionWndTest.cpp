// The pet evolution window (261): the recipe's materials become buttons, and OK sends the
// evolution request only when every material is held and the pet wears nothing.
#include "windows/companions/UIPetEvolutionWnd.h"
#include "controls/buttons/UITextButton.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/data/ITEM_RECORD.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIWindowFactory.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/companions/CompanionWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

class PetEvolutionWindow : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        CompanionWindows::RegisterWindowClasses();
        ASSERT_TRUE(recipes.InsertRecipe(9001, 9002, 501, 3).first);
        ASSERT_TRUE(recipes.InsertRecipe(9001, 9002, 502, 1).first);
        ASSERT_TRUE(recipes.InsertRecipe(9001, 9003, 503, 1).first);
        savedMgr = g_petEvolutionMgr;
        g_petEvolutionMgr = &recipes;
        TestAccess<UIWindowPackets>::SetSink([this](const Bytes& packet) { sent.push_back(packet); });
        g_sessionMgr.m_inventory.clear();
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_PET_EVOLUTION);
        TestAccess<UIWindowPackets>::SetSink(nullptr);
        g_petEvolutionMgr = savedMgr;
        g_sessionMgr.m_inventory.clear();
    }
    static void Hold(int itemId, int index, int count)
    {
        ITEM_RECORD item;
        item.SetItemId(itemId);
        item.index = index;
        item.count = count;
        item.identified = true;
        item.valid = 1;
        g_sessionMgr.m_inventory.push_back(item);
    }
    UIPetEvolutionWnd* Open(int egg, int evolved)
    {
        auto* w = dynamic_cast<UIPetEvolutionWnd*>(g_windowMgr.MakeWindow(UIPetEvolutionWnd::kWindowId));
        if (w)
            w->SendMsg(nullptr, UIPetEvolutionWnd::kSetPetsMsg, egg, evolved);
        return w;
    }

    CPetEvolutionMgr recipes;
    CPetEvolutionMgr* savedMgr = nullptr;
    std::vector<Bytes> sent;
    ScopedRestore<int> accessory{g_sessionMgr.m_petAccessory, 0};
};

TEST_F(PetEvolutionWindow, OkSendsTheEvolvedEggAndEachMaterialsIndexAndCount)
{
    Hold(501, 7, 5);
    Hold(502, 9, 1);
    UIPetEvolutionWnd* w = Open(9001, 9002);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 290);
    ASSERT_EQ(w->Materials().size(), 2u);
    ASSERT_EQ(w->MaterialButtons().size(), 2u);
    EXPECT_EQ(w->MaterialButtons()[0]->m_id, 501);
    EXPECT_EQ(w->MaterialButtons()[1]->m_y, 250);
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kOk);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0xFB, 0x09, 16, 0, 0x2A, 0x23, 0, 0, 7, 0, 3, 0, 9, 0, 1, 0}));
    EXPECT_TRUE(Closed(UIPetEvolutionWnd::kWindowId));
}

TEST_F(PetEvolutionWindow, ARecipeWithoutMaterialsSendsEightBytes)
{
    UIPetEvolutionWnd* w = Open(9001, 9555);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Materials().empty());
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kOk);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0xFB, 0x09, 8, 0, 0x53, 0x25, 0, 0}));
}

TEST_F(PetEvolutionWindow, AShortMaterialOrAWornAccessorySendsNothingAndKeepsTheWindow)
{
    Hold(501, 7, 3);
    Hold(502, 9, 0);
    UIPetEvolutionWnd* w = Open(9001, 9002);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kOk);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Closed(UIPetEvolutionWnd::kWindowId));

    g_sessionMgr.m_inventory.back().count = 1;
    g_sessionMgr.m_petAccessory = 10013;
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kOk);
    EXPECT_TRUE(sent.empty());
    g_sessionMgr.m_petAccessory = 0;
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kOk);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PetEvolutionWindow, CancelClosesTheWindow)
{
    UIPetEvolutionWnd* w = Open(9001, 9003);
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIPetEvolutionWnd::kCancel);
    EXPECT_TRUE(Closed(UIPetEvolutionWnd::kWindowId));
    EXPECT_TRUE(sent.empty());
}

} // namespace
