#include "windows/boxes/CChoicePackageItemBoxWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <string>

namespace CChoicePackageParts
{
constexpr int kPackageCancelAnswer = 183;
constexpr int kPackageSetX = 14, kPackageItemX = 173;
constexpr int kPackageSetNameWidth = 145;
constexpr int kPackageFontHeight = 12, kPackageAmountFontHeight = 10;
constexpr int kPackageCloseTooltip = 1299;
constexpr uint32_t kPackageBlack = 0x000000;
constexpr uint32_t kPackageBackground = 0xFF000000;

std::string PackagePicture(const char* name)
{
    return UIPath((std::string("selectpackage\\") + name).c_str());
}

int PackageBarRange(int count)
{
    return count >= CChoicePackageItemBoxWnd::kRows ? count - CChoicePackageItemBoxWnd::kRows : 0;
}

} // namespace CChoicePackageParts

using namespace CChoicePackageParts;

CChoicePackageItemBoxWnd::~CChoicePackageItemBoxWnd() = default;

void CChoicePackageItemBoxWnd::OnCreate(int cx, int cy)
{
    UIBitmapButton* close = UIDialogParts::AddLookButton(this, kCloseId);
    UIDialogParts::SetButtonLook(close, "selectpackage\\", "btn_close_0.bmp", "btn_close_1.bmp", "btn_close_2.bmp", 0);
    close->Move(cx - close->m_width - 14, cy - close->m_height - 4);
    UIBitmapButton* select = UIDialogParts::AddLookButton(this, kSelectId);
    UIDialogParts::SetButtonLook(select, "selectpackage\\", "btn_select_0.bmp", "btn_select_1.bmp",
                                 "btn_select_2.bmp", 0);
    select->Move(close->m_x - select->m_width - 10, cy - select->m_height - 4);
    m_setBar = new UIScrollBar;
    m_setBar->Create(1, kTop, UIScrollBar::VERTICAL, cy - 45);
    AddChild(m_setBar);
    m_setBar->SetShow(0);
    m_itemBar = new UIScrollBar;
    m_itemBar->Create(cx - 14, kTop, UIScrollBar::VERTICAL, cy - 45);
    AddChild(m_itemBar);
    m_itemBar->SetShow(0);
    AddCloseButton(MsgStr(kPackageCloseTooltip), 0);
}

void CChoicePackageItemBoxWnd::OnProcess() {}

int CChoicePackageItemBoxWnd::SetCount() const
{
    return m_sets ? static_cast<int>(m_sets->GetBoxCount()) : 0;
}

const CChoicePackageMgr::Set* CChoicePackageItemBoxWnd::SelectedSetData() const
{
    if (!m_sets || m_selectedSet < 0)
        return nullptr;
    return m_sets->GetBox(static_cast<unsigned>(m_selectedSet));
}

int CChoicePackageItemBoxWnd::AmountX(int amount)
{
    return 203 - 5 * static_cast<int>(std::to_string(amount).size());
}

void CChoicePackageItemBoxWnd::ResetItemScroll()
{
    m_itemBar->SetShow(0);
    m_firstItemRow = 0;
    if (const CChoicePackageMgr::Set* set = SelectedSetData())
    {
        const int m = static_cast<int>(set->GetItemCount());
        m_itemBar->SetRange(PackageBarRange(m), kRows, m);
        m_itemBar->SetPos(0);
        if (m > kRows)
            m_itemBar->SetShow(1);
    }
    Invalidate();
}

int CChoicePackageItemBoxWnd::Scroll(UIWindow* bar, int rows)
{
    if (!m_sets || !bar || !bar->m_show)
        return 0;
    if (bar == m_setBar)
    {
        m_firstSetRow = std::max(std::min(m_firstSetRow + rows, SetCount() - kRows), 0);
        m_setBar->SetPos(m_firstSetRow);
    }
    else if (bar == m_itemBar)
    {
        const CChoicePackageMgr::Set* set = SelectedSetData();
        if (!set)
            return -1;
        const int m = static_cast<int>(set->GetItemCount());
        m_firstItemRow = std::max(std::min(m_firstItemRow + rows, m - kRows), 0);
        m_itemBar->SetPos(m_firstItemRow);
    }
    else
    {
        return 0;
    }
    bar->Invalidate();
    Invalidate();
    return rows;
}

void CChoicePackageItemBoxWnd::Choose()
{
    const CChoicePackageMgr::Set* set = SelectedSetData();
    if (!set || m_selectedSet >= SetCount())
        return;
    const std::string question = FormatMsgText(MsgStr(kConfirmMsg), {set->GetName()});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2) == kPackageCancelAnswer)
        return;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kModeChoose, m_inventoryIndex, m_boxItemId, set->GetBoxId(), 0);
}

int64_t CChoicePackageItemBoxWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kSelectId)
            Choose();
        else if (a == kCloseId)
            g_windowMgr.DeleteWindow(WID_CHOICE_PACKAGE_ITEM_BOX);
        else if (a == kResetItemsId)
            ResetItemScroll();
        return 0;
    case 7:
    case 9:
    case 10:
        return Scroll(sender, static_cast<int>(a));
    case kTakeMsg:
        m_sets = reinterpret_cast<const CChoicePackageMgr::Sets*>(a);
        if (!m_sets)
            return 0;
        m_boxItemId = static_cast<int>(b);
        m_inventoryIndex = static_cast<int>(c);
        m_selectedSet = -1;
        m_firstSetRow = 0;
        m_setBar->SetRange(PackageBarRange(SetCount()), kRows, SetCount());
        m_setBar->SetPos(0);
        m_setBar->SetShow(SetCount() >= kRows + 1 ? 1 : 0);
        m_itemBar->SetShow(0);
        m_firstItemRow = -1;
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void CChoicePackageItemBoxWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (!m_sets)
    {
        m_selectedSet = -1;
        return;
    }
    if (x > kPackageSetX && x < kPackageItemX && y > kTop && y < kTop + kRows * kRowHeight)
    {
        m_selectedSet = std::min(std::max(m_firstSetRow, 0) + (y - kTop) / kRowHeight, SetCount() - 1);
        ResetItemScroll();
        Invalidate();
    }
}

void CChoicePackageItemBoxWnd::OnRBtnDown(int x, int y)
{
    if (!m_sets)
    {
        m_selectedSet = -1;
        return;
    }
    const CChoicePackageMgr::Set* set = SelectedSetData();
    if (!set || x <= kPackageItemX || x >= m_width - 14 || y <= kTop || y >= kTop + kRows * kRowHeight ||
        m_firstItemRow == -1)
        return;
    // The row under the point may lie past the set's last item.
    const int index = (y - kTop) / kRowHeight + m_firstItemRow;
    const ITEM_RECORD* item = set->GetItem(static_cast<unsigned>(index));
    if (!item)
        return;
    if (UIWindow* describe = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        describe->SendMsg(this, 24, reinterpret_cast<intptr_t>(item));
    Invalidate();
}

void CChoicePackageItemBoxWnd::OnMouseHover(int x, int /*y*/)
{
    m_wheelOnSets = x < kPackageItemX + 1;
}

void CChoicePackageItemBoxWnd::OnWheel(int delta)
{
    UIScrollBar* bar = m_wheelOnSets ? m_setBar : m_itemBar;
    if (bar && bar->m_show)
        SendMsg(bar, 7, delta < 0 ? 1 : -1);
}

void CChoicePackageItemBoxWnd::OnDraw()
{
    FillRect(0, 0, m_width, m_height, kPackageBackground);
    DrawBitmap(0, 0, GetUIBitmap(PackagePicture("bg_select.bmp")), 1);
    const ITEM_DESC* desc = FindItemDesc(m_boxItemId);
    DrawTitleBar(true, desc && desc->identifiedDisplayName ? desc->identifiedDisplayName : "", 0);
    if (!m_sets)
        return;
    for (int r = 0; r < kRows; ++r)
    {
        const int y = kTop + kRowHeight * r;
        const int number = m_firstSetRow + r;
        const CChoicePackageMgr::Set* set = m_sets->GetBox(static_cast<unsigned>(number));
        if (!set)
        {
            DrawBitmap(kPackageSetX, y, GetUIBitmap(PackagePicture("btn_set_empty.bmp")), 1);
            continue;
        }
        DrawBitmap(kPackageSetX, y,
                   GetUIBitmap(PackagePicture(number == m_selectedSet ? "btn_set_press.bmp" : "btn_set_list.bmp")), 1);
        std::string name;
        GetEllipsisTextW(name, set->GetName().c_str(), kPackageSetNameWidth);
        TextOutA(24, y + 11, name.c_str(), static_cast<int>(name.size()), 0, kPackageFontHeight, kPackageBlack, false,
                 false);
    }
    const CChoicePackageMgr::Set* set = SelectedSetData();
    if (!set)
        return;
    for (int r = 0; r < kRows; ++r)
    {
        const ITEM_RECORD* item = set->GetItem(static_cast<unsigned>(m_firstItemRow + r));
        if (!item)
            continue;
        const int y = kTop + kRowHeight * r;
        const bool timed = item->rental != 0, options = item->randomOptionCount != 0;
        const char* back = timed && options ? "item_list_timeran.bmp"
                           : timed          ? "item_list_time.bmp"
                           : options        ? "item_list_ranop.bmp"
                                            : "item_list.bmp";
        DrawBitmap(kPackageItemX, y, GetUIBitmap(PackagePicture(back)), 1);
        DrawItemIcon(178, y + 5, item, true);
        const std::string amount = std::to_string(item->count);
        TextOutA(AmountX(item->count), y + 24, amount.c_str(), static_cast<int>(amount.size()), 0,
                 kPackageAmountFontHeight, kPackageBlack, false, false);
        DrawItemName(217, y + 11, kPackageSetNameWidth, item, kPackageFontHeight);
    }
}
