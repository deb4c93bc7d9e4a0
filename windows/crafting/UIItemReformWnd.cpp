#include "windows/crafting/UIItemReformWnd.h"

#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/itemreform/CItemReformMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"
#include "windows/crafting/ItemReformPreview.h"
#include "windows/crafting/UIItemReformDetailBtn.h"
#include "windows/crafting/UIItemReformDetailMsg.h"
#include "windows/crafting/UIItemReformList.h"
#include "windows/crafting/UIItemReformSlot.h"

#include <algorithm>

namespace
{

constexpr int kReformCancelMsg = 218;
constexpr int kReformCaptionMsg = 3847;
constexpr int kMissingMaterialMsg = 3848;
constexpr int kSeeDetailsMsg = 3855;
constexpr int kNoCandidateMsg = 3856;
constexpr int kReformSmallFont = 12;
constexpr int kReformNameFont = 14;
constexpr uint32_t kReformShortColour = 0x321EC8;
constexpr uint32_t kReformCoveredColour = 0x3C3C3C;
constexpr uint32_t kReformNoticeColour = 0x0A0AFF;

UIBasicButton* AddReformButton(UIWindow* parent, int id, int x, int y, int captionMsg)
{
    auto* button = new UIBasicButton;
    button->Create(60, 20);
    button->SetText(60, MsgStr(captionMsg));
    button->Move(x, y);
    button->m_id = id;
    parent->AddChild(button);
    return button;
}

UIItemReformSlot* AddReformSlot(UIWindow* parent, int x, int y)
{
    auto* slot = new UIItemReformSlot;
    slot->Create(UIItemReformSlot::kSize, UIItemReformSlot::kSize);
    slot->Move(x, y);
    parent->AddChild(slot);
    return slot;
}

} // namespace

UIItemReformWnd::~UIItemReformWnd()
{
    CloseDetail();
    UIWindowPackets::SendId(kCloseRequest);
}

void UIItemReformWnd::OnCreate(int cx, int /*cy*/)
{
    AddSystemButton();
    if (UIBitmapButton* close = AddCloseButton("", 0))
        close->Move(cx - 14, 3);
    AddReformButton(this, kCancelId, 300, 236, kReformCancelMsg);
    m_reformButton = AddReformButton(this, kReformId, 365, 236, kReformCaptionMsg);
    m_reformButton->m_disabled = true;

    m_list = new UIItemReformList;
    m_list->Create(222, 192);
    m_list->Move(215, 21);
    AddChild(m_list);

    m_baseSlot = AddReformSlot(this, 144, 50);
    m_resultSlot = AddReformSlot(this, 54, 50);
    for (int i = 0; i < kMaterialSlots; ++i)
        m_materialSlots[static_cast<size_t>(i)] = AddReformSlot(this, 30 + 69 * (i % 3), 140 + 50 * (i / 3));

    m_detailButton = new UIItemReformDetailBtn;
    m_detailButton->Create(149, 14);
    m_detailButton->Move(36, 124);
    AddChild(m_detailButton);
    m_detailButton->SetActive(false);
}

bool UIItemReformWnd::ReformEnabled() const
{
    return m_reformButton && !m_reformButton->m_disabled;
}

void UIItemReformWnd::SelectItem(const ITEM_RECORD* item)
{
    m_baseSlot->Show(nullptr);
    m_resultSlot->Show(nullptr);
    for (UIItemReformSlot* slot : m_materialSlots)
        slot->Show(nullptr);
    m_notice.clear();
    m_materials.clear();
    if (!item)
    {
        // The chosen item is gone (a rebuilt list no longer holds it): nothing is left
        // to reform, so neither the button nor the details may stay from it.
        m_selected.reset();
        m_result = ITEM_RECORD{};
        m_information.clear();
        m_reformButton->m_disabled = true;
        m_detailButton->SetActive(false);
        CloseDetail();
        Invalidate();
        return;
    }
    m_selected = *item;
    const CItemReformMgr* reforms = CItemReformMgr::GetInstance();
    const CItemReformMgr::lcReformInfo* reform =
        reforms ? reforms->FindReform(m_toolItemId, m_selected->GetItemId()) : nullptr;
    if (!reform)
        return;
    m_result = ItemReformPreview::Result(*reform, *m_selected);
    m_materials = ItemReformPreview::Materials(*reform);

    m_reformButton->m_disabled = true;
    m_detailButton->SetActive(false);
    const bool covered = std::all_of(
        m_materials.begin(), m_materials.end(),
        [](const ITEM_RECORD& m) { return g_sessionMgr.CountInventoryItemsById(m.GetItemId()) >= m.count; });
    if (covered)
        m_reformButton->m_disabled = false;
    else
        m_notice = MsgStr(kMissingMaterialMsg);
    m_information = reform->informationString;
    if (!m_information.empty())
    {
        m_detailButton->SetActive(true);
        m_notice = MsgStr(kSeeDetailsMsg);
    }

    m_baseSlot->Show(&*m_selected);
    m_resultSlot->Show(&m_result);
    for (size_t i = 0; i < m_materials.size() && i < m_materialSlots.size(); ++i)
        m_materialSlots[i]->Show(&m_materials[i]);
    m_reformButton->Invalidate();
    Invalidate();
}

void UIItemReformWnd::SendReform()
{
    if (!m_selected || m_toolItemId == 0)
        return;
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kReformRequest);
    UIWindowPackets::Put32(packet, m_toolItemId);
    UIWindowPackets::Put16(packet, m_selected->index);
    UIWindowPackets::Send(std::move(packet));
}

void UIItemReformWnd::OpenDetail()
{
    if (m_detailPopup)
        return;
    m_detailPopup = new UIItemReformDetailMsg;
    m_detailPopup->SetText(m_information);
    g_windowMgr.AddWindow(m_detailPopup);
}

void UIItemReformWnd::CloseDetail()
{
    // The window manager may have taken every window down already (a map change).
    if (m_detailPopup && g_windowMgr.IsListed(m_detailPopup))
        g_windowMgr.RemoveWindow(m_detailPopup);
    m_detailPopup = nullptr;
}

void UIItemReformWnd::OnProcess()
{
    if (!m_detailPopup)
        return;
    if (!g_windowMgr.IsListed(m_detailPopup))
    {
        m_detailPopup = nullptr;
        return;
    }
    g_windowMgr.BringToTop(m_detailPopup);
    m_detailPopup->Move(g_windowMgr.m_lastMouseX + 5, g_windowMgr.m_lastMouseY + 5);
}

int64_t UIItemReformWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCancelId)
            g_windowMgr.DeleteWindow(WID_ITEM_REFORM);
        else if (a == kReformId && ReformEnabled())
            SendReform();
        else if (a == UIItemReformList::kChosenMsg)
            SelectItem(reinterpret_cast<const ITEM_RECORD*>(b));
        break;
    case kToolMsg:
        m_toolItemId = static_cast<int>(a);
        if (m_list)
        {
            const bool empty = m_list->SendMsg(this, UIItemReformList::kRebuildMsg, a) == -1;
            // The list found the chosen item again or dropped it; the preview follows,
            // from the fresh copy (its refine or the tool may have changed).
            if (m_selected)
                SelectItem(m_list->SelectedItem());
            if (empty)
                m_notice = MsgStr(kNoCandidateMsg);
        }
        Invalidate();
        break;
    case UIItemReformDetailBtn::kEnterMsg:
        if (sender == m_detailButton)
            OpenDetail();
        break;
    case UIItemReformDetailBtn::kLeaveMsg:
        if (sender == m_detailButton)
            CloseDetail();
        break;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIItemReformWnd::OnDraw()
{
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath("ItemReform\\bg_reform.bmp")), 0))
    {
        // Without the background picture: a plain body with the slots' frames.
        ClearDC(0xFFF4F4F4u);
        DrawRectFrame(0, 0, m_width, m_height, 0xFF8E8E8Eu);
        for (UIItemReformSlot* slot : {m_baseSlot, m_resultSlot})
            DrawRectFrame(slot->m_x - 1, slot->m_y - 1, 26, 26, 0xFFB0B0B0u);
        for (UIItemReformSlot* slot : m_materialSlots)
            DrawRectFrame(slot->m_x - 1, slot->m_y - 1, 26, 26, 0xFFB0B0B0u);
    }
    if (m_toolItemId > 0)
    {
        // The tool is one the player holds and has used: the title names it as identified,
        // not by the unknown-item name a bare id would give.
        ITEM_RECORD tool;
        tool.SetItemId(m_toolItemId);
        tool.identified = true;
        DrawTitleBar(false, tool.GetDisplayName().c_str(), 0);
    }
    if (m_result.GetItemId() != 0)
    {
        std::string name;
        GetEllipsisTextEx(name, 200, m_result.GetDisplayName().c_str(), 0, kReformNameFont, true);
        TextOutCentered(6, 104, name.c_str(), 209, 0, kReformNameFont, 0x000000, true);
    }
    DrawMaterialCounts();
    if (!m_notice.empty())
    {
        std::string notice;
        GetEllipsisTextEx(notice, 280, m_notice.c_str(), 0, kReformSmallFont, false);
        TextOutA(8, 240, notice.c_str(), 0, 0, kReformSmallFont, kReformNoticeColour, false, false);
    }
}

void UIItemReformWnd::DrawMaterialCounts()
{
    const int slashWidth = GetTextWidth("/", 0, 0, kReformSmallFont, false, false);
    for (size_t i = 0; i < m_materials.size(); ++i)
    {
        const int x = 42 + 69 * static_cast<int>(i % 3);
        const int y = 167 + 50 * static_cast<int>(i / 3);
        const int have = g_sessionMgr.CountInventoryItemsById(m_materials[i].GetItemId());
        const int need = m_materials[i].count;
        const uint32_t colour = have < need ? kReformShortColour : kReformCoveredColour;
        TextOutA(x - slashWidth / 2, y, "/", 0, 0, kReformSmallFont, 0x000000, false, false);
        const std::string haveText = std::to_string(have);
        TextOutRightAligned(x - slashWidth / 2, y, haveText.c_str(), 0, 0, kReformSmallFont, colour, false);
        TextOutA(x + slashWidth / 2, y, std::to_string(need).c_str(), 0, 0, kReformSmallFont, colour, false,
                 false);
    }
}
