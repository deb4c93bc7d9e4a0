#include "windows/styling/UIMyStyleWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "data/item/ItemTables.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/fs/Path.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/styling/StylingCatalogue.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIAccessoryShowCase.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UISlotForSelectWnd.h"
#include "windows/styling/UISlotOfMyStyleWnd.h"
#include "windows/styling/UIStylingShopWnd.h"

#include <algorithm>

namespace
{

constexpr int kAskDeleteMsg = 2816;
constexpr int kAnswerNo = 183;

// The shop item whose view id is the stored one, the first in the catalogue; 0 for none.
int AccessoryItemOfView(int position, int view)
{
    if (view == 0)
        return 0;
    const std::string table = UIAccessoryShowCase::PositionTable(position);
    const int count = StylingCatalogue::GetSizeInTable(table);
    for (int e = 1; e <= count; ++e)
    {
        const int item = StylingCatalogue::GetGoods(table, e, 0);
        if (GetItemDesc(item)->viewNumber == view)
            return item;
    }
    return 0;
}

} // namespace

UIMyStyleWnd::~UIMyStyleWnd()
{
    SaveStyles();
}

std::string UIMyStyleWnd::SavePath() const
{
    platform::PathOptions where;
    where.base = g_sessionMgr.m_workingFolder;
    return platform::Path::ToHost(SavedStyleFile::kFileName, where);
}

void UIMyStyleWnd::OnCreate(int cx, int cy)
{
    LoadSavedStyles();
    m_select = new UISlotForSelectWnd;
    m_select->Create(cx, cy);
    m_select->Move(0, 0);
    m_select->m_id = UISlotForSelectWnd::kId;
    AddChild(m_select);
    for (int i = 0; i < kSlots; ++i)
        m_delete[static_cast<size_t>(i)] = StylingShopArt::AddButton(
            this, new UIBitmapButton, kDeleteId, static_cast<int>((cx * 0.33 - 1) * i + 7), 4,
            "btn_delete_out.bmp", "btn_delete_over.bmp", "btn_delete_press.bmp");
    for (int j = 0; j < kSlots; ++j)
    {
        const int x = j * (cx / 3 - 1);
        m_turnLeft[static_cast<size_t>(j)] = StylingShopArt::AddButton(
            this, new UIBitmapButton, kTurnLeftId, x + 40, 111, "btn_rotatearrow_l_out.bmp",
            "btn_rotatearrow_l_over.bmp", "btn_rotatearrow_l_press.bmp");
        m_turnRight[static_cast<size_t>(j)] = StylingShopArt::AddButton(
            this, new UIBitmapButton, kTurnRightId, x + 61, 111, "btn_rotatearrow_r_out.bmp",
            "btn_rotatearrow_r_over.bmp", "btn_rotatearrow_r_press.bmp");
    }
    for (int i = 0; i < kSlots; ++i)
        SetSlotButtonsActive(i, m_slots[static_cast<size_t>(i)] != nullptr);
}

UISlotOfMyStyleWnd* UIMyStyleWnd::MakeSlot(int slot)
{
    auto* window = new UISlotOfMyStyleWnd;
    window->Create(static_cast<int>(m_width * 0.31), m_height);
    window->Move(static_cast<int>(m_width * 0.33 * slot + 4), 0);
    return window;
}

void UIMyStyleWnd::SetSlotButtonsActive(int slot, bool on)
{
    const auto at = static_cast<size_t>(slot);
    for (UIBitmapButton* button : {m_delete[at], m_turnLeft[at], m_turnRight[at]})
        if (button)
            button->SetActive(on);
}

bool UIMyStyleWnd::HasFreeSlot() const
{
    return std::find(m_slots.begin(), m_slots.end(), nullptr) != m_slots.end();
}

void UIMyStyleWnd::LoadSavedStyles()
{
    const std::string me = g_sessionMgr.GetCharName();
    for (const SavedStyleFile::Record& r : SavedStyleFile::Parse(SavedStyleFile::Read(SavePath())))
    {
        // A record of a slot the page does not have (3, or below 0) shows nowhere; the
        // other characters' such records stay in the file.
        if (r.characterName != me || r.slotNum < 0 || r.slotNum >= kSlots)
            continue;
        const auto at = static_cast<size_t>(r.slotNum);
        if (m_slots[at])
            RemoveChild(m_slots[at], true);
        UISlotOfMyStyleWnd* slot = MakeSlot(r.slotNum);
        UIDisplayCharacter* preview = slot->GetPreview();
        preview->m_slot = r.slotNum;
        preview->m_direction = 0;
        preview->m_look = {r.robe,           r.headStyle,      r.bodyStyle,
                           r.headPaletteNum, r.bodyPaletteNum, {r.topAccNum, r.midAccNum, r.bottomAccNum}};
        for (int position = 0; position < 3; ++position)
            preview->m_accessoryItems[static_cast<size_t>(position)] =
                AccessoryItemOfView(position, preview->m_look.headgear[static_cast<size_t>(position)]);
        AddChild(slot);
        m_slots[at] = slot;
    }
}

void UIMyStyleWnd::SaveStyles()
{
    const std::string me = g_sessionMgr.GetCharName();
    std::vector<SavedStyleFile::Record> own;
    for (UISlotOfMyStyleWnd* slot : m_slots)
    {
        if (!slot || !slot->GetPreview())
            continue;
        const UIDisplayCharacter& p = *slot->GetPreview();
        SavedStyleFile::Record r;
        r.characterName = me;
        r.slotNum = p.m_slot;
        r.headPaletteNum = p.m_look.hairColour;
        r.headStyle = p.m_look.hairStyle;
        r.bodyStyle = p.m_look.bodyStyle;
        r.bodyPaletteNum = p.m_look.clothColour;
        r.topAccNum = p.m_look.headgear[UIDisplayCharacter::TOP];
        r.midAccNum = p.m_look.headgear[UIDisplayCharacter::MID];
        r.bottomAccNum = p.m_look.headgear[UIDisplayCharacter::BOTTOM];
        r.robe = p.m_look.robe;
        own.push_back(r);
    }
    const std::string path = SavePath();
    SavedStyleFile::Write(path, SavedStyleFile::Merge(SavedStyleFile::Read(path), me, own));
}

bool UIMyStyleWnd::AddStyle(UIDisplayCharacter& source)
{
    const auto free = std::find(m_slots.begin(), m_slots.end(), nullptr);
    if (free == m_slots.end())
        return false;
    const int i = static_cast<int>(free - m_slots.begin());
    UISlotOfMyStyleWnd* slot = MakeSlot(i);
    source.m_slot = i;
    slot->GetPreview()->CopyStyle(source);
    // Behind the buttons and the select window, as a loaded slot stands.
    AddChildFront(slot);
    m_slots[static_cast<size_t>(i)] = slot;
    SetSlotButtonsActive(i, true);
    return true;
}

void UIMyStyleWnd::EmptySlot(int slot, bool turnButtonsToo)
{
    if (slot < 0 || slot >= kSlots)
        return;
    const auto at = static_cast<size_t>(slot);
    if (m_slots[at])
        RemoveChild(m_slots[at], true);
    m_slots[at] = nullptr;
    if (turnButtonsToo)
        SetSlotButtonsActive(slot, false);
    else if (m_delete[at])
        m_delete[at]->SetActive(false);
}

int UIMyStyleWnd::SlotOfButton(const std::array<UIBitmapButton*, kSlots>& buttons,
                               const UIWindow* sender) const
{
    for (int i = 0; i < kSlots; ++i)
        if (sender && buttons[static_cast<size_t>(i)] == sender)
            return i;
    return -1;
}

void UIMyStyleWnd::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    const CBitmapRes* line = StylingShopArt::Bitmap("line_dotted_2px.bmp");
    for (int i = 1; i <= 2; ++i)
        DrawBitmap(static_cast<int>(m_width * 0.33 * i), 0, line, 0);
}

int64_t UIMyStyleWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kDeleteId)
    {
        const int slot = SlotOfButton(m_delete, sender);
        if (slot >= 0 &&
            g_windowMgr.ErrorMsg(MsgStr(kAskDeleteMsg), 2, 0, 0, 0, nullptr, 280, 120) != kAnswerNo)
            EmptySlot(slot, true);
    }
    else if (msg == 6 && a == UISlotForSelectWnd::kId)
    {
        if (m_show != 0 && m_width >= 3)
        {
            m_selected = std::clamp(static_cast<int>(b) / (m_width / 3), 0, kSlots - 1);
            for (int i = 0; i < kSlots; ++i)
                if (UISlotOfMyStyleWnd* slot = m_slots[static_cast<size_t>(i)])
                {
                    slot->GetPreview()->SetSelectedShadow(i == m_selected);
                    slot->InvalidateAll();
                }
        }
    }
    else if (msg == 6 && (a == kTurnLeftId || a == kTurnRightId))
    {
        const int slot = SlotOfButton(a == kTurnLeftId ? m_turnLeft : m_turnRight, sender);
        if (slot >= 0 && m_slots[static_cast<size_t>(slot)])
            m_slots[static_cast<size_t>(slot)]->GetPreview()->SendMsg(this, 6, a);
    }
    else if (msg == UISlotForSelectWnd::kOpenMsg)
    {
        UISlotOfMyStyleWnd* slot = m_slots[static_cast<size_t>(m_selected)];
        auto* shop = dynamic_cast<UIStylingShopWnd*>(g_windowMgr.GetWindow(WID_STYLING_SHOP));
        if (slot && m_show != 0 && shop)
        {
            shop->GetHolder()->CopyStyle(*slot->GetPreview());
            shop->SendMsg(nullptr, 6, UIStylingShopWnd::kHairTab, 0);
            shop->Invalidate();
        }
    }
    else
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    Invalidate();
    return 0;
}
