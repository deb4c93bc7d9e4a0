#include "windows/equipment/UIPreviewEquipWnd.h"

#include "actor/CPc.h"
#include "controls/buttons/UIBasicButton.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/crafting/ItemImproveWindows.h"
#include "windows/equipment/EquipWindows.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "world/CCharacterRender.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Place = CCharacterRender::HeadgearPlace;
// The composer's layers the equipment slots 0, 8 and 9 fill.
constexpr Place kSlot0 = CCharacterRender::LOWER, kSlot8 = CCharacterRender::UPPER,
                kSlot9 = CCharacterRender::MIDDLE;

// What the composer holds: the three layers' views (slots 0, 8, 9) and their masks.
struct Cover
{
    std::array<int, 3> views;
    std::array<int, 3> masks;
    bool operator==(const Cover& o) const { return views == o.views && masks == o.masks; }
};

std::ostream& operator<<(std::ostream& os, const Cover& c)
{
    return os << "views " << c.views[0] << "/" << c.views[1] << "/" << c.views[2] << " masks " << c.masks[0] << "/"
              << c.masks[1] << "/" << c.masks[2];
}

Cover CoverOf(const CCharacterRender& c)
{
    return {{c.GetHeadgear(kSlot0), c.GetHeadgear(kSlot8), c.GetHeadgear(kSlot9)},
            {c.headgearMask[kSlot0], c.headgearMask[kSlot8], c.headgearMask[kSlot9]}};
}

ITEM_RECORD Shown(int view, int location)
{
    ITEM_RECORD item;
    item.index = 40;
    item.SetItemId(2201);
    item.identified = true;
    item.count = 1;
    item.viewId = view;
    item.locationBits = location;
    return item;
}

// The item windows with the preview registered; with a world whose player wears the look
// the cases give when they ask for one.
class PreviewWindow : public ItemWindowFixture
{
protected:
    PreviewWindow()
    {
        ItemImproveWindows::RegisterWindowClasses();
        EquipWindows::RegisterWindowClasses();
    }
    ~PreviewWindow() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(ItemImproveWindows::RegisterWindowClasses);
        UnregisterWindowClasses(EquipWindows::RegisterWindowClasses);
        g_sessionMgr.ClearCostumeEquipment();
    }
    // The player: job 4, a hair style, the headgear of slots 0, 8 and 9 and a garment.
    CPc* MakePlayer(int slot0View, int slot8View, int slot9View, int robe = 0)
    {
        mode.CreateWorld();
        ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                                 [] { return new CPc; }};
        auto* pc = dynamic_cast<CPc*>(mode.GetWorld()->CreatePlayer());
        pc->SetJob(4);
        pc->SetHairStyle(3);
        pc->SetHeadgearLayer2(slot0View);
        pc->SetHeadgearLayer3(slot8View);
        pc->SetHeadgearLayer4(slot9View);
        pc->SetRobe(robe);
        return pc;
    }
    UIPreviewEquipWnd* Open()
    {
        return dynamic_cast<UIPreviewEquipWnd*>(g_windowMgr.MakeWindow(WID_PREVIEW_EQUIP));
    }
    static void Wear(int index, int view, int location, bool costume = false)
    {
        ITEM_RECORD item = HeldItemRecord(index, 2201, 4, 1);
        item.viewId = view;
        item.locationBits = item.wearState = location;
        if (costume)
            g_sessionMgr.EquipCostumeItem(item);
        else
            g_sessionMgr.EquipItem(item);
    }
    static std::vector<int> ChildIds(const UIWindow& w)
    {
        std::vector<int> ids;
        for (const UIWindow* c : w.m_children)
            ids.push_back(c->m_id);
        return ids;
    }
};

} // namespace

TEST_F(PreviewWindow, WithoutAWorldTheWindowHasOnlyItsFrameAndTitle)
{
    UIPreviewEquipWnd* preview = Open();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->m_isRenderTarget);
    EXPECT_EQ((std::vector<int>{preview->m_x, preview->m_y, preview->m_width, preview->m_height}),
              (std::vector<int>{260, 170, 280, 260}));
    EXPECT_EQ(ChildIds(*preview), (std::vector<int>{WID_NONE, 196, WID_NONE, WID_NONE}));
    EXPECT_EQ(preview->GetComposer(), nullptr);
    // A previewed item and the buttons' messages find nothing to change.
    const ITEM_RECORD hat = Shown(21, 256);
    preview->SendMsg(nullptr, UIPreviewEquipWnd::kPreviewMsg, reinterpret_cast<intptr_t>(&hat));
    preview->SendMsg(nullptr, 6, UIPreviewEquipWnd::kRotateLeftId);
    preview->SendMsg(nullptr, 6, UIPreviewEquipWnd::kRestoreId);
    EXPECT_EQ(preview->GetComposer(), nullptr);
    preview->SendMsg(nullptr, 6, 196);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_PREVIEW_EQUIP), nullptr);
}

TEST_F(PreviewWindow, TheItemDescriptionsButtonPreviewsItsItemOnThePlayersLook)
{
    MakePlayer(0, 0, 0);
    auto* description = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.MakeWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(description, nullptr);
    ITEM_RECORD hat = Shown(21, 256);
    description->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(&hat));
    description->SendMsg(nullptr, 6, UIItemCollectionWnd::kPreviewId);
    auto* preview = dynamic_cast<UIPreviewEquipWnd*>(g_windowMgr.GetWindow(WID_PREVIEW_EQUIP));
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetComposer(), nullptr);
    EXPECT_EQ(CoverOf(*preview->GetComposer()), (Cover{{0, 21, 0}, {0, 256, 0}}));
}

TEST_F(PreviewWindow, ItCopiesThePlayersLookAndPlacesItsButtons)
{
    MakePlayer(11, 12, 13, 7);
    UIPreviewEquipWnd* preview = Open();
    ASSERT_NE(preview, nullptr);
    const CCharacterRender* c = preview->GetComposer();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->job, 4);
    EXPECT_EQ(c->look.hairStyle, 3);
    EXPECT_EQ(c->robe, 7);
    EXPECT_FALSE(c->shadow);
    EXPECT_EQ(c->offsetX, -5.0f);
    EXPECT_EQ(c->offsetY, 136.0f);
    EXPECT_EQ(c->width, 280);
    EXPECT_EQ(c->height, 260);
    EXPECT_EQ(CoverOf(*c), (Cover{{11, 12, 13}, {0, 0, 0}})) << "no worn piece shows these views";

    std::vector<std::vector<int>> places;
    for (const UIWindow* w : preview->m_children)
        if (w->m_id == 379 || w->m_id == 380 || w->m_id == 358)
            places.push_back({w->m_id, w->m_x, w->m_y});
    const UIWindow* right = nullptr;
    for (const UIWindow* w : preview->m_children)
        if (w->m_id == 380)
            right = w;
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(places, (std::vector<std::vector<int>>{
                          {379, 13, 151}, {380, 280 - right->m_width - 13, 151}, {358, 100, 230}}));
}

TEST_F(PreviewWindow, TheTurnButtonsWrapAroundTheEightDirections)
{
    MakePlayer(0, 0, 0);
    UIPreviewEquipWnd* preview = Open();
    ASSERT_NE(preview->GetComposer(), nullptr);
    int& direction = preview->GetComposer()->direction;
    const struct
    {
        int from, button, to;
    } cases[] = {{0, UIPreviewEquipWnd::kRotateRightId, 7},
                 {7, UIPreviewEquipWnd::kRotateLeftId, 0},
                 {3, UIPreviewEquipWnd::kRotateLeftId, 4},
                 {3, UIPreviewEquipWnd::kRotateRightId, 2}};
    for (const auto& t : cases)
    {
        direction = t.from;
        preview->SendMsg(nullptr, 6, t.button);
        EXPECT_EQ(direction, t.to) << "from " << t.from << " with " << t.button;
    }
}

TEST_F(PreviewWindow, PreviewedHeadgearReplacesWhatItsPlacesHold)
{
    // Each case starts from the look of the three layers with their masks, previews one
    // item and ends with the layers the table of locations gives.
    const struct
    {
        const char* what;
        Cover before;
        int location;
        Cover after;
    } cases[] = {
        {"a single place over a full face clears the others", {{50, 0, 0}, {769, 769, 769}}, 1,
         {{9, 0, 0}, {1, 0, 0}}},
        {"a costume single place the same", {{50, 0, 0}, {769, 769, 769}}, 4096, {{9, 0, 0}, {1, 0, 0}}},
        {"slot 9 beside slot 8 keeps both", {{0, 60, 0}, {0, 256, 0}}, 512, {{0, 60, 9}, {0, 256, 512}}},
        {"slot 8 removes a two-place piece over slot 0", {{61, 0, 62}, {257, 0, 512}}, 256,
         {{0, 9, 62}, {0, 256, 512}}},
        {"slot 9 removes the piece covering it", {{0, 63, 0}, {0, 768, 768}}, 2048, {{0, 0, 9}, {0, 0, 512}}},
        {"slots 8 and 0 keep a lone slot 9", {{70, 71, 72}, {1, 256, 512}}, 257, {{0, 9, 72}, {257, 257, 512}}},
        {"slots 8 and 0 drop a covering slot 9", {{0, 0, 73}, {0, 768, 768}}, 5120, {{0, 9, 0}, {257, 257, 0}}},
        {"slots 9 and 0 keep a lone slot 8", {{70, 71, 72}, {1, 256, 512}}, 513, {{0, 71, 9}, {513, 256, 513}}},
        {"slots 9 and 0 drop a covering slot 8", {{0, 74, 0}, {257, 257, 0}}, 6144, {{0, 0, 9}, {513, 0, 513}}},
        {"slots 8 and 9 keep a lone slot 0", {{70, 71, 72}, {1, 256, 512}}, 768, {{70, 9, 0}, {1, 768, 768}}},
        {"slots 8 and 9 drop a covering slot 0", {{75, 0, 0}, {513, 0, 513}}, 3072, {{0, 9, 0}, {0, 768, 768}}},
        {"a full face takes all three", {{70, 71, 72}, {1, 256, 512}}, 769, {{9, 0, 0}, {769, 769, 769}}},
        {"a costume full face the same", {{70, 71, 72}, {1, 256, 512}}, 7168, {{9, 0, 0}, {769, 769, 769}}},
        {"a garment leaves the headgear", {{70, 71, 72}, {1, 256, 512}}, 4, {{70, 71, 72}, {1, 256, 512}}},
        {"a weapon is not shown", {{70, 71, 72}, {1, 256, 512}}, 2, {{70, 71, 72}, {1, 256, 512}}},
    };
    MakePlayer(0, 0, 0);
    UIPreviewEquipWnd* preview = Open();
    CCharacterRender* c = preview->GetComposer();
    ASSERT_NE(c, nullptr);
    for (const auto& t : cases)
    {
        const Place places[] = {kSlot0, kSlot8, kSlot9};
        for (size_t i = 0; i < 3; ++i)
        {
            c->SetHeadgear(places[i], t.before.views[i]);
            c->headgearMask[places[i]] = t.before.masks[i];
        }
        const ITEM_RECORD item = Shown(9, t.location);
        preview->SendMsg(nullptr, UIPreviewEquipWnd::kPreviewMsg, reinterpret_cast<intptr_t>(&item));
        EXPECT_EQ(CoverOf(*c), t.after) << t.what;
    }
    const ITEM_RECORD robe = Shown(33, 8192);
    preview->SendMsg(nullptr, UIPreviewEquipWnd::kPreviewMsg, reinterpret_cast<intptr_t>(&robe));
    EXPECT_EQ(c->robe, 33);
}

TEST_F(PreviewWindow, WornPiecesGiveTheCoversAndRestoreBringsTheRealLookBack)
{
    // A full-face piece worn in slot 0 (its view in the look) covers all three places, so
    // a previewed slot 8 hat takes it off and frees the slot 9 place too.
    Wear(5, 80, 769);
    MakePlayer(80, 0, 0);
    UIPreviewEquipWnd* preview = Open();
    CCharacterRender* c = preview->GetComposer();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(CoverOf(*c), (Cover{{80, 0, 0}, {769, 769, 769}}));
    const ITEM_RECORD hat = Shown(21, 256);
    preview->SendMsg(nullptr, UIPreviewEquipWnd::kPreviewMsg, reinterpret_cast<intptr_t>(&hat));
    EXPECT_EQ(CoverOf(*c), (Cover{{0, 21, 0}, {0, 256, 0}}));
    c->direction = 5;
    preview->SendMsg(nullptr, 6, UIPreviewEquipWnd::kRestoreId);
    EXPECT_EQ(CoverOf(*c), (Cover{{80, 0, 0}, {769, 769, 769}}));
    EXPECT_EQ(c->direction, 5) << "restoring keeps the direction";
}

TEST_F(PreviewWindow, WornCostumesCoverAsTheirEquipmentPlaces)
{
    const struct
    {
        const char* what;
        int slot0, slot8, slot9;
        std::vector<std::pair<int, int>> costumes; // view, location
        Cover expected;
    } cases[] = {
        {"a slot 8 costume", 0, 81, 0, {{81, 1024}}, {{0, 81, 0}, {0, 256, 0}}},
        {"a slot 8 and 0 costume", 0, 82, 0, {{82, 5120}}, {{0, 82, 0}, {257, 257, 0}}},
        {"a slot 8 and 9 costume", 0, 83, 0, {{83, 3072}}, {{0, 83, 0}, {0, 768, 768}}},
        {"a slot 9 and 0 costume", 0, 0, 84, {{84, 6144}}, {{0, 0, 84}, {513, 0, 513}}},
        {"a full-face costume", 85, 0, 0, {{85, 7168}}, {{85, 0, 0}, {769, 769, 769}}},
        {"a costume showing another view covers nothing", 0, 86, 0, {{99, 1024}}, {{0, 86, 0}, {0, 0, 0}}},
    };
    for (const auto& t : cases)
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.ClearCostumeEquipment();
        int index = 5;
        for (const auto& [view, location] : t.costumes)
            Wear(index++, view, location, true);
        MakePlayer(t.slot0, t.slot8, t.slot9);
        UIPreviewEquipWnd* preview = Open();
        ASSERT_NE(preview->GetComposer(), nullptr);
        EXPECT_EQ(CoverOf(*preview->GetComposer()), t.expected) << t.what;
        g_windowMgr.DeleteWindow(WID_PREVIEW_EQUIP);
    }
}

TEST_F(PreviewWindow, ThePlacementRecordKeepsThePositionBetweenOpenings)
{
    UIPreviewEquipWnd* preview = Open();
    preview->Move(40, 50);
    preview->SaveInfo();
    g_windowMgr.DeleteWindow(WID_PREVIEW_EQUIP);
    preview = Open();
    EXPECT_EQ((std::vector<int>{preview->m_x, preview->m_y}), (std::vector<int>{40, 50}));
}
