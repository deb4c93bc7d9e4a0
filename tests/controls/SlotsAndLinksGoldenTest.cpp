// An item slot and a skill slot filled by drops, and a chat history whose line carries an
// item link drawn as its button, as the running client draws them on a virtual X display,
// compared with a golden picture. Skipped where no virtual X server can be started.
#include "controls/pictures/UIBasicItemCtrl.h"
#include "controls/pictures/UIBasicSkillCtrl.h"
#include "controls/text/ItemLinkCode.h"
#include "controls/text/UIChatHisBox.h"
#include "foundation/data/ITEM_RECORD.h"
#include "game/mode/SDragState.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIDragInfo.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr const char* kSlotsLinksReady = "slots_links_golden_ready";
constexpr int kGoldenSlotSource = 1;

class SlotsPanel : public UIWindow
{
public:
    void OnDraw() override
    {
        ClearDC(0x503C28);
        FillRect(0, 0, m_width, 18, 0x8C6446);
        TextOutA(6, 3, "Slots and links", 0, 0, 12, 0xFFFFFF, true, false);
    }
};

// The panel with the two slots, filled as a drop fills them, and the chat history with a
// line that links the slot's item.
class SlotsGoldenMode : public GoldenScreenMode
{
public:
    SlotsGoldenMode() : GoldenScreenMode(kSlotsLinksReady) {}

protected:
    void Place() override
    {
        ITEM_RECORD item;
        item.index = 4;
        item.hasIndex = 1;
        item.SetItemId(1207);
        item.typeCode = 5;
        item.locationBits = 2;
        item.count = 1;
        item.identified = true;
        g_sessionMgr.AddInventoryItem(item, false);
        CSkillInfo skill;
        skill.skillId = 41;
        skill.level = 10;
        skill.idName = "TS_GLINT";
        skill.spCost = 15;
        g_sessionMgr.m_playerSkills.skillList.push_back(skill);

        auto* panel = new SlotsPanel;
        panel->Create(420, 220);
        panel->Move(190, 190);
        g_windowMgr.AddWindow(panel);

        auto* itemSlot = new UIBasicItemCtrl;
        itemSlot->Create(32, 32);
        itemSlot->Move(20, 30);
        itemSlot->m_source = kGoldenSlotSource;
        itemSlot->m_acceptedKind = UIBasicItemCtrl::kUnstackableKind;
        panel->AddChild(itemSlot);
        auto* emptySlot = new UIBasicItemCtrl;
        emptySlot->Create(32, 32);
        emptySlot->Move(60, 30);
        panel->AddChild(emptySlot);
        auto* skillSlot = new UIBasicSkillCtrl;
        skillSlot->Create(24, 24);
        skillSlot->Move(110, 34);
        panel->AddChild(skillSlot);
        auto* emptySkill = new UIBasicSkillCtrl;
        emptySkill->Create(24, 24);
        emptySkill->Move(144, 34);
        panel->AddChild(emptySkill);

        UIDragInfo drag;
        SDragState itemDrag;
        itemDrag.sourceKind = kGoldenSlotSource;
        itemDrag.itemNumber = item.index;
        itemDrag.ToRecord(&drag);
        itemSlot->OnDrop(2, 2, &drag);
        SDragState skillDrag;
        skillDrag.sourceKind = 8;
        skillDrag.itemNumber = skill.skillId;
        skillDrag.shortcutFlag = 1;
        skillDrag.extra = 7;
        skillDrag.ToRecord(&drag);
        skillSlot->OnDrop(2, 2, &drag);

        auto* chat = new UIChatHisBox;
        chat->Create(20, 80, 380, 120, 1);
        panel->AddChild(chat);
        chat->AddLine("Welcome to the slots.", 0x00FFFF, nullptr);
        const std::string link = "Brannoc : look at <ITEML>" + ItemLinkCode::FromItem(item) + "</ITEML> here";
        chat->AddLine(link.c_str(), 0xFFFFFF, nullptr);
    }
};

DPakFixture SlotArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    const struct
    {
        std::string name;
        int width, height;
        uint32_t fill;
    } parts[] = {
        {"ExMacro\\no_item", 32, 32, 0xFF303840u},
        {"basic_interface\\itemwin_mid", 32, 32, 0xFFB4C3D2u},
        {platform::AcpLiteral("item\\사과"), 24, 24, 0xFFD04040u},
        {"item\\TS_GLINT", 24, 24, 0xFF40A060u},
        {"basic_interface\\no_skill", 24, 24, 0xFF505050u},
    };
    for (const auto& part : parts)
        pak.Add(ui + part.name + ".bmp", fixtures::FramedBmp(part.width, part.height, part.fill), 0);
    ClientOnDisplay::AddClientInfo(pak);
    return pak;
}

std::string SlotsLinksGolden()
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / "slots_and_links.png").string();
}

} // namespace

TEST(SlotsAndLinksGolden, FilledSlotsAndAChatItemLinkMatchTheGoldenPicture)
{
    DPakFixture pak = SlotArt();
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new SlotsGoldenMode; }, kSlotsLinksReady, SlotsLinksGolden(), "slots_and_links_failure.png");
}
