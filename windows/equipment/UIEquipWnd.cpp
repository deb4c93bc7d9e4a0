#include "windows/equipment/UIEquipWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UIListBoxTitle.h"
#include "controls/lists/UITabControl.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "game/mode/WindowSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/CSnapMgr.h"
#include "ui/UIDragInfo.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/equipment/UISwapEquipmentWnd.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"
#include "world/FuncDrawWNDChar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace UIEquipWndParts
{
constexpr int kCreatedHeight = 167;
// The height below the own extra while the swap panel shows.
constexpr int kSwapOpenHeight = 325;
constexpr int kDefaultX = 185, kDefaultY = 300;
// The slots' icon and name places below the content top, by slot (-1: no slot).
struct SlotPlace
{
    int iconX, iconY, nameX, nameY;
};
constexpr SlotPlace kSlotPlaces[10] = {
    {6, 44, 33, 51},    {6, 70, 33, 77},    {6, 96, 33, 103},   {6, 122, 33, 129},  {251, 44, 172, 51},
    {251, 70, 172, 77}, {251, 96, 172, 103}, {251, 122, 172, 129}, {6, 18, 33, 25}, {251, 18, 172, 25},
};
constexpr uint32_t kOptionFalcon = 0x10, kOptionRiding = 0x20, kOptionMagicGear = 0x400000;
constexpr uint32_t kOptionDragons = 0x80000 | 0x800000 | 0x1000000 | 0x2000000 | 0x4000000;
constexpr uint32_t kRed = 0x0000FF;

std::string BasicPath(const char* rest)
{
    return UIPath((std::string("basic_interface\\") + rest).c_str());
}

bool KeyDown(uint32_t key)
{
    return platform::KeyboardState::IsDown(key);
}

int ModeMsg(int msg, intptr_t a = 0, intptr_t b = 0)
{
    CMode* mode = g_modeMgr.GetCurMode();
    return mode ? mode->SendMsg(msg, a, b) : 0;
}

CGameMode* GameMode()
{
    return dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode());
}

// The lowest slot of a location: the item's primary slot.
int PrimarySlot(int location)
{
    const CSessionMgr::EquipSlots s = CSessionMgr::GetEquipSlots(location);
    return s.s2;
}

// The worn place of a record: where it is worn, else where it may be worn.
int WornLocation(const ITEM_RECORD& item)
{
    return item.wearState != 0 ? item.wearState : item.locationBits;
}

UIBitmapButton* StateButton(UIWindow* parent, int id, int x, int y, const std::string& normal,
                            const std::string& over, const std::string& pressed)
{
    auto* b = new UIBitmapButton;
    UIDialogParts::PlaceButton(parent, b, id, x, y, {normal, over, pressed}, 20, 14);
    return b;
}

} // namespace UIEquipWndParts

using namespace UIEquipWndParts;

UIEquipWnd::UIEquipWnd(bool otherView) : m_otherView(otherView), m_creationTime(platform::Clock::Milliseconds())
{
    m_selectedSkin = AppliedSkin();
    if (const CSessionOptions* options = g_sessionMgr.Options())
        m_selectedPosition = options->damageDir;
}

int UIEquipWnd::AppliedSkin()
{
    const CSessionOptions* options = g_sessionMgr.Options();
    return options ? options->damageSkin : 0;
}

UIEquipWnd::~UIEquipWnd() = default;

bool UIEquipWnd::HasNothingToRemove()
{
    if (g_sessionMgr.m_equipWindowValue > 0)
        return false;
    const uint32_t option = g_sessionMgr.m_playerOption;
    return (option & (kOptionFalcon | kOptionRiding | kOptionDragons | kOptionMagicGear)) == 0;
}

std::string UIEquipWnd::MountText(bool forTooltip)
{
    const uint32_t option = g_sessionMgr.m_playerOption;
    const int job = g_sessionMgr.GetMountedJob();
    if (forTooltip && (option & kOptionFalcon))
        return MsgStr(441);
    if (option & kOptionRiding)
    {
        const bool griffon = job == 4082 || job == 4083 || job == 4110 || (forTooltip && job == 4281);
        return MsgStr(griffon ? 2096 : 442);
    }
    if (option & kOptionMagicGear)
        return MsgStr(1464);
    if (option & kOptionDragons)
        return MsgStr(1463);
    return std::string();
}

void UIEquipWnd::RemoveMountOrCart(int choice)
{
    const uint32_t option = g_sessionMgr.m_playerOption;
    int kind = 0;
    if (choice == 0 && g_sessionMgr.m_equipWindowValue > 0)
        kind = 6;
    else if (option & kOptionFalcon)
        kind = 5;
    else if (option & kOptionRiding)
        kind = 4;
    else if (option & kOptionMagicGear)
        kind = 3;
    else if (option & kOptionDragons)
        kind = 1;
    ModeMsg(kModeRemoveMount, kind);
}

void UIEquipWnd::OnCreate(int /*cx*/, int cy)
{
    m_extraHeight = m_otherView ? 0 : kOwnExtra;
    if (cy != m_height + m_extraHeight)
        Resize(m_width, m_height + m_extraHeight);

    if (!m_otherView)
    {
        m_showEquipCheck = new UICheckBox;
        m_showEquipCheck->Create(80, 12);
        m_showEquipCheck->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                             MsgStr(1362));
        m_showEquipCheck->m_id = kShowEquipId;
        m_showEquipCheck->Move(10, m_height - 15);
        m_showEquipCheck->SetCheckNoNotify(g_windowSession.configSettings[0] ? 1 : 0);
        AddChild(m_showEquipCheck);
    }
    AddSystemButton();
    AddCloseButton("Alt+Q", 0);
    AddMiniButton("Ctrl+Q", 0);

    if (!m_otherView)
    {
        const std::string off = BasicPath("btn_off.bmp");
        m_mountButton = StateButton(this, kMountId, 0, 0, off, off, off);
        std::string tip = MountText(true);
        if (g_sessionMgr.m_equipWindowValue > 0)
            tip = MsgStr(tip.empty() ? 223 : 3636);
        m_mountButton->SetToolTip(tip.c_str());
        m_cartButton = StateButton(this, kCartId, 0, 0, BasicPath("btn_items_off.bmp"),
                                   BasicPath("btn_items_on.bmp"), BasicPath("btn_items_on.bmp"));
        m_cartButton->SetToolTip(g_sessionMgr.m_equipWindowValue > 0 ? MsgStr(237) : "");
        m_mountButton->Move(m_width / 2 - 18, m_height - m_extraHeight - 40 + (HasNothingToRemove() ? 230 : 0));
        m_cartButton->Move(m_width / 2 - 14,
                           m_height - m_extraHeight - 60 + (g_sessionMgr.m_equipWindowValue > 0 ? 0 : 230));
    }
    m_fullHeight = m_height;
    m_highlight = {-1, -1, -1};

    m_tabControl = new UITabControl;
    m_tabControl->Create(1, 17);
    AddChild(m_tabControl);
    m_tabControl->Setup(UITabControl::TOP, 17, 15, true, false, false, 0, 0, 0, 0, 0, 0);
    m_tabControl->Move(0, 17);
    m_tabControl->AddTab(MsgStr(1805), MsgStr(3158));
    m_tabControl->AddTab(MsgStr(2419), MsgStr(3159));
    if (!m_otherView)
    {
        m_tabControl->AddTab(MsgStr(2685), MsgStr(3160));
        m_tabControl->AddTab(MsgStr(3989), MsgStr(3990));
    }
    m_tabControl->UpdateTabSizes();

    m_titleList = new UIListBoxTitle;
    m_titleList->Create(3, kContentTop + 39, m_width - 6, 105, 0);
    m_titleList->m_id = kTitleListId;
    m_titleList->m_bgRed = m_titleList->m_bgGreen = m_titleList->m_bgBlue = 225;
    AddChild(m_titleList);
    m_titleList->SetShow(0);

    m_setButton = StateButton(this, kSetButtonId, 193, 167, BasicPath("btn_e_change_a.bmp"),
                              BasicPath("btn_e_change_b.bmp"), BasicPath("btn_e_change_b.bmp"));
    m_setButton->SetToolTip(MsgStr(2986));
    m_unequipAllButton = StateButton(this, kUnequipAllId, 235, 167, BasicPath("btn_e_off_a.bmp"),
                                     BasicPath("btn_e_off_b.bmp"), BasicPath("btn_e_off_b.bmp"));
    m_unequipAllButton->SetBitmapName(BasicPath("btn_e_off_c.bmp").c_str(), UIBitmapButton::DISABLED, false);
    m_unequipAllButton->SetToolTip(MsgStr(3955));
    SendMsg(this, kMsgButtonState, kUnequipAllId);
    if (!m_otherView)
        CreateDamageTab(280);
    // A swap panel left open comes back with the window.
    if (!m_otherView && g_itemSession.swapSwitch)
        SendMsg(this, kMsgControl, kSetButtonId);
}

void UIEquipWnd::CreateDamageTab(int cx)
{
    m_applyButton = StateButton(this, kApplyId, 160, 167, UIPath("btn_apply.bmp"), UIPath("btn_apply_a.bmp"),
                                UIPath("btn_apply_b.bmp"));
    m_applyButton->SetActive(false);
    m_damageCloseButton = StateButton(this, kCloseButtonId, 220, 167, UIPath("btn_close.bmp"),
                                      UIPath("btn_close_a.bmp"), UIPath("btn_close_b.bmp"));
    m_damageCloseButton->SetActive(false);

    // A skin the script cannot name is left out; the lists' own sizes count the skins.
    const CSessionOptions* options = g_sessionMgr.Options();
    const int count = options ? options->damageSkinCount : 0;
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    m_skinNames.reserve(static_cast<size_t>(std::max(count, 0)));
    m_skinIcons.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; lua && lua->IsOpen() && i < count; ++i)
    {
        const char* name = nullptr;
        const char* icon = nullptr;
        if (!lua->CallFunc("GetDamageSkinName", "d>ss", i, &name, &icon) || !name || !icon)
            continue;
        m_skinNames.emplace_back(name);
        m_skinIcons.emplace_back(icon);
    }
    const int skins = static_cast<int>(m_skinNames.size());

    m_skinScrollBar = new UIScrollBar;
    m_skinScrollBar->Create(1, 153, UIScrollBar::HORIZONTAL, cx);
    AddChild(m_skinScrollBar);
    m_skinScrollBar->SetRange(std::max(skins - kSkinsShown, 0), kSkinsShown, skins);
    m_skinScrollBar->SetShow(0);

    const int xs[4] = {8, 88, 148, 208};
    const int labels[4] = {3994, 3993, 3992, 3991};
    for (size_t i = 0; i < m_positionButtons.size(); ++i)
    {
        auto* radio = new UIRadioBtn;
        radio->Create(60, 12);
        radio->Move(xs[i], kContentTop + 20);
        radio->m_id = kRadioId;
        radio->SetText(MsgStr(labels[i]));
        radio->m_customOn = UIPath("tipbox\\checkBox_check.bmp");
        radio->m_customOff = UIPath("tipbox\\checkBox.bmp");
        AddChild(radio);
        radio->SendMsg(this, UIRadioBtn::kSetStateMsg, static_cast<int>(i) == m_selectedPosition ? 1 : 0);
        radio->SetShow(0);
        m_positionButtons[i] = radio;
    }
}

void UIEquipWnd::DrawDamageSkinTab()
{
    DrawBitmap(0, kContentTop + 14, GetUIBitmap(UIPath("ShowDamage\\bg_damage.bmp")), 0);
    const int skins = static_cast<int>(m_skinNames.size());
    const int applied = AppliedSkin();
    for (int n = 0; n < kSkinsShown; ++n)
    {
        const int skin = m_skinScroll + n;
        if (skin >= skins)
            break;
        const int x = 6 + 68 * n;
        const char* cell = skin == applied          ? "showdamage\\btn_damage_pick.bmp"
                           : skin == m_selectedSkin ? "showdamage\\btn_damage_press.bmp"
                                                    : "showdamage\\btn_damage.bmp";
        DrawBitmap(x, 58, GetUIBitmap(UIPath(cell)), 1);
        const std::string& name = m_skinNames[static_cast<size_t>(skin)];
        const bool bold = skin == applied;
        const int height = bold ? 14 : 12;
        TextOutCentered(x + 1, 69, name.c_str(), 64, 0, height, 0xBABABA, bold);
        TextOutCentered(x, 68, name.c_str(), 64, 0, height, 0x323232, bold);
        const std::string icon = m_skinIcons[static_cast<size_t>(skin)] + ".bmp";
        DrawBitmap(x + 14, 90, GetUIBitmap(UIPath(icon.c_str())), 1);
    }
}

int UIEquipWnd::ScrollSkins(int step)
{
    if (step == 0)
        return 0;
    const int before = m_skinScroll;
    const int last = std::max(static_cast<int>(m_skinNames.size()) - kSkinsShown, 0);
    m_skinScroll = std::clamp(m_skinScroll + step, 0, last);
    if (m_skinScrollBar)
    {
        m_skinScrollBar->SetPos(m_skinScroll);
        m_skinScrollBar->Invalidate();
    }
    Invalidate();
    return m_skinScroll - before;
}

void UIEquipWnd::ChoosePosition(UIWindow* button)
{
    for (size_t i = 0; i < m_positionButtons.size(); ++i)
    {
        UIRadioBtn* radio = m_positionButtons[i];
        if (!radio)
            continue;
        const bool chosen = radio == button;
        if (chosen)
            m_selectedPosition = static_cast<int>(i);
        radio->SendMsg(this, UIRadioBtn::kSetStateMsg, chosen ? 1 : 0);
    }
}

void UIEquipWnd::ApplySkin()
{
    CSessionOptions* options = g_sessionMgr.Options();
    if (!options)
        return;
    if (m_selectedSkin >= 0)
        options->damageSkin = m_selectedSkin;
    options->damageDir = m_selectedPosition;
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    if (lua && lua->IsOpen())
    {
        const char* names[3] = {nullptr, nullptr, nullptr};
        if (lua->CallFunc("GetDamageResourceName", "d>sss", m_selectedSkin, &names[0], &names[1], &names[2]))
            for (size_t i = 0; i < 3; ++i)
                options->damageResourceNames[i] = names[i] ? names[i] : "";
        int unit = options->damageMillionUnit;
        if (lua->CallFunc("GetDamageMillionUnit", "d>d", m_selectedSkin, &unit))
            options->damageMillionUnit = unit;
    }
    Invalidate();
}

void UIEquipWnd::OnLBtnUp(int x, int y)
{
    UIFrameWnd::OnLBtnUp(x, y);
    if (m_currentTab != kDamageTab || y <= 57 || y > 150)
        return;
    for (int n = 0; n < kSkinsShown; ++n)
    {
        const int left = 6 + 68 * n;
        if (x < left || x > left + 64)
            continue;
        const int skin = m_skinScroll + n;
        if (skin < static_cast<int>(m_skinNames.size()) && skin != m_selectedSkin)
        {
            m_selectedSkin = skin;
            Invalidate();
        }
        return;
    }
}

void UIEquipWnd::OnWheel(int delta)
{
    if (m_currentTab == kDamageTab && static_cast<int>(m_skinNames.size()) > kSkinsShown)
        SendMsg(this, kMsgScroll, delta < 0 ? 1 : -1);
}

void UIEquipWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
    m_windowInfo->extras[0] = m_fullHeight;
}

ITEM_RECORD UIEquipWnd::GetItemBySlot(int slot) const
{
    if (slot < 0)
        return ITEM_RECORD();
    const unsigned s = static_cast<unsigned>(slot);
    switch (m_currentTab)
    {
    case 0:
        return m_otherView ? g_sessionMgr.GetViewedEquipItem(s) : g_sessionMgr.GetEquipItem(s);
    case 1:
        return m_otherView ? g_sessionMgr.GetViewedCostumeItem(s) : g_sessionMgr.GetCostumeEquipItem(s);
    default:
        return ITEM_RECORD();
    }
}

int UIEquipWnd::SlotAt(int x, int y) const
{
    const int top = kContentTop;
    const int half = m_width / 2;
    if (x > half - 25 && x < half - 1 && y > top + 44 && y < top + 68)
        return CSessionMgr::kAmmoSlot;
    if (y < top + 17 || y > top + 145)
        return -1;
    const int row = (y - top - 17) / 26;
    bool left = false;
    if (x >= 6 && x < 30)
        left = true;
    else if (!(x >= 251 && x <= 274))
        return -1;
    if (row == 0)
        return left ? 8 : 9;
    if (row > 4)
        return -1;
    return (left ? 0 : 4) + row - 1;
}

int UIEquipWnd::SlotAtLabel(int x, int y) const
{
    const int top = kContentTop;
    const int half = m_width / 2;
    if (x > half - 25 && x < half - 1 && y > top + 44 && y < top + 68)
        return CSessionMgr::kAmmoSlot;
    if (y < top + 17 || y > top + 145)
        return -1;
    const int row = (y - top - 17) / 26;
    bool left = false;
    if (x >= 6 && x < 106)
        left = true;
    else if (!(x >= 170 && x < m_width - 6))
        return -1;
    if (row == 0)
        return left ? 8 : 9;
    if (row > 4)
        return -1;
    return (left ? 0 : 4) + row - 1;
}

void UIEquipWnd::UpdateLook()
{
    Look look;
    if (m_otherView)
    {
        const std::array<int, 9>& v = g_sessionMgr.m_viewedLook.look;
        look.job = v[0];
        look.hairStyle = v[1];
        look.hairColour = v[2];
        look.clothColour = v[3];
        look.bodyStyle = v[4];
        look.sex = v[5];
    }
    else
    {
        look.job = g_sessionMgr.GetMountedJob();
        look.sex = g_sessionMgr.GetSex();
        look.hairStyle = g_sessionMgr.m_headStyle;
        look.hairColour = g_sessionMgr.m_headPalette;
        look.clothColour = g_sessionMgr.m_bodyPalette;
        look.bodyStyle = g_playerLook.bodyStyle;
    }
    const ITEM_RECORD top = GetItemBySlot(8), mid = GetItemBySlot(9), low = GetItemBySlot(0),
                      robe = GetItemBySlot(2);
    if (top.index != 0)
        look.headTop = top.viewId;
    if (mid.index != 0 && mid.index != top.index)
        look.headMid = mid.viewId;
    if (low.index != 0 && low.index != top.index && low.index != mid.index)
        look.headLow = low.viewId;
    if (robe.index != 0)
        look.robe = robe.viewId;
    m_look = look;
}

void UIEquipWnd::DrawSlotItems()
{
    if (m_currentTab == 1)
        DrawBitmap(0, kContentTop + 14, GetUIBitmap(BasicPath("equipwin_special.bmp")), 1);
    for (int slot = 0; slot < CSessionMgr::kEquipSlots; ++slot)
    {
        const ITEM_RECORD item = GetItemBySlot(slot);
        if (item.index == 0)
            continue;
        const SlotPlace& p = kSlotPlaces[slot];
        if (item.count == 1)
        {
            DrawItemIcon(p.iconX, kContentTop + p.iconY, &item, true);
            DrawItemName(p.nameX, kContentTop + p.nameY, 70, &item, 12);
        }
        if (item.grade >= 1)
        {
            char name[64];
            std::snprintf(name, sizeof name, "grade_enchant\\grade_icon%d.bmp", static_cast<int>(item.grade));
            const int y = slot >= 8 ? kContentTop + 30 : kContentTop + 56 + (slot % 4) * 26;
            DrawBitmap(slot < 4 || slot == 8 ? 6 : 251, y, GetUIBitmap(UIPath(name)), 1);
        }
    }
}

void UIEquipWnd::DrawTitleText()
{
    std::string title;
    if (m_otherView)
    {
        const auto& raw = g_sessionMgr.m_viewedLook.name;
        const std::string name(raw.data(), strnlen(raw.data(), raw.size()));
        title = FormatMsgText(MsgStr(kOtherTitleMsg), {name});
    }
    else
        title = MsgStr(kTitleMsg);
    const int n = static_cast<int>(title.size());
    TextOutA(17, 4, title.c_str(), n, 0, 12, 0xFFFFFF, false, false);
    TextOutA(16, 3, title.c_str(), n, 0, 12, 0, false, false);
}

void UIEquipWnd::DrawTitleTab()
{
    FillRect(1, kContentTop + 15, m_width - 2, 131, 0xFFFFFF);
    DrawRectFrame(2, kContentTop + 38, m_width - 4, 107, 0x646464);
    std::string current;
    g_sessionMgr.GetTitleString(&current, g_windowSession.currentTitleId);
    TextOutCentered(1, kContentTop + 20, current.c_str(), m_width - 2, 0, 13, 0, true);
}

void UIEquipWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawBitmap(0, 0, GetUIBitmap(BasicPath("titlebar_fix.bmp")), 0);
    DrawBody(17, m_width, nullptr);
    if (m_tabControl)
    {
        const int right = m_tabControl->m_x + m_tabControl->m_width;
        FillRect(right, 34, m_width - right, 1, 0xC3C3C3);
    }
    DrawTitleText();
    if (m_height == kRolledHeight)
        return;
    DrawBitmap(0, kContentTop + 17, GetUIBitmap(BasicPath(m_otherView ? "equipwin_bg.bmp" : "equipwin_bg2.bmp")), 0);
    if (m_currentTab == kTitleTab)
        DrawTitleTab();
    else if (m_currentTab == kDamageTab)
        DrawDamageSkinTab();
    else if (m_currentTab == 0 || m_currentTab == 1)
    {
        const CBitmapRes* invert = GetUIBitmap(BasicPath("item_invert.bmp"));
        for (int s : m_highlight)
        {
            if (s < 0 || s > 9)
                continue;
            const int x = (s <= 3 || s == 8) ? 4 : 248;
            const int y = s <= 7 ? kContentTop + 51 + (s % 4) * 26 : kContentTop + 25;
            DrawBitmap(x, y, invert, 1);
        }
        DrawSlotItems();
        UpdateLook();
        FuncDrawWNDChar(this, m_width / 2 + 1, 149, m_look.sex, m_look.job, m_look.job, m_look.bodyStyle,
                        m_look.hairStyle, m_look.headLow, m_look.headTop, m_look.headMid, m_look.robe, 0,
                        (g_sessionMgr.m_playerOption & kOptionMagicGear) ? 1 : 0, m_look.clothColour,
                        m_look.hairColour, 0, 0, m_creationTime)
            .Draw(false);
    }
    if (!m_otherView)
    {
        const bool equipmentTab = m_currentTab == 0;
        if (equipmentTab && g_sessionMgr.m_ammoIndex != 0)
        {
            const ITEM_RECORD ammo = g_sessionMgr.GetInventoryItem(g_sessionMgr.m_ammoIndex);
            if (ammo.index != 0)
            {
                DrawItemIcon(m_width / 2 - 25, kContentTop + 44, &ammo, true);
                DrawItemName(m_width / 2 - 25, kContentTop + 68, 40, &ammo, 12);
            }
        }
        for (UIBitmapButton* b : {m_mountButton, m_cartButton})
            if (b)
                b->SetActive(equipmentTab);
    }
    if (m_swapPanel)
        m_swapPanel->SendMsg(this, UISwapEquipmentWnd::kRedrawMsg);
}

void UIEquipWnd::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_otherView)
        return;
    if (g_windowMgr.GetWindow(WID_EXCHANGE))
    {
        UIFrameWnd::OnDrop(x, y, drag);
        return;
    }
    CGameMode* mode = GameMode();
    if (!mode)
        return;
    const SDragState& d = mode->m_drag;
    ITEM_RECORD item;
    bool fromSet = false;
    switch (d.sourceKind)
    {
    case kDragInventory:
        item = g_sessionMgr.GetInventoryItem(d.itemNumber);
        break;
    case kDragSetEquipment:
        item = g_sessionMgr.GetSwapEquipItem(static_cast<unsigned>(d.slot));
        fromSet = true;
        break;
    case kDragSetCostume:
        item = g_sessionMgr.GetSwapCostumeItem(static_cast<unsigned>(d.slot));
        fromSet = true;
        break;
    default:
        break;
    }
    if (item.index != 0)
    {
        const int type = item.typeCode;
        if (type == 10 || type == 16 || type == 17 || type == 19)
            mode->SendMsg(kModeEquipNoCheck, d.itemNumber, item.locationBits);
        else if (fromSet)
            mode->SendMsg(kModeEquipFromSet, reinterpret_cast<intptr_t>(&item));
        else if (item.identified && item.locationBits != 0 && item.wearState == 0)
            mode->SendMsg(kModeEquip, item.index, item.locationBits);
    }
    mode->SendMsg(kModeCancelDrag);
}

void UIEquipWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (m_otherView)
        return;
    const ITEM_RECORD item = GetItemAt(x, y);
    if (item.index == 0)
        return;
    if (item.count > 0)
        if (CGameMode* mode = GameMode())
            mode->StartItemDrag(m_currentTab == 1 ? kDragCostume : kDragEquipment, item, item.count,
                                PrimarySlot(WornLocation(item)));
    if (KeyDown(platform::VK_SHIFT) && item.identified)
        UIItemBaseWnd::LinkIntoFocusedEdit(item);
}

void UIEquipWnd::OnLBtnDblClk(int x, int y)
{
    if (y < 17)
    {
        SendMsg(this, kMsgControl, kMiniButtonId);
        return;
    }
    if (m_otherView || UIReplayPlaying())
        return;
    const ITEM_RECORD item = GetItemAt(x, y);
    if (item.index != 0 && item.count > 0)
        ModeMsg(kModeUnequip, PrimarySlot(WornLocation(item)), m_currentTab == 1 ? 1 : 0);
}

void UIEquipWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAtLabel(x, y);
    if (item.index == 0)
        return;
    UIWindow* description = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION);
    if (!description)
        return;
    ITEM_RECORD copy = item;
    description->SendMsg(this, 24, reinterpret_cast<intptr_t>(&copy), 0);
}

void UIEquipWnd::OnMouseMove(int x, int y)
{
    UIFrameWnd::OnMouseMove(x, y);
    OnMouseHover(x, y);
}

void UIEquipWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtLabel(x, y);
    if (item.index != 0)
        if (CMode* mode = g_modeMgr.GetCurMode())
        {
            const int bx = x < 106 ? 6 : (x < 170 ? m_width / 2 - 20 : 175);
            const int by = ((y - kContentTop - 17) / 24) * 26 + kContentTop - 3;
            const std::string name = item.GetDisplayName();
            std::string text;
            const bool options = item.identified && item.randomOptionCount > 0;
            if (item.count > 1 && options)
                text = FormatMsgText(MsgStr(2551), {name, std::to_string(item.randomOptionCount),
                                                    std::to_string(item.count)});
            else if (item.count > 1)
                text = FormatMsgText(MsgStr(183), {name, std::to_string(item.count)});
            else if (options)
                text = FormatMsgText(MsgStr(2600), {name, std::to_string(item.randomOptionCount)});
            else
                text = name;
            int ax = 0, ay = 0;
            GetAbsolutePos(&ax, &ay);
            mode->ShowTransBalloon(text.c_str(), ax + bx, ay + by, CSessionMgr::GetItemNameColor(item), 0, true);
        }

    const std::array<int, 3> before = m_highlight;
    m_highlight = {-1, -1, -1};
    CGameMode* mode = GameMode();
    if (mode && mode->m_drag.sourceKind == kDragInventory && x >= 0 && y >= 0 && x < m_width && y < m_height)
    {
        const ITEM_RECORD dragged = g_sessionMgr.GetInventoryItem(mode->m_drag.itemNumber);
        if (dragged.index != 0 && dragged.locationBits != 0)
        {
            const CSessionMgr::EquipSlots s = CSessionMgr::GetEquipSlots(dragged.locationBits);
            int n = 0;
            for (int slot : {s.s2, s.s1, s.s0})
                if (slot >= 0)
                    m_highlight[static_cast<size_t>(n++)] = slot;
        }
    }
    if (before != m_highlight)
        Invalidate();
}

void UIEquipWnd::RollUp()
{
    const int before = m_height;
    if (m_height == kRolledHeight)
        Resize(m_width, m_fullHeight);
    else
    {
        m_fullHeight = m_height;
        Resize(m_width, kRolledHeight);
    }
    g_windowMgr.StoreWindowRect(this);
    g_windowMgr.BringToTop(this);
    if (m_height != before)
        g_snapMgr.PushChain(this, 0, m_height - before, CSnapMgr::kBottom);
    Invalidate();
}

void UIEquipWnd::ToggleSwapPanel(bool fromButton)
{
    Resize(m_width, m_extraHeight + UIEquipWndParts::kSwapOpenHeight);
    if (!m_swapPanel)
    {
        m_swapPanel = new UISwapEquipmentWnd;
        m_swapPanel->m_mode = m_currentTab == 1 ? 2 : 1;
        m_swapPanel->Create(UISwapEquipmentWnd::kWidth, UISwapEquipmentWnd::kHeight);
        AddChild(m_swapPanel);
    }
    if (m_swapPanel->m_state != 0)
    {
        m_swapPanel->Move(-1000, -1000);
        m_swapPanel->m_state = 0;
        Resize(m_width, m_extraHeight + UIEquipWndParts::kCreatedHeight);
    }
    else
    {
        m_swapPanel->Move(0, UIEquipWndParts::kCreatedHeight);
        m_swapPanel->m_state = 1;
        // Only the player's own press marks the panel open for the next window; the panel's
        // own close button clears the mark.
        if (fromButton)
            g_itemSession.swapSwitch = 1;
    }
    Invalidate();
}

void UIEquipWnd::PlaceMountAndCart()
{
    if (m_mountButton)
        m_mountButton->Move(m_width / 2 - 18, 127 + (HasNothingToRemove() ? 230 : 0));
    if (m_cartButton)
        m_cartButton->Move(m_width / 2 - 14, 107 + (g_sessionMgr.m_equipWindowValue > 0 ? 0 : 230));
}

void UIEquipWnd::PressMount()
{
    // While the player's own shop is open (a vending shop or a buying store) the mount
    // stays: the shop must be closed first.
    if (g_windowMgr.GetWindow(WID_MERCHANT_ITEM_MY_SHOP) || g_windowMgr.GetWindow(WID_BUYING_STORE_ITEM_MY_SHOP))
    {
        g_windowMgr.SendMsg(3);
        g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(525)), kRed);
        return;
    }
    const std::string mount = MountText(false);
    if (g_sessionMgr.m_equipWindowValue > 0 && !mount.empty())
    {
        g_windowMgr.DeleteWindow(WID_MENU);
        if (UIWindow* menu = g_windowMgr.MakeWindow(WID_MENU))
        {
            menu->SendMsg(this, 75);
            menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(ClientText::Get(ClientText::CartOff)));
            menu->SendMsg(this, 31, reinterpret_cast<intptr_t>(mount.c_str()));
            menu->SendMsg(this, 83, WID_EQUIP, 0);
            menu->SendMsg(this, 30);
            const int sw = g_windowMgr.ScaleX(640), sh = g_windowMgr.ScaleY(480);
            const int mx = std::clamp(g_mouse.GetX() + 1, 0, std::max(0, sw - menu->m_width));
            const int my = std::clamp(g_mouse.GetY() + 1, 0, std::max(0, sh - menu->m_height));
            menu->Move(mx, my);
        }
    }
    else
        RemoveMountOrCart(0);
    PlaceMountAndCart();
    Invalidate();
}

void UIEquipWnd::ToggleCartWindow()
{
    if (UIReplayPlaying() && !g_windowMgr.GetWindowFlag(3, WID_MERCHANT_ITEM))
        return;
    if (g_windowMgr.GetWindow(WID_MERGE_ITEM))
        return;
    const bool wasOpen = g_windowMgr.GetWindow(WID_MERCHANT_ITEM) != nullptr;
    g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM);
    if (!wasOpen && g_sessionMgr.m_equipWindowValue > 0)
        g_windowMgr.MakeWindow(WID_MERCHANT_ITEM);
}

void UIEquipWnd::RefreshTitleList()
{
    if (!m_titleList)
        return;
    m_titleList->ClearItems();
    m_titleList->AddItem(MsgStr(2686), 0);
    for (int id : g_sessionMgr.m_titleIds)
    {
        std::string text;
        g_sessionMgr.GetTitleString(&text, id);
        m_titleList->AddItem(text.c_str(), id);
    }
    m_titleList->Invalidate();
}

void UIEquipWnd::ChangeTab(int tab)
{
    m_currentTab = tab;
    if (m_titleList)
    {
        m_titleList->SetShow(tab == kTitleTab ? 1 : 0);
        if (tab == kTitleTab)
            RefreshTitleList();
    }
    if (!m_otherView)
    {
        const bool damage = tab == kDamageTab;
        for (UIBitmapButton* b : {m_applyButton, m_damageCloseButton})
            if (b)
                b->SetActive(damage);
        for (UIRadioBtn* radio : m_positionButtons)
            if (radio)
                radio->SetShow(damage ? 1 : 0);
        if (m_skinScrollBar)
            m_skinScrollBar->SetShow(damage && static_cast<int>(m_skinNames.size()) > kSkinsShown ? 1 : 0);
        if (m_showEquipCheck)
            m_showEquipCheck->SetShow(damage ? 0 : 1);
        if (damage)
        {
            for (UIBitmapButton* b : {m_unequipAllButton, m_mountButton, m_cartButton})
                if (b)
                    b->SetActive(false);
        }
        else if (m_unequipAllButton)
        {
            // Back in sight it is usable again only with something worn.
            m_unequipAllButton->SetActive(true);
            UpdateUnequipAll();
        }
    }
    if (m_setButton)
    {
        if (tab == kTitleTab || tab == kDamageTab)
        {
            // The titles and the damage display have no room for the set panel: it is put
            // away, and comes back on the equipment tabs while it is marked open.
            if (m_swapPanel && m_swapPanel->m_state != 0)
                SendMsg(this, kMsgControl, kSetButtonId);
            m_setButton->m_state = 0;
            m_setButton->SetActive(false);
        }
        else
        {
            m_setButton->SetActive(true);
            if (m_swapPanel)
            {
                if (g_itemSession.swapSwitch)
                {
                    m_swapPanel->m_state = 0;
                    SendMsg(this, kMsgControl, kSetButtonId);
                }
                m_swapPanel->m_mode = tab + 1;
                m_swapPanel->Invalidate();
            }
        }
    }
    m_highlight = {-1, -1, -1};
    InvalidateAll();
}

void UIEquipWnd::UpdateUnequipAll()
{
    if (!m_unequipAllButton)
        return;
    m_unequipAllButton->m_disabled = g_sessionMgr.CountEquippedItems() == 0;
    m_unequipAllButton->Invalidate();
}

void UIEquipWnd::ApplyLayout(intptr_t record)
{
    m_windowInfo = g_windowMgr.LayoutAt(record);
    if (!m_windowInfo)
        return;
    UIRectInfo& r = *m_windowInfo;
    const int sw = g_windowMgr.ScaleX(640), sh = g_windowMgr.ScaleY(480);
    // With the swap panel open (it comes back with the window) the window is that much taller.
    const bool swapOpen = !m_otherView && g_itemSession.swapSwitch;
    const bool heightOk = r.height == kRolledHeight || r.height == kCreatedHeight ||
                          r.height == kCreatedHeight + kOwnExtra ||
                          (swapOpen && r.height == kOwnExtra + UIEquipWndParts::kSwapOpenHeight);
    const bool fullOk = r.extras[0] == kCreatedHeight || r.extras[0] == kCreatedHeight + kOwnExtra;
    const bool valid = r.width == 280 && heightOk && fullOk && r.x >= 0 && r.x <= sw - 280 && r.y >= 0 &&
                       r.y <= sh - r.height;
    if (!valid)
    {
        r.x = kDefaultX;
        r.y = kDefaultY;
        r.width = 280;
        r.height = kCreatedHeight;
        r.extras[0] = kCreatedHeight;
    }
    if (r.height != r.extras[0] && !swapOpen)
        RollUp();
    Move(r.x, r.y);
}

int64_t UIEquipWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        switch (a)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(m_otherView ? WID_EQUIP2 : WID_EQUIP);
            return 0;
        case kMiniButtonId:
            RollUp();
            return 0;
        case kSetButtonId:
            if (!m_otherView)
                ToggleSwapPanel(sender != nullptr && sender == m_setButton);
            return 0;
        case kShowEquipId:
            if (!m_otherView)
                ModeMsg(kModeShowEquip, m_showEquipCheck ? m_showEquipCheck->GetCheck() : b);
            return 0;
        case kMountId:
            PressMount();
            return 0;
        case kCartId:
            ToggleCartWindow();
            return 0;
        case kUnequipAllId:
        {
            std::vector<uint8_t> packet;
            UIWindowPackets::Put16(packet, kUnequipAllPacket);
            UIWindowPackets::Send(packet);
            if (m_unequipAllButton)
            {
                m_unequipAllButton->m_disabled = true;
                m_unequipAllButton->Invalidate();
            }
            return 0;
        }
        case kRadioId:
            ChoosePosition(sender);
            return 0;
        case kApplyId:
            ApplySkin();
            return 0;
        case kTitleListId:
        {
            std::vector<uint8_t> packet;
            UIWindowPackets::Put16(packet, kTitlePacket);
            UIWindowPackets::Put32(packet, static_cast<uint32_t>(b));
            UIWindowPackets::Send(packet);
            return 0;
        }
        default:
            return 0;
        }
    case kMsgTab:
        ChangeTab(static_cast<int>(a));
        return 0;
    case kMsgScroll:
        return ScrollSkins(static_cast<int>(a));
    case kMsgLayout:
        ApplyLayout(a);
        return 0;
    case kMsgMountChoice:
        RemoveMountOrCart(static_cast<int>(a));
        return 0;
    case kMsgRefresh:
        if (m_currentTab == 2)
            RefreshTitleList();
        else if (!m_otherView)
        {
            if (m_showEquipCheck)
                m_showEquipCheck->SetCheckNoNotify(g_windowSession.configSettings[0] ? 1 : 0);
            PlaceMountAndCart();
        }
        // The unequip-all button is judged only by message 106: a refresh right after a
        // click leaves it off until the server has answered.
        Invalidate();
        return 0;
    case kMsgButtonState:
        if (a == kUnequipAllId)
            UpdateUnequipAll();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
