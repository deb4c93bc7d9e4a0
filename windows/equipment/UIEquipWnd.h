#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UICheckBox;
class UIListBoxTitle;
class UIRadioBtn;
class UIScrollBar;
class UITabControl;
class UISwapEquipmentWnd;
struct UIRectInfo;

// The equipment window: window 10 shows what the player wears and changes it, window 139
// (the other view) shows another character's equipment as the server sent it. Ten slots
// in two columns around the character's figure, the ammunition box in the middle, a tab
// strip (equipment, special equipment, and in the own view the titles and the damage
// display), the show-equipment check box, the mount and cart buttons and the unequip-all
// button. Every change of equipment is a request to the game mode; the window redraws when
// the session changes. The damage-display tab lists the damage-number skins a data script
// names, four to a row, and where the numbers rise; applying keeps the choice in the
// session's options.
class UIEquipWnd : public UIFrameWnd
{
public:
    static constexpr int kTitleMsg = 104;
    static constexpr int kOtherTitleMsg = 1361;
    static constexpr int kContentTop = 20;
    static constexpr int kRolledHeight = 17;
    static constexpr int kOwnExtra = 20;
    static constexpr int kShowEquipId = 208;
    static constexpr int kMountId = 243;
    static constexpr int kCartId = 244;
    static constexpr int kTitleListId = 475;
    static constexpr int kSetButtonId = 503;
    static constexpr int kUnequipAllId = 570;
    static constexpr int kApplyId = 266;
    static constexpr int kRadioId = 210;
    static constexpr int kTitleTab = 2;
    static constexpr int kDamageTab = 3;
    static constexpr int kSkinsShown = 4;
    static constexpr int kMsgControl = 6;
    static constexpr int kMsgScroll = 8;
    static constexpr int kMsgTab = 22;
    static constexpr int kMsgLayout = 34;
    static constexpr int kMsgMountChoice = 48;
    static constexpr int kMsgRefresh = 60;
    static constexpr int kMsgButtonState = 106;
    static constexpr uint16_t kTitlePacket = 0x0A2E;
    static constexpr uint16_t kUnequipAllPacket = 0x0BAD;
    // Game-mode messages.
    static constexpr int kModeEquip = 19;
    static constexpr int kModeUnequip = 20;
    static constexpr int kModeCancelDrag = 18;
    static constexpr int kModeRemoveMount = 80;
    static constexpr int kModeEquipNoCheck = 87;
    static constexpr int kModeEquipFromSet = 305;
    static constexpr int kModeShowEquip = 253;
    // Drag source kinds.
    static constexpr int kDragInventory = 1;
    static constexpr int kDragEquipment = 2;
    static constexpr int kDragSetEquipment = 17;
    static constexpr int kDragSetCostume = 18;
    static constexpr int kDragCostume = 24;

    explicit UIEquipWnd(bool otherView = false);
    ~UIEquipWnd() override;

    bool WantsCharacterRefresh() override { return true; }
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override {}
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The record of a slot (0..9, 15 the ammunition) on the current tab; empty for -1, for
    // an empty slot and on the titles tab.
    ITEM_RECORD GetItemBySlot(int slot) const;
    // The slot whose icon lies under a window point; -1 for none. The ammunition box goes
    // before the columns.
    int SlotAt(int x, int y) const;
    // The same with the wider columns that cover the names.
    int SlotAtLabel(int x, int y) const;
    ITEM_RECORD GetItemAt(int x, int y) const { return GetItemBySlot(SlotAt(x, y)); }
    ITEM_RECORD GetItemAtLabel(int x, int y) const { return GetItemBySlot(SlotAtLabel(x, y)); }
    // Nothing to dismount: no cart, no falcon, riding, dragon or magic gear.
    static bool HasNothingToRemove();
    // Fills the look of the previewed character from the session and the worn headgear.
    void UpdateLook();
    // The titles tab's list: "no title" first, then the owned titles in the session's order.
    void RefreshTitleList();
    // Sends game-mode message 80 with the kind of what to take off (6 the cart).
    static void RemoveMountOrCart(int choice);
    // The mount text of the player's option bits; empty for none.
    static std::string MountText(bool forTooltip);

    bool IsOtherView() const { return m_otherView; }
    int CurrentTab() const { return m_currentTab; }
    int FullHeight() const { return m_fullHeight; }
    const std::array<int, 3>& HighlightSlots() const { return m_highlight; }
    UITabControl* TabControl() const { return m_tabControl; }
    UIListBoxTitle* TitleList() const { return m_titleList; }
    UIBitmapButton* UnequipAllButton() const { return m_unequipAllButton; }
    UICheckBox* ShowEquipCheck() const { return m_showEquipCheck; }
    UIBitmapButton* MountButton() const { return m_mountButton; }
    UIBitmapButton* CartButton() const { return m_cartButton; }
    // The damage-display tab: the skins the data script named, the first shown, the
    // chosen and the applied skin, and the chosen place of the numbers (0..3).
    const std::vector<std::string>& SkinNames() const { return m_skinNames; }
    int SkinScroll() const { return m_skinScroll; }
    int SelectedSkin() const { return m_selectedSkin; }
    int SelectedPosition() const { return m_selectedPosition; }
    static int AppliedSkin();
    UIScrollBar* SkinScrollBar() const { return m_skinScrollBar; }
    UIRadioBtn* PositionButton(int i) const { return m_positionButtons[static_cast<size_t>(i)]; }
    UIBitmapButton* ApplyButton() const { return m_applyButton; }

    // The look the last draw handed to the figure.
    struct Look
    {
        int job = 0, sex = 0, hairStyle = 0, headLow = 0, headTop = 0, headMid = 0;
        int hairColour = 0, clothColour = 0, robe = 0, bodyStyle = 0;
    };
    const Look& GetLook() const { return m_look; }

    // The swap panel below the slots: made on the first press of the swap button, then
    // shown and put away in turn; the window grows and shrinks with it. Shown by the
    // button itself, it is marked open for the windows made later.
    void ToggleSwapPanel(bool fromButton);
    UISwapEquipmentWnd* SwapPanel() const { return m_swapPanel; }
    UIBitmapButton* SetButton() const { return m_setButton; }

private:
    void DrawSlotItems();
    void DrawTitleTab();
    void RollUp();
    void PlaceMountAndCart();
    void PressMount();
    void ToggleCartWindow();
    void ApplyLayout(intptr_t record);
    void ChangeTab(int tab);
    void UpdateUnequipAll();
    void DrawTitleText();
    void CreateDamageTab(int cx);
    void DrawDamageSkinTab();
    int ScrollSkins(int step);
    void ChoosePosition(UIWindow* button);
    void ApplySkin();

    bool m_otherView = false;
    std::array<int, 3> m_highlight{-1, -1, -1};
    int m_fullHeight = 0;
    UIRectInfo* m_windowInfo = nullptr;
    UIBitmapButton* m_mountButton = nullptr;
    UIBitmapButton* m_cartButton = nullptr;
    uint32_t m_creationTime = 0;
    int m_extraHeight = 0;
    UICheckBox* m_showEquipCheck = nullptr;
    UITabControl* m_tabControl = nullptr;
    int m_currentTab = 0;
    Look m_look;
    UIListBoxTitle* m_titleList = nullptr;
    UIBitmapButton* m_setButton = nullptr;
    UISwapEquipmentWnd* m_swapPanel = nullptr;
    UIBitmapButton* m_unequipAllButton = nullptr;
    int m_skinScroll = 0;
    int m_selectedSkin = 0;
    int m_selectedPosition = 0;
    std::vector<std::string> m_skinNames;
    std::vector<std::string> m_skinIcons;
    UIScrollBar* m_skinScrollBar = nullptr;
    UIBitmapButton* m_applyButton = nullptr;
    UIBitmapButton* m_damageCloseButton = nullptr;
    std::array<UIRadioBtn*, 4> m_positionButtons{};
};
