// The item and skill slots: which drops they take, what a double click, a right press
// and the mouse resting on them do, and the pictures they draw.
#include "controls/pictures/UIBasicItemCtrl.h"
#include "controls/pictures/UIBasicSkillCtrl.h"
#include "game/handlers/SkillActionHooks.h"
#include "game/mode/SDragState.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIDragInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

constexpr int kSlotTestSource = 1;

class SlotCtrlTest : public ControlFixture
{
protected:
    SlotCtrlTest() { ResetSession(); }
    ~SlotCtrlTest() override
    {
        ResetSession();
        g_skillActionHooks.skillName = nullptr;
    }
    static void ResetSession()
    {
        g_sessionMgr.ClearInventoryAndEquipment();
        g_sessionMgr.m_playerSkills.skillList.clear();
    }
    static ITEM_RECORD Hold(int index, int itemId, int type, int locationBits)
    {
        ITEM_RECORD item;
        item.index = index;
        item.hasIndex = 1;
        item.SetItemId(itemId);
        item.typeCode = type;
        item.locationBits = locationBits;
        item.count = 1;
        item.identified = true;
        g_sessionMgr.AddInventoryItem(item, false);
        return item;
    }
    static CSkillInfo Learn(int id, int spCost, int apCost)
    {
        CSkillInfo skill;
        skill.skillId = id;
        skill.level = 10;
        skill.idName = "TSGLINT";
        skill.spCost = spCost;
        skill.apCost = apCost;
        g_sessionMgr.m_playerSkills.skillList.push_back(skill);
        return skill;
    }
    // A drag record as the game mode writes it.
    static UIDragInfo ItemDrag(int sourceKind, int inventoryIndex)
    {
        SDragState state;
        state.sourceKind = sourceKind;
        state.itemNumber = inventoryIndex;
        UIDragInfo record;
        state.ToRecord(&record);
        return record;
    }
    static UIDragInfo SkillDrag(int skillId, int level)
    {
        SDragState state;
        state.sourceKind = 8;
        state.itemNumber = skillId;
        state.shortcutFlag = 1;
        state.extra = level;
        UIDragInfo record;
        state.ToRecord(&record);
        return record;
    }
    int DragEndings() const
    {
        int n = 0;
        for (const RecordingMode::Msg& m : mode.messages)
            n += m.msg == UIBasicItemCtrl::kDragEndedMsg;
        return n;
    }
    template <class Slot> Slot* Place(int w = 32, int h = 32)
    {
        ProbeWindow* owner = Open(1, 100, 200, 200, 100);
        auto* slot = new Slot;
        slot->Create(w, h);
        slot->Move(10, 20);
        owner->AddChild(slot);
        return slot;
    }
};

TEST_F(SlotCtrlTest, AnItemSlotTakesOnlyItemsOfItsKindLocationAndSource)
{
    struct Case
    {
        const char* what;
        int acceptedKind, locationMask, type, locationBits, dragSource;
        bool skillDrag;
        bool taken;
    } cases[] = {
        {"any item from its source", -1, -1, 6, 0, kSlotTestSource, false, true},
        {"another source", -1, -1, 6, 0, 6, false, false},
        {"a skill", -1, -1, 6, 0, kSlotTestSource, true, false},
        {"usable kind, a usable type", 21, -1, 2, 0, kSlotTestSource, false, true},
        {"usable kind, a gear type", 21, -1, 4, 2, kSlotTestSource, false, false},
        {"unstackable kind, a gear type", 22, -1, 5, 2, kSlotTestSource, false, true},
        {"unstackable kind, a usable type", 22, -1, 0, 0, kSlotTestSource, false, false},
        {"etc kind, an etc type", 23, -1, 3, 0, kSlotTestSource, false, true},
        {"etc kind, a usable type", 23, -1, 0, 0, kSlotTestSource, false, false},
        {"one exact type", 10, -1, 10, 0, kSlotTestSource, false, true},
        {"one exact type, another", 10, -1, 11, 0, kSlotTestSource, false, false},
        {"location shares a bit", -1, 0x0A, 4, 0x02, kSlotTestSource, false, true},
        {"location shares none", -1, 0x0A, 4, 0x05, kSlotTestSource, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ResetSession();
        mode.messages.clear();
        auto* slot = Place<UIBasicItemCtrl>();
        slot->m_source = kSlotTestSource;
        slot->m_acceptedKind = c.acceptedKind;
        slot->m_locationMask = c.locationMask;
        Hold(7, 1201, c.type, c.locationBits);
        UIDragInfo drag = c.skillDrag ? SkillDrag(7, 1) : ItemDrag(c.dragSource, 7);
        slot->OnDrop(4, 4, &drag);
        EXPECT_EQ(slot->IsEmpty(), !c.taken);
        if (c.taken)
        {
            EXPECT_EQ(slot->m_item.index, 7);
            EXPECT_EQ(slot->m_item.GetItemId(), 1201) << "the record is the session's copy";
        }
        EXPECT_EQ(DragEndings(), 1) << "every drop ends the drag";
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

TEST_F(SlotCtrlTest, AnItemSlotRefusesAnIndexTheInventoryDoesNotHold)
{
    auto* slot = Place<UIBasicItemCtrl>();
    slot->m_source = kSlotTestSource;
    UIDragInfo drag = ItemDrag(kSlotTestSource, 33);
    slot->OnDrop(4, 4, &drag);
    EXPECT_TRUE(slot->IsEmpty());
    slot->OnDrop(4, 4, nullptr);
    EXPECT_EQ(DragEndings(), 2);
}

TEST_F(SlotCtrlTest, AFilledItemSlotNamesOpensAndEmpties)
{
    ProbeWindow* itemWindow = Open(UIBasicItemCtrl::kItemWindow, 0, 0, 50, 50);
    auto* slot = Place<UIBasicItemCtrl>();
    slot->m_source = kSlotTestSource;
    slot->m_label = "drop an item here";

    slot->OnMouseHover(3, 3);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, "drop an item here") << "an empty slot explains itself";
    EXPECT_EQ(balloons[0].y, 200 + 20 - 20);
    slot->OnRBtnDown(3, 3);
    EXPECT_TRUE(itemWindow->messages.empty()) << "an empty slot opens nothing";

    Hold(3, 1202, 0, 0);
    UIDragInfo drag = ItemDrag(kSlotTestSource, 3);
    slot->OnDrop(4, 4, &drag);
    ASSERT_FALSE(slot->IsEmpty());
    slot->OnMouseHover(3, 3);
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[1].text, CSessionMgr::GetItemDisplayName(slot->m_item));
    EXPECT_NE(balloons[1].text, "drop an item here");

    slot->OnRBtnDown(3, 3);
    ASSERT_EQ(itemWindow->messages.size(), 1u);
    EXPECT_EQ(itemWindow->messages[0].msg, UIBasicItemCtrl::kShowItemMsg);
    EXPECT_EQ(itemWindow->messages[0].a, reinterpret_cast<intptr_t>(&slot->m_item));

    slot->OnLBtnDblClk(3, 3);
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->m_item.index, 0);
}

TEST_F(SlotCtrlTest, AnItemSlotDrawsItsEmptyOrFilledBackgroundUnderThePicture)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/ExMacro/no_item.bmp", 32, 32, 0x202020));
    ASSERT_TRUE(folder.Add("유저인터페이스/basic_interface/itemwin_mid.bmp", 32, 32, 0xC0C0C0));
    ASSERT_TRUE(folder.Add("유저인터페이스/item/사과.bmp", 24, 24, 0xFF0000));
    auto* slot = Place<UIBasicItemCtrl>();
    slot->m_source = kSlotTestSource;
    slot->ClearDC(0xFFFFFF);
    slot->OnDraw();
    EXPECT_EQ(SurfacePixel(*slot, 2, 2), 0x202020u);
    EXPECT_EQ(SurfacePixel(*slot, 30, 30), 0x202020u);

    Hold(3, 1203, 0, 0);
    UIDragInfo drag = ItemDrag(kSlotTestSource, 3);
    slot->OnDrop(4, 4, &drag);
    slot->ClearDC(0xFFFFFF);
    slot->OnDraw();
    EXPECT_EQ(SurfacePixel(*slot, 2, 2), 0xFF0000u) << "the item's picture over the frame";
    EXPECT_EQ(SurfacePixel(*slot, 30, 30), 0xC0C0C0u) << "the frame around the picture";
}

TEST_F(SlotCtrlTest, ASkillSlotKeepsAKnownSkillWithItsDraggedLevel)
{
    Learn(41, 15, 0);
    auto* slot = Place<UIBasicSkillCtrl>();
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->m_skillLevel, 0);

    UIDragInfo unknown = SkillDrag(42, 3);
    slot->OnDrop(4, 4, &unknown);
    EXPECT_TRUE(slot->IsEmpty()) << "a skill the player does not know is refused";
    UIDragInfo item = ItemDrag(kSlotTestSource, 41);
    slot->OnDrop(4, 4, &item);
    EXPECT_TRUE(slot->IsEmpty()) << "an item is no skill";

    UIDragInfo known = SkillDrag(41, 3);
    slot->OnDrop(4, 4, &known);
    EXPECT_EQ(slot->m_skillId, 41);
    EXPECT_EQ(slot->m_skillLevel, 3);
    EXPECT_EQ(DragEndings(), 3);

    slot->OnLBtnDblClk(3, 3);
    EXPECT_EQ(slot->m_skillId, -1);
    EXPECT_EQ(slot->m_skillLevel, 0);
    EXPECT_EQ(slot->PicturePath(), platform::AcpLiteral("유저인터페이스\\basic_interface\\no_skill.bmp"));
}

TEST_F(SlotCtrlTest, ASkillSlotDrawsThePictureAndTheLevelOrTheEmptyPicture)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/basic_interface/no_skill.bmp", 24, 24, 0x303030));
    ASSERT_TRUE(folder.Add("유저인터페이스/item/TSGLINT.bmp", 24, 24, 0x00A000));
    Learn(41, 15, 0);
    auto* slot = Place<UIBasicSkillCtrl>(24, 24);
    slot->ClearDC(0xFFFFFF);
    text.draws.clear();
    slot->OnDraw();
    EXPECT_EQ(SurfacePixel(*slot, 2, 2), 0x303030u);
    EXPECT_TRUE(text.draws.empty()) << "no level on an empty slot";

    UIDragInfo drag = SkillDrag(41, 7);
    slot->OnDrop(4, 4, &drag);
    slot->ClearDC(0xFFFFFF);
    text.draws.clear();
    slot->OnDraw();
    EXPECT_EQ(SurfacePixel(*slot, 2, 2), 0x00A000u);
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws.back().text, "7");
}

TEST_F(SlotCtrlTest, ASkillSlotExplainsTheUseOnHover)
{
    g_skillActionHooks.skillName = [](int id) { return id == 2039 ? std::string() : std::string("Glint"); };
    struct Case
    {
        int id, spCost, apCost;
        const char* text;
    } cases[] = {
        {41, 15, 0, "Glint Use Lv 4 (Sp : 15)"},
        {41, 15, 6, "Glint Use Lv 4 (Sp : 15, Ap : 6)"},
        {2039, 30, 0, "TSGLINT Use Lv 4 (Sp : 30%)"},
        {2039, 30, 2, "TSGLINT Use Lv 4 (Sp : 30%, Ap : 2)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ResetSession();
        balloons.clear();
        Learn(c.id, c.spCost, c.apCost);
        auto* slot = Place<UIBasicSkillCtrl>();
        slot->OnMouseHover(3, 3);
        EXPECT_TRUE(balloons.empty()) << "an empty slot says nothing";
        UIDragInfo drag = SkillDrag(c.id, 4);
        slot->OnDrop(4, 4, &drag);
        slot->OnMouseHover(3, 3);
        ASSERT_EQ(balloons.size(), 1u);
        EXPECT_EQ(balloons[0].text, c.text);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

} // namespace
