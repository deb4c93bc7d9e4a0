#include "windows/trading/UIParaResultWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/trading/NpcDealParts.h"

namespace UIParaResultParts
{
constexpr int kParaResultNameWidth = 110;
constexpr int kParaResultButtonRow = 24;
constexpr int kParaResultOkInset = 61;
} // namespace UIParaResultParts

using namespace UIParaResultParts;

void UIParaResultWnd::OnCreate(int cx, int cy)
{
    m_total = new UIStaticText;
    m_total->Create(160, 15);
    m_total->Move(12, cy - 21);
    AddChild(m_total);
    m_title = NpcDealParts::AddTitle(*this, 70, MsgStr(kTitleMsg));
    AddGripAndScrollBar(cx, cy);
    PlaceScrollBar(cx - 15, 14, cy - m_bottom - m_top - kGridY);
    m_controls[0] =
        UIDialogParts::AddButton(this, kOkId, cx - kParaResultOkInset, cy - kParaResultButtonRow, "btn_ok", "OK");
    m_defaultButtonId = kOkId;
    m_columns = 1;
    m_visibleRows = ListRows(cy);
    SendMsg(nullptr, kMsgRefresh);
}

void UIParaResultWnd::ShowTotal(int64_t total)
{
    if (m_total)
        m_total->SetTextFitWidth(NpcDealParts::TotalText(total, "Vodo").c_str());
}

void UIParaResultWnd::ResizeResult(int width, int height)
{
    const NpcDealParts::Size size = NpcDealParts::SnapSize(width, height);
    if (size.width != m_width || size.height != m_height)
        Resize(size.width, size.height);
    m_columns = 1;
    m_visibleRows = ListRows(m_height);
    PlaceGripAndScrollBar(m_width, m_height, m_height - m_top - m_bottom - kGridY);
    PlaceScrollBar(m_width - 15, 14, m_height - m_top - m_bottom - kGridY);
    UpdateScrollBar();
    if (m_total)
        m_total->Move(12, m_height - 20);
    if (m_controls[0])
        m_controls[0]->Move(m_width - kParaResultOkInset, m_height - kParaResultButtonRow);
    Move((g_windowMgr.m_screenWidth - m_width) / 2, (g_windowMgr.m_screenHeight - m_height) / 2);
    g_windowMgr.StoreWindowRect(this);
}

void UIParaResultWnd::AddItem(const ITEM_RECORD& record, int price)
{
    ITEM_RECORD entry = record;
    entry.SetItemId(entry.GetItemId());
    entry.price = entry.basePrice = price;
    entry.damaged = 0;
    entry.markFlag = 0;
    m_itemList.push_back(entry);
    UpdateScrollBar();
    Invalidate();
}

int64_t UIParaResultWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == kOkId)
        {
            ModeMsg(kModeCloseShop);
            ModeMsg(kModeCloseDeal);
            g_sessionMgr.ClearNpcShopLists();
        }
        return 0;
    case kMsgResize:
        if (a == kGripCorner)
            ResizeResult(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        ShowTotal(NpcDealParts::ListTotal(*this));
        Invalidate();
        return 0;
    case kMsgLayout:
        ShowTotal(0);
        return 0;
    case NpcDealParts::kMsgModeSet:
        m_selected = -1;
        if (m_title)
            m_title->SetTextFitWidth(MsgStr(kTitleMsg));
        SendMsg(this, kMsgResize, kGripCorner, m_width, a);
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIParaResultWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/) {}

void UIParaResultWnd::OnLBtnDblClk(int /*x*/, int /*y*/) {}

void UIParaResultWnd::OnLBtnDown(int x, int y)
{
    NpcDealParts::SelectAt(*this, m_selected, x, y, true);
}

std::string UIParaResultWnd::BalloonText(const ITEM_RECORD& item)
{
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string deal = FormatThousands(static_cast<int64_t>(item.price));
    if (item.basePrice == item.price)
        return name + " " + deal + " Vodo";
    return name + " " + std::to_string(item.basePrice) + " -> " + deal + " Vodo";
}

void UIParaResultWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    ShowBalloonOverCell(BalloonText(item), x, y, CSessionMgr::GetItemNameColor(item));
}

void UIParaResultWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAt(NpcDealParts::SelectAt(*this, m_selected, x, y, false));
    if (item.index != 0)
        Describe(item);
}

void UIParaResultWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    const int rows = ListRows(m_height);
    FillRect(kGridX, kGridY, m_width - 50, kCell * rows, SkinColorChip(2, 2));
    for (int r = 0; r < rows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    NpcDealParts::DrawRows(*this, m_selected, kParaResultNameWidth, "Z");
}
