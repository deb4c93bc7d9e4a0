#include "windows/vending/UIMerchantShopMakeWnd.h"

#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIEditCtrlWheel.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "game/mode/SDragState.h"
#include "game/mode/ShopSessionValues.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "session/ItemCountSum.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/login/UIDialogParts.h"
#include "windows/trading/NpcDealParts.h"
#include "windows/vending/MerchantShopParts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace UIMerchantShopMakeParts
{
constexpr int kMakeBaseRows = 4;
constexpr int kMakeListTop = 54;
constexpr int kMakeTitleBytes = 36;
constexpr int kMakePriceBytes = 14;
constexpr int kMakeCountBytes = 5;
constexpr int kMakeLimitBytes = 15;
constexpr int kMakeChatRoomWindow = 28;
constexpr int kMakeChatRoomMakeWindow = 27;
constexpr int kMakeNoteWindow = 333;
constexpr int kMakeTradeWindow = 31;
constexpr int kMakeYes = 182;
constexpr int64_t kMakeHighPrice = 10000000;
constexpr int64_t kMakeHundredMillion = 100000000;
constexpr int64_t kMakeBuyingPriceCap = 99990000;
constexpr int kMakeHeldCap = 9999;
constexpr int64_t kMakeInt32Max = 2147483647;
constexpr uint32_t kMakeRed = 0x0000FF;
constexpr uint32_t kMakePink = 0x6464FF;
constexpr uint32_t kMakeCellChoiceColour = 0x00FFFF;
constexpr uint32_t kMakeListEdge = 0x96FFFF;
constexpr uint32_t kMakeListLine = 0x5AFFFF;
constexpr uint32_t kMakeListMoney = 0x78FFFF;

const char* MakeStr(int id)
{
    return MsgStr(id);
}

void MakeChat(const std::string& text, uint32_t colour)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), colour, 0, 0);
}

} // namespace UIMerchantShopMakeParts

using namespace UIMerchantShopMakeParts;

UIMerchantShopMakeWnd::UIMerchantShopMakeWnd(int buyingStore) : m_isBuyingStore(buyingStore ? 1 : 0)
{
    m_columns = 1;
    m_visibleRows = kMakeBaseRows;
}

// ---- Reading and composing ---------------------------------------------------------------

bool UIMerchantShopMakeWnd::ReadNumber(const std::string& text, int64_t* value)
{
    std::string buffer = text + " ";
    if (!CSessionMgr::IsNumericText(buffer.data()))
        return false;
    // At most 15 digits fit the inputs; anything longer is held at the 64-bit ceiling
    // rather than wrapped.
    int64_t v = 0;
    for (char c : buffer)
    {
        if (c < '0' || c > '9')
            continue;
        if (v > (INT64_MAX - 9) / 10)
        {
            v = INT64_MAX;
            break;
        }
        v = v * 10 + (c - '0');
    }
    if (value)
        *value = v;
    return true;
}

int64_t UIMerchantShopMakeWnd::Tax(int64_t price)
{
    const int rate = price > kMakeHighPrice ? 5 : 0;
    return static_cast<int64_t>(static_cast<double>(price) * rate * 0.01);
}

int64_t UIMerchantShopMakeWnd::LimitFor(const std::vector<std::pair<int64_t, int64_t>>& priceAndCount)
{
    int64_t total = 0;
    for (const auto& [price, count] : priceAndCount)
        total += (price + Tax(price)) * count;
    return total;
}

std::string UIMerchantShopMakeWnd::HighPriceQuestion(const std::string& itemName, int64_t value)
{
    std::string text = FormatMsgText(MakeStr(2473), {itemName});
    const int64_t unit = std::atoll(MakeStr(2474)) > 0 ? std::atoll(MakeStr(2474)) : kMakeHundredMillion;
    if (value / unit > 0)
        text += FormatMsgText(MakeStr(2475), {std::to_string(value / unit)});
    if ((value % unit) / kMakeHighPrice > 0)
        text += FormatMsgText(MakeStr(2477), {std::to_string((value % unit) / kMakeHighPrice)});
    text += MakeStr(2478);
    return text;
}

std::string UIMerchantShopMakeWnd::Text(UIEditCtrl* edit)
{
    return edit ? edit->GetText() : std::string();
}

UIEditCtrl* UIMerchantShopMakeWnd::PriceEdit(int slot) const
{
    return slot >= 0 && slot < m_slotCount ? m_priceEdits[static_cast<size_t>(slot)] : nullptr;
}

UIEditCtrl* UIMerchantShopMakeWnd::CountEdit(int slot) const
{
    return slot >= 0 && slot < std::min(m_slotCount, kMaxBuyingSlots) ? m_countEdits[static_cast<size_t>(slot)]
                                                                       : nullptr;
}

ITEM_RECORD UIMerchantShopMakeWnd::SessionEntryAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(g_sessionMgr.m_shopMakeItems.size()))
        return ITEM_RECORD();
    return *std::next(g_sessionMgr.m_shopMakeItems.begin(), position);
}

// ---- Creation and layout -----------------------------------------------------------------

void UIMerchantShopMakeWnd::OnCreate(int cx, int cy)
{
    m_titleEdit = new UIEditCtrl;
    m_titleEdit->Create(cx - 66, 16);
    m_titleEdit->Move(41, 22);
    m_titleEdit->m_maxLength = kMakeTitleBytes;
    m_titleEdit->SetBackColor(232, 232, 232);
    m_titleEdit->SetText("");
    AddChild(m_titleEdit);
    g_windowMgr.SetFocusEdit(m_titleEdit);

    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(cx - 15, 17, UIScrollBar::VERTICAL, cy - 58);
    AddChild(m_scrollBar);

    m_slotCount = std::clamp(g_shopSession.shopSlotCount, 0, m_isBuyingStore ? kMaxBuyingSlots : kMaxVendingSlots);
    m_columns = 1;
    m_baseRows = kMakeBaseRows;
    const auto makeEdit = [this](int w, int x, int y, int bytes) {
        auto* edit = new UIEditCtrlWheel;
        edit->Create(w, 16);
        edit->Move(x, y);
        edit->m_maxLength = bytes;
        edit->SetBackColor(232, 232, 232);
        edit->SetText("0");
        AddChild(edit);
        return edit;
    };
    for (int i = 0; i < m_slotCount; ++i)
    {
        const int y = kMakeListTop + kRowHeight * i;
        if (m_isBuyingStore)
            m_countEdits[static_cast<size_t>(i)] = makeEdit(42, cx - 231, y, kMakeCountBytes);
        UIEditCtrlWheel* price = makeEdit(94, cx - 119, y, kMakePriceBytes);
        m_priceEdits[static_cast<size_t>(i)] = price;
        if (!m_isBuyingStore)
            SetEditable(price, false);
    }
    if (m_isBuyingStore)
    {
        const char* label = MakeStr(1723);
        const int labelWidth = GetTextWidth(label, static_cast<int>(std::strlen(label)), 0, 12, false, false);
        m_limitEdit = makeEdit(94, labelWidth + 10, cy - 17, kMakeLimitBytes);
    }
    m_okButton = UIDialogParts::AddButton(this, kOkId, cx - 92, cy - 24, "btn_ok", "OK");
    m_cancelButton = UIDialogParts::AddButton(this, kCancelId, cx - 46, cy - 24, "btn_cancel", "Cancel");
    if (g_uiReplayHooks.playbackMode == nullptr || g_uiReplayHooks.playbackMode() != 6)
        g_sessionMgr.m_shopMakeItems.clear();
    if (!m_isBuyingStore)
    {
        m_confirmCheckBox = new UICheckBox;
        m_confirmCheckBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                              MakeStr(2479));
        m_confirmCheckBox->Create(140, 12);
        m_confirmCheckBox->Move(12, cy - 20);
        m_confirmCheckBox->SetCheckNoNotify(g_itemSession.highPriceConfirm ? 1 : 0);
        AddChild(m_confirmCheckBox);
    }
    m_initialHeight = cy;
    SendMsg(this, kMsgRefresh);
    auto* info = new UIBitmapButton;
    const std::string infoPicture = UIPath("basic_interface\\bt_shopinfo.bmp");
    UIDialogParts::PlaceButton(this, info, kInfoId, cx - 23, 20, {infoPicture, infoPicture, infoPicture}, 16, 16);
}

void UIMerchantShopMakeWnd::UpdateLayout()
{
    if (!m_scrollBar)
        return;
    const int base = m_initialHeight - m_baseRows * kRowHeight;
    m_fitRows = std::min((g_windowMgr.m_screenHeight - base) / kRowHeight, m_slotCount);
    m_fitRows = std::max(m_fitRows, 1);
    const int n = static_cast<int>(m_itemList.size());
    if (n >= m_baseRows)
    {
        int rows = n;
        if (n > m_fitRows)
        {
            m_scrollable = 1;
            m_scrollBar->SetRange(n - m_fitRows, m_fitRows, n);
            m_firstRow = std::clamp(m_firstRow, 0, n - m_fitRows);
            m_scrollBar->SetPos(m_firstRow);
            rows = m_fitRows;
        }
        else
        {
            m_scrollable = 0;
            m_firstRow = 0;
            m_scrollBar->SetRange(0, m_fitRows, n);
        }
        Resize(m_width, rows * kRowHeight + base);
        if (m_confirmCheckBox)
            m_confirmCheckBox->Move(12, m_height - 20);
        for (UIWindow* button : {static_cast<UIWindow*>(m_okButton), static_cast<UIWindow*>(m_cancelButton),
                                 static_cast<UIWindow*>(m_importButton)})
            if (button)
                button->Move(button->m_x, m_height - 24);
        m_scrollBar->Resize(m_scrollBar->m_width, m_height - 58);
    }
    m_visibleRows = std::max((m_height - base) / kRowHeight, m_baseRows);
    m_scrollBar->Invalidate();
}

int UIMerchantShopMakeWnd::Scroll(int rows, int from)
{
    const int old = m_firstRow;
    const int wanted = from + rows;
    if (wanted != old && m_scrollBar)
    {
        m_firstRow = wanted;
        const int n = static_cast<int>(m_itemList.size());
        const int over = std::max(n - m_fitRows, 0);
        if (over != 0)
        {
            m_scrollable = 1;
            m_scrollBar->SetRange(over, m_fitRows, n);
            m_firstRow = std::clamp(m_firstRow, 0, over);
            m_scrollBar->SetPos(m_firstRow);
        }
        else
        {
            m_scrollable = 0;
            m_firstRow = 0;
            m_scrollBar->SetRange(0, m_fitRows, n);
        }
        m_scrollBar->Invalidate();
        Invalidate();
    }
    return m_firstRow - old;
}

void UIMerchantShopMakeWnd::OnWheel(int delta)
{
    if (!m_scrollable)
        return;
    const int step = std::min(m_baseRows - 1, 3);
    SendMsg(m_scrollBar, kMsgScroll, delta >= 0 ? -step : step);
}

void UIMerchantShopMakeWnd::SaveInfo()
{
    SaveRectTo(m_windowInfo);
}

// ---- Inputs --------------------------------------------------------------------------------

void UIMerchantShopMakeWnd::SetEditable(UIEditCtrl* edit, bool editable)
{
    if (!edit)
        return;
    edit->m_readOnly = editable ? 0 : 1;
    if (editable)
        edit->SetBackColor(232, 232, 232);
    else
        edit->SetBackColor(182, 182, 182);
    edit->Invalidate();
}

void UIMerchantShopMakeWnd::FocusAndSelect(UIEditCtrl* edit)
{
    if (!edit)
        return;
    g_windowMgr.SetFocusEdit(edit);
    edit->SelectAll();
}

void UIMerchantShopMakeWnd::SetPrice(int slot, int64_t value)
{
    UIEditCtrl* edit = PriceEdit(slot);
    if (!edit)
        return;
    const UIMoneyColors colours = GetMoneyColor(value);
    edit->m_textColor = colours.colour;
    edit->m_secondColor = static_cast<int32_t>(colours.second);
    edit->SetText(FormatThousands(value).c_str());
}

void UIMerchantShopMakeWnd::ResetPrice(int slot)
{
    UIEditCtrl* edit = PriceEdit(slot);
    if (!edit)
        return;
    edit->SetText("0");
    FocusAndSelect(edit);
}

int UIMerchantShopMakeWnd::FocusedSlot() const
{
    const UIWindow* focus = g_windowMgr.GetFocusEdit();
    if (!focus)
        return -1;
    for (int i = 0; i < m_slotCount; ++i)
        if (m_priceEdits[static_cast<size_t>(i)] == focus)
            return i;
    return -1;
}

bool UIMerchantShopMakeWnd::AskYes(const std::string& text)
{
    return g_windowMgr.ErrorMsg(text.c_str(), 2, 0, 0, 0, nullptr, 280, 120) == kMakeYes;
}

void UIMerchantShopMakeWnd::Notice(int msgId)
{
    g_windowMgr.ErrorMsg(MakeStr(msgId), 0, 0, 0, 0, nullptr, 280, 120);
}

void UIMerchantShopMakeWnd::NoticeNamed(int msgId, const ITEM_RECORD& item)
{
    const std::string text = FormatMsgText(MakeStr(msgId), {CSessionMgr::GetItemDisplayName(item)});
    g_windowMgr.ErrorMsg(text.c_str(), 0, 0, 0, 0, nullptr, 280, 120);
}

void UIMerchantShopMakeWnd::OnProcess()
{
    if (m_limitEdit)
        ComputeLimit();
    else
        TypePrice();
}

void UIMerchantShopMakeWnd::ComputeLimit()
{
    std::vector<std::pair<int64_t, int64_t>> rows;
    const int n = std::min(static_cast<int>(m_itemList.size()), m_slotCount);
    for (int i = 0; i < n; ++i)
    {
        int64_t price = 0, count = 0;
        std::string text = Text(PriceEdit(i));
        if (text.size() > 23)
            text.resize(23);
        if (!ReadNumber(text, &price))
            price = 0;
        if (!ReadNumber(Text(CountEdit(i)), &count))
            count = 0;
        rows.emplace_back(price, count);
    }
    const std::string limit = std::to_string(LimitFor(rows));
    if (Text(m_limitEdit) != limit)
    {
        m_limitEdit->SetText(limit.c_str());
        InvalidateAll();
    }
}

void UIMerchantShopMakeWnd::TypePrice()
{
    if (g_windowMgr.m_modalWnd)
        return;
    const int focused = FocusedSlot();
    if (focused != m_selectedSlot)
    {
        if (focused != -1)
            m_lastText = Text(PriceEdit(focused));
        CommitPriceSlot(focused);
        InvalidateAll();
        return;
    }
    if (focused == -1)
        return;
    UIEditCtrl* edit = PriceEdit(focused);
    const std::string text = Text(edit);
    const int len = static_cast<int>(text.size());
    if (len == m_lastTextLength)
        return;
    m_lastTextLength = len;
    if (len == 0)
        return;
    int64_t value = 0;
    if (!ReadNumber(text, &value))
    {
        Notice(602);
        edit->SetText(m_lastText.c_str());
        m_lastTextLength = static_cast<int>(m_lastText.size());
        g_windowMgr.SetFocusEdit(edit);
        return;
    }
    if (value > kPriceCeiling)
    {
        if (!AskYes(MakeStr(2467)))
        {
            edit->SetText(m_lastText.c_str());
            m_lastTextLength = static_cast<int>(m_lastText.size());
            g_windowMgr.SetFocusEdit(edit);
            return;
        }
        value = kPriceCeiling;
        g_windowMgr.SetFocusEdit(edit);
    }
    SetPrice(focused, value);
    m_lastText = Text(edit);
    m_lastTextLength = static_cast<int>(m_lastText.size());
    edit->MoveCaretToEnd();
}

bool UIMerchantShopMakeWnd::CommitPriceSlot(int next)
{
    UIEditCtrl* edit = PriceEdit(m_selectedSlot);
    if (!edit || !g_itemSession.highPriceConfirm)
    {
        m_selectedSlot = next;
        return true;
    }
    int64_t value = 0;
    if (!ReadNumber(Text(edit), &value))
    {
        Notice(602);
        ResetPrice(m_selectedSlot);
        return false;
    }
    value = std::clamp<int64_t>(value, 0, kMakeInt32Max);
    if (value > kPriceCeiling)
    {
        if (!AskYes(MakeStr(2467)))
        {
            ResetPrice(m_selectedSlot);
            return false;
        }
        edit->SetText("1000000000");
        Invalidate();
        value = kPriceCeiling;
    }
    const int64_t high = std::atoll(MakeStr(2476)) > 0 ? std::atoll(MakeStr(2476)) : kMakeHighPrice;
    if (value >= high)
    {
        // The item's own name, without its refine level or card words.
        const std::string name = SessionEntryAt(m_selectedSlot).GetItemName();
        if (!AskYes(HighPriceQuestion(name, value)))
        {
            ResetPrice(m_selectedSlot);
            return false;
        }
    }
    SetPrice(m_selectedSlot, value);
    m_selectedSlot = next;
    if (UIEditCtrl* nextEdit = PriceEdit(next))
    {
        nextEdit->SetTextColor(0, 0, 0, -1);
        FocusAndSelect(nextEdit);
    }
    else
    {
        g_windowMgr.SetFocusEdit(nullptr);
    }
    return true;
}

// ---- OK, Cancel and the cell choice ------------------------------------------------------

void UIMerchantShopMakeWnd::OnOk()
{
    if (WindowOpen(kMakeChatRoomWindow) || WindowOpen(kMakeChatRoomMakeWindow))
    {
        Notice(587);
        if (m_isPlacedStall)
            ModeMsg(m_isBuyingStore ? 299 : 297);
        else
            // The form's own window goes (the buying store's too), through the path Cancel
            // takes: the server hears that the set-up is given up, as on Cancel, rather than
            // keep waiting for a shop that will not open.
            OnCancel();
        return;
    }
    if (!m_isBuyingStore && !CommitPriceSlot(-1))
        return;
    if (m_isBuyingStore && m_itemList.empty())
    {
        Notice(1724);
        return;
    }
    const int listed = static_cast<int>(g_sessionMgr.m_shopMakeItems.size());
    bool freeItem = false, overCeiling = false;
    for (int i = 0; i < m_slotCount; ++i)
    {
        int64_t value = 0;
        if (!ReadNumber(Text(PriceEdit(i)), &value))
        {
            Notice(602);
            return;
        }
        value = std::clamp<int64_t>(value, 0, kMakeInt32Max);
        if (m_isBuyingStore)
        {
            if (i >= listed)
                break;
            const ITEM_RECORD entry = SessionEntryAt(i);
            if (value == 0)
            {
                NoticeNamed(1725, entry);
                return;
            }
            if (value > kMakeBuyingPriceCap)
            {
                NoticeNamed(1726, entry);
                return;
            }
            continue;
        }
        if (listed == 0)
        {
            Notice(2494);
            return;
        }
        if (i >= listed)
            continue;
        const ITEM_RECORD entry = SessionEntryAt(i);
        if (entry.index == 0)
            return;
        if (!entry.identified)
        {
            Notice(603);
            return;
        }
        if (value == 0)
            freeItem = true;
        if (!g_itemSession.highPriceConfirm && value > kPriceCeiling)
            overCeiling = true;
    }
    if (!m_isBuyingStore)
    {
        if (freeItem && !AskYes(MakeStr(604)))
            return;
        if (overCeiling && !AskYes(MakeStr(2467)))
            return;
    }
    int64_t limit = 0;
    if (m_isBuyingStore)
    {
        for (int i = 0; i < std::min(m_slotCount, kMaxBuyingSlots); ++i)
        {
            int64_t wanted = 0;
            if (!ReadNumber(Text(CountEdit(i)), &wanted))
            {
                Notice(602);
                return;
            }
            if (i >= listed)
                break;
            const ITEM_RECORD entry = SessionEntryAt(i);
            wanted = std::clamp<int64_t>(wanted, 0, kMakeInt32Max);
            if (wanted == 0)
            {
                NoticeNamed(1727, entry);
                return;
            }
            if (wanted + entry.count > kMakeHeldCap)
            {
                NoticeNamed(1728, entry);
                return;
            }
        }
        ReadNumber(Text(m_limitEdit), &limit);
        if (limit > static_cast<int64_t>(g_playerParams.money))
        {
            WriteChatNotice(3683);
            return;
        }
        if (limit > kMakeInt32Max)
        {
            WriteChatNotice(1870);
            return;
        }
    }
    const std::string title = Text(m_titleEdit);
    if (title.empty())
    {
        Notice(225);
        return;
    }
    if (!g_textFilter.IsCleanText(title.c_str()))
    {
        Notice(14);
        return;
    }
    const auto store = [this](int count, UIEditCtrl* (UIMerchantShopMakeWnd::*edit)(int) const, bool amounts) {
        for (int i = 0; i < count; ++i)
        {
            const std::string text = Text((this->*edit)(i));
            if (text.empty() && g_serviceType == 2)
            {
                Notice(602);
                return false;
            }
            int64_t value = 0;
            ReadNumber(text, &value);
            const int v = static_cast<int>(std::clamp<int64_t>(value, 0, kMakeInt32Max));
            if (amounts)
                g_sessionMgr.SetShopMakeItemAmount(i, v);
            else
                g_sessionMgr.SetShopMakeItemPrice(i, v);
        }
        return true;
    };
    if (!store(m_slotCount, &UIMerchantShopMakeWnd::PriceEdit, false))
        return;
    if (m_isBuyingStore && !store(std::min(m_slotCount, kMaxBuyingSlots), &UIMerchantShopMakeWnd::CountEdit, true))
        return;
    if (m_isPlacedStall)
        SetChoosingCell(true);
    else if (m_isBuyingStore)
        ModeMsg(271, reinterpret_cast<intptr_t>(title.c_str()), 1, static_cast<intptr_t>(limit));
    else
        ModeMsg(82, reinterpret_cast<intptr_t>(title.c_str()), 1);
    RecordWindowText(0, title.c_str());
    if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
        backup->SetTitle(title);
}

void UIMerchantShopMakeWnd::WriteChatNotice(int msgId)
{
    MakeChat(MakeStr(msgId), kMakePink);
}

void UIMerchantShopMakeWnd::OnCancel()
{
    if (m_isPlacedStall)
    {
        if (m_choosingCell)
            SetChoosingCell(false);
        else
            ModeMsg(m_isBuyingStore ? 299 : 297);
        return;
    }
    if (m_isBuyingStore)
    {
        ModeMsg(271, 0, 0, 0);
        g_windowMgr.DeleteWindow(WID_BUYING_STORE_MAKE);
    }
    else
    {
        const std::string title = Text(m_titleEdit);
        ModeMsg(82, reinterpret_cast<intptr_t>(title.c_str()), 0);
        g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
    }
}

void UIMerchantShopMakeWnd::SetChoosingCell(bool on)
{
    UIWindow* mirror = g_windowMgr.GetWindow(MirrorId());
    if (!mirror)
        return;
    m_choosingCell = on ? 1 : 0;
    SetShow(on ? 0 : 1);
    mirror->SetShow(on ? 0 : 1);
    if (on)
    {
        MakeChat(MakeStr(2930), kMakeCellChoiceColour);
    }
    else
    {
        m_cellX = -1;
        m_cellY = -1;
    }
}

void UIMerchantShopMakeWnd::SetChosenCell(int x, int y)
{
    m_cellX = static_cast<int16_t>(x);
    m_cellY = static_cast<int16_t>(y);
}

void UIMerchantShopMakeWnd::SendOpenAfterPlacement()
{
    const std::string title = Text(m_titleEdit);
    if (m_isBuyingStore)
    {
        int64_t limit = 0;
        ReadNumber(Text(m_limitEdit), &limit);
        ModeMsg(298, reinterpret_cast<intptr_t>(title.c_str()), static_cast<intptr_t>(limit));
    }
    else
    {
        ModeMsg(296, reinterpret_cast<intptr_t>(title.c_str()));
    }
}

void UIMerchantShopMakeWnd::EnablePlacement(const std::vector<uint16_t>& indexes)
{
    m_isPlacedStall = 1;
    if (!m_isBuyingStore)
    {
        std::vector<short> shorts(indexes.begin(), indexes.end());
        g_sessionMgr.SetMirrorFromInventory(static_cast<int>(shorts.size()), shorts.data());
    }
    if (UIWindow* mirror = g_windowMgr.GetWindow(MirrorId()))
        mirror->SendMsg(this, kMsgRefresh);
}

// ---- The list ------------------------------------------------------------------------------

ITEM_RECORD UIMerchantShopMakeWnd::ItemAtPoint(int x, int y) const
{
    if (x < 1 || x >= m_width - 20 || y < 27 || y >= m_fitRows * kRowHeight + 44)
        return ITEM_RECORD();
    const int row = (y - 44) / kRowHeight;
    ITEM_RECORD hit;
    int i = 0, j = 0;
    for (const ITEM_RECORD& item : m_itemList)
    {
        if (i++ < m_firstRow * m_columns || IsHiddenItem(item))
            continue;
        if (j == row * m_columns)
        {
            hit = item;
            break;
        }
        ++j;
    }
    return x < 35 ? hit : ITEM_RECORD();
}

void UIMerchantShopMakeWnd::Refresh(int removedPosition)
{
    RefillList(static_cast<int>(g_sessionMgr.m_shopMakeItems.size()), [this](int i) { return SessionEntryAt(i); });
    if (removedPosition > 0 && !m_isBuyingStore)
    {
        const int p = removedPosition - 1;
        if (m_selectedSlot >= p)
            --m_selectedSlot;
        const int n = static_cast<int>(m_itemList.size());
        if (p == n)
        {
            if (UIEditCtrl* edit = PriceEdit(p))
            {
                const UIMoneyColors colours = GetMoneyColor(0);
                edit->m_textColor = colours.colour;
                edit->m_secondColor = static_cast<int32_t>(colours.second);
                edit->SetText("0");
            }
            g_windowMgr.SetFocusEdit(p == 0 ? m_titleEdit : PriceEdit(p - 1));
        }
        else
        {
            g_windowMgr.SetFocusEdit(PriceEdit(p));
        }
        for (int j = p; j <= m_slotCount - 2; ++j)
        {
            UIEditCtrl* here = PriceEdit(j);
            UIEditCtrl* below = PriceEdit(j + 1);
            if (!here || !below)
                break;
            here->SetText(Text(below).c_str());
            below->SetText("0");
            for (UIEditCtrl* e : {here, below})
            {
                int64_t v = 0;
                ReadNumber(Text(e), &v);
                const UIMoneyColors colours = GetMoneyColor(v);
                e->m_textColor = colours.colour;
                e->m_secondColor = static_cast<int32_t>(colours.second);
            }
        }
        SetEditable(PriceEdit(n), false);
        InvalidateAll();
    }
    UpdateLayout();
    Invalidate();
}

void UIMerchantShopMakeWnd::OnDrop(int /*x*/, int /*y*/, UIDragInfo* /*drag*/)
{
    const SDragState* drag = Drag();
    if (!drag || WindowOpen(kMakeTradeWindow))
    {
        CancelDrag();
        return;
    }
    if (drag->sourceKind == SOURCE_VENDING_MIRROR)
    {
        if (drag->count == 1)
            SendMsg(this, kMsgCompleteMove);
        else
            AskCount(UIItemDropCntWnd::VENDING_SETUP);
        return;
    }
    if (drag->sourceKind == SOURCE_BUYING_MIRROR)
    {
        SendMsg(this, kMsgCompleteMove);
        return;
    }
    CancelDrag();
}

void UIMerchantShopMakeWnd::AddDragged()
{
    const SDragState* drag = Drag();
    if (!drag)
        return;
    ITEM_RECORD mirrorEntry;
    for (const ITEM_RECORD& e : g_sessionMgr.m_mirrorItems)
        if (e.index == drag->itemNumber)
            mirrorEntry = e;
    ITEM_RECORD item = NpcDealParts::FromDrag(*drag, mirrorEntry);
    const int listed = static_cast<int>(g_sessionMgr.m_shopMakeItems.size());
    if (drag->sourceKind == SOURCE_BUYING_MIRROR)
    {
        if (m_slotCount > listed)
        {
            if (!g_sessionMgr.AddShopMakeItem(item, true, true))
                Notice(1729);
            else
                g_sessionMgr.RemoveMirrorItem(item, 1, true);
        }
        const int i = std::clamp(static_cast<int>(g_sessionMgr.m_shopMakeItems.size()) - 1, 0,
                                 std::max(std::min(m_slotCount, kMaxBuyingSlots) - 1, 0));
        if (UIEditCtrl* price = PriceEdit(i); price && Text(price).empty())
        {
            price->SetText("0");
            FocusAndSelect(price);
        }
        else if (UIEditCtrl* count = CountEdit(i); count && Text(count).empty())
        {
            count->SetText("0");
            FocusAndSelect(count);
        }
    }
    else if (drag->sourceKind == SOURCE_VENDING_MIRROR)
    {
        int held = 0;
        for (const ITEM_RECORD& e : g_sessionMgr.m_shopMakeItems)
            if (e.index == item.index)
                held = e.count;
        if (int64_t{held} + item.count > kSameItemCap)
        {
            item.count = ItemCountSum(kSameItemCap, -int64_t{held});
            g_windowMgr.SendMsg(3, 0, 0, 0, 0);
            MakeChat(FormatMsgText(MakeStr(1705), {std::to_string(kSameItemCap)}), kMakeRed);
        }
        if (item.count <= 0)
        {
            CancelDrag();
            return;
        }
        const bool full = m_slotCount <= listed;
        const bool inMirror = mirrorEntry.index != 0 && mirrorEntry.count != 0;
        if (inMirror && (!full || held != 0))
        {
            g_sessionMgr.AddShopMakeItem(item, false, true);
            g_sessionMgr.RemoveMirrorItem(item, 0, true);
        }
        int p = 0;
        std::string remembered;
        bool found = false;
        int position = 0;
        for (const ITEM_RECORD& e : m_itemList)
        {
            if (e.index == item.index)
            {
                found = true;
                break;
            }
            ++position;
        }
        if (found)
        {
            p = position;
            remembered = Text(PriceEdit(p));
        }
        else
        {
            p = static_cast<int>(g_sessionMgr.m_shopMakeItems.size()) - 1;
        }
        // The slot clamp is the window's own slot count: inputs past it do not exist.
        p = std::clamp(p, 0, std::max(m_slotCount - 1, 0));
        if (UIEditCtrl* price = PriceEdit(p))
        {
            if (m_isBuyingStore)
            {
                if (Text(price).empty())
                {
                    price->SetText("0");
                    FocusAndSelect(price);
                }
            }
            else if (!full)
            {
                SetEditable(price, true);
                price->SetText(found ? remembered.c_str() : "0");
                FocusAndSelect(price);
            }
        }
    }
    CancelDrag();
}

void UIMerchantShopMakeWnd::OnLBtnDown(int x, int y)
{
    if (y < kGridY)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (UIReplayPlaying())
        return;
    const ITEM_RECORD shown = ItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopMakeItems)
        if (e.index == shown.index)
        {
            if (CGameMode* mode = GameMode())
                mode->StartItemDrag(m_isBuyingStore ? SOURCE_BUYING_SETUP : SOURCE_VENDING_SETUP, e, e.count, -1);
            return;
        }
}

void UIMerchantShopMakeWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD shown = ItemAtPoint(x, y);
    if (shown.index == 0)
        return;
    if (!platform::KeyboardState::IsDown(platform::VK_MENU))
    {
        Describe(shown);
        return;
    }
    ITEM_RECORD entry;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopMakeItems)
        if (e.index == shown.index)
            entry = e;
    CGameMode* mode = GameMode();
    if (!mode || entry.index == 0)
        return;
    if (UIWindow* mirror = g_windowMgr.GetWindow(WID_MERCHANT_MIRROR_ITEM))
    {
        mode->StartItemDrag(SOURCE_VENDING_SETUP, entry, entry.count, -1);
        mirror->SendMsg(this, kMsgCompleteMove);
        g_windowMgr.SetFocusEdit(nullptr);
    }
    else if (UIWindow* buying = g_windowMgr.GetWindow(WID_BUYING_STORE_MIRROR_ITEM))
    {
        mode->StartItemDrag(SOURCE_BUYING_SETUP, entry, entry.count, -1);
        buying->SendMsg(this, kMsgCompleteMove);
    }
}

// ---- Messages ------------------------------------------------------------------------------

int64_t UIMerchantShopMakeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        switch (a)
        {
        case kOkId: OnOk(); break;
        case kCancelId:
            // Recorded first: Cancel may delete the window.
            RecordUIEvent(kCancelId, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
            OnCancel();
            break;
        case kConfirmBoxId: g_itemSession.highPriceConfirm = g_itemSession.highPriceConfirm ? 0 : 1; break;
        case kInfoId:
            if (!g_windowMgr.GetWindow(kMakeNoteWindow))
                g_windowMgr.MakeWindow(kMakeNoteWindow);
            break;
        case kImportId:
            if (m_importButton)
            {
                m_importButton->m_disabled = true;
                m_importButton->Invalidate();
            }
            if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
                backup->RequestLoad(static_cast<uint32_t>(g_sessionMgr.m_accountId),
                                    static_cast<uint32_t>(g_sessionMgr.m_charId), g_sessionMgr.m_serverName,
                                    m_isBuyingStore);
            break;
        default: break;
        }
        return 0;
    case kMsgScroll: return Scroll(static_cast<int>(a), m_firstRow);
    case kMsgScrollPageUp: return Scroll(-(m_baseRows - 1), m_firstRow);
    case kMsgScrollPageDown: return Scroll(m_baseRows - 1, m_firstRow);
    case kMsgRefresh: Refresh(static_cast<int>(a)); return 0;
    case kMsgLayout:
    {
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        // The record keeps the place of a window larger than the record's own size: it
        // holds when the window, at its real size, stands on the screen there.
        const int sw = g_windowMgr.m_screenWidth, sh = g_windowMgr.m_screenHeight;
        if (m_windowInfo->x < 0 || m_windowInfo->y < 0 || m_windowInfo->x > sw - m_width ||
            m_windowInfo->y > sh - m_height)
            m_windowInfo->SetDefault();
        Move(m_windowInfo->x, m_windowInfo->y);
        return 0;
    }
    case kMsgCompleteMove: AddDragged(); return 0;
    case 123: RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    default: (void)sender; return 0;
    }
}

std::vector<uint8_t> UIMerchantShopMakeWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingTag : kVendingTag);
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingEndTag : kVendingEndTag);
    return out;
}

bool UIMerchantShopMakeWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!MerchantShopParts::ReadState(data, size, kVendingTag, kBuyingTag, &blocks))
        return false;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag != kVendingEndTag && block.tag != kBuyingEndTag)
            continue;
        if (UIWindow* mirror = g_windowMgr.MakeWindow(block.tag == kVendingEndTag ? WID_MERCHANT_MIRROR_ITEM
                                                                                  : WID_BUYING_STORE_MIRROR_ITEM))
            mirror->SendMsg(this, kMsgRefresh);
        return true;
    }
    return false;
}

// ---- Services: the import button, the backup and the printed lists -----------------------

void UIMerchantShopMakeWnd::AddImportButton()
{
    if (m_importButton)
        return;
    auto* button = new UIBasicButton;
    button->SetText(60, MakeStr(3637));
    button->Create(60, 20);
    button->Move(m_width - 156, m_height - 24);
    button->SetToolTip(MakeStr(3638));
    button->m_id = kImportId;
    AddChild(button);
    m_importButton = button;
}

void UIMerchantShopMakeWnd::ApplyStoreBackup(CMCStoreInfoBackup& backup)
{
    const auto enableImport = [this] {
        if (m_importButton)
        {
            m_importButton->m_disabled = false;
            m_importButton->Invalidate();
        }
    };
    if (backup.GetTitle().empty())
    {
        enableImport();
        return;
    }
    m_titleEdit->SetText(backup.GetTitle().c_str());
    m_titleEdit->Invalidate();
    for (int i = 0; i < m_slotCount; ++i)
    {
        UIEditCtrl* price = PriceEdit(i);
        price->SetText("0");
        SetEditable(price, m_isBuyingStore != 0);
    }
    const int form = m_isBuyingStore ? 1 : 0;
    for (const ITEM_RECORD& e : g_sessionMgr.m_shopMakeItems)
        g_sessionMgr.AddMirrorItem(e, form, false);
    g_sessionMgr.m_shopMakeItems.clear();
    backup.RestoreIntoShopList(m_isBuyingStore != 0, m_slotCount);
    int j = 0;
    for (const ITEM_RECORD& record : backup.GetItems())
    {
        if (j >= m_slotCount)
            break;
        UIEditCtrl* price = PriceEdit(j);
        SetEditable(price, true);
        price->SetText(std::to_string(record.price).c_str());
        price->SelectAll();
        if (!m_isBuyingStore || j >= kMaxBuyingSlots)
        {
            SetPrice(j, record.price);
            m_lastTextLength = static_cast<int>(Text(price).size());
        }
        else if (UIEditCtrl* count = CountEdit(j))
        {
            count->SetText(std::to_string(record.count).c_str());
            count->Invalidate();
        }
        ++j;
    }
    SendMsg(this, kMsgRefresh);
    if (UIWindow* mirror = g_windowMgr.GetWindow(MirrorId()))
        mirror->SendMsg(this, kMsgRefresh);
    enableImport();
    backup.ClearItems();
}

void UIMerchantShopMakeWnd::PrintSaleList()
{
    PrintList(false);
}

void UIMerchantShopMakeWnd::PrintBuyList()
{
    PrintList(true);
}

void UIMerchantShopMakeWnd::PrintList(bool buying)
{
    MakeChat(buying ? "======================  BUY LIST  ======================"
                    : "======================  SALE LIST  ======================",
             kMakeListEdge);
    int i = 0;
    for (const ITEM_RECORD& item : m_itemList)
    {
        int64_t price = 0;
        ReadNumber(Text(PriceEdit(i)), &price);
        const int64_t priceCap = buying ? kMakeBuyingPriceCap : kPriceCeiling;
        const std::string priceText = FormatThousands(std::min(price, priceCap));
        std::string line;
        if (buying)
        {
            int64_t wanted = 0;
            ReadNumber(Text(CountEdit(i)), &wanted);
            // The buy list names the item plainly, not as the sample in the bag shows it.
            line = FormatMsgText(MakeStr(1732), {item.GetItemName(), priceText,
                                                 FormatThousands(std::min<int64_t>(wanted, kMakeHeldCap))});
        }
        else
        {
            line = "    " + CSessionMgr::GetItemDisplayName(item) + "  :  " + priceText + "  Vodo";
        }
        MakeChat(line, kMakeListLine);
        MakeChat("Commission : 1 EA = " + FormatThousands(Tax(std::min(price, priceCap))) + " Vodo", kMakeListLine);
        ++i;
    }
    MakeChat("                                          Current Vodo : " +
                 FormatThousands(static_cast<int64_t>(g_playerParams.money)) + " Z",
             kMakeListMoney);
    MakeChat("============================ ============================", kMakeListEdge);
}

// ---- Drawing -------------------------------------------------------------------------------

void UIMerchantShopMakeWnd::DrawDealPrice(int x, int y, int64_t value)
{
    const std::string text = FormatThousands(value);
    const UIMoneyColors colours = GetMoneyColor(value);
    if (colours.second != -1)
        TextOutBold(x, y, text.c_str(), colours.colour, static_cast<uint32_t>(colours.second),
                    static_cast<int>(text.size()), 0, 12);
    else
        TextOutA(x, y, text.c_str(), static_cast<int>(text.size()), 0, 12, colours.colour, false, false);
}

void UIMerchantShopMakeWnd::OnDraw()
{
    ClearDC(0xFF);
    DrawTitleBar(false, nullptr, m_width);
    FillRect(0, 17, m_width, m_height - 38, SkinColorChip(2, 2));
    const int barH = DrawButtonBar(2, m_width, m_isBuyingStore ? 2 : 1);
    const auto text = [this](int x, int y, const char* s, uint32_t colour) {
        TextOutA(x, y, s, static_cast<int>(std::strlen(s)), 0, 12, colour, false, false);
    };
    for (int i = 0; i < m_slotCount; ++i)
    {
        const bool inView = i >= m_firstRow && i < m_firstRow + m_visibleRows;
        const int y = kMakeListTop + kRowHeight * (i - m_firstRow);
        if (UIEditCtrl* price = PriceEdit(i))
        {
            price->SetShow(inView ? 1 : 0);
            if (inView)
                price->Move(m_width - 119, y);
        }
        if (UIEditCtrl* count = CountEdit(i))
        {
            count->SetShow(inView ? 1 : 0);
            if (inView)
                count->Move(m_width - 221, y);
        }
    }
    const auto dealPriceOf = [this](int slot, int64_t* price) {
        return slot < m_slotCount && ReadNumber(Text(PriceEdit(slot)), price) && *price > 0;
    };
    if (m_isBuyingStore)
    {
        const int rows = std::max(static_cast<int>(m_itemList.size()), m_baseRows);
        for (int r = 0; r < rows; ++r)
        {
            text(m_width - 155, 57 + kRowHeight * r, MakeStr(1721), 0);
            text(m_width - 176, 57 + kRowHeight * r, MakeStr(588), 0);
            DrawItemWinMid(3, kMakeListTop + kRowHeight * r);
            int64_t price = 0;
            if (dealPriceOf(r, &price))
            {
                const char* label = MakeStr(3222);
                text(m_width - 155, 72 + kRowHeight * r, label, 0);
                DrawDealPrice(m_width - 155 + GetTextWidth(label, static_cast<int>(std::strlen(label)), 0, 12,
                                                          false, false),
                              72 + kRowHeight * r, price + Tax(price));
            }
        }
        text(17, 4, MakeStr(1720), 0xFFFFFF);
        text(16, 3, MakeStr(1720), 0);
        text(2, 25, MakeStr(282), 0);
        const char* limitLabel = MakeStr(1723);
        const int limitX = GetTextWidth(limitLabel, static_cast<int>(std::strlen(limitLabel)), 0, 12, false, false) + 10;
        if (m_limitEdit)
            m_limitEdit->Move(limitX, m_height - barH + 5);
        text(5, m_height - barH + 5, limitLabel, 0);
        text(limitX + 94 + 5, m_height - barH + 5, "Vodo", 0);
        text(5, m_height - 2 * barH + 5, MakeStr(1722), 0);
        const std::string money = FormatThousands(static_cast<int64_t>(g_playerParams.money)) + " Vodo";
        TextOutRightAligned(155, m_height - 2 * barH + 5, money.c_str(), static_cast<int>(money.size()), 0, 12, 0,
                            false);
        char weight[64];
        uint32_t weightColour = 0;
        if (m_isPlacedStall)
        {
            std::snprintf(weight, sizeof weight, "Max Weight : %3d", g_sessionMgr.m_maxWeight);
        }
        else
        {
            std::snprintf(weight, sizeof weight, "Weight : %3d / %3d", g_sessionMgr.m_weight,
                          g_sessionMgr.m_maxWeight);
            if (g_sessionMgr.m_weight * 100 / std::max(g_sessionMgr.m_maxWeight, 1) >= 50)
                weightColour = kMakeRed;
        }
        TextOutRightAligned(m_width - 20, m_height - 2 * barH + 5, weight, static_cast<int>(std::strlen(weight)), 0,
                            12, weightColour, false);
        text(5, m_height - 72, MakeStr(3224), kMakeRed);
    }
    else
    {
        for (int r = 0; r < m_visibleRows; ++r)
        {
            text(m_width - 165, 57 + kRowHeight * r, MakeStr(369), 0);
            DrawItemWinMid(3, kMakeListTop + kRowHeight * r);
            int64_t price = 0;
            if (r < m_slotCount && dealPriceOf(m_firstRow + r, &price))
            {
                const char* label = MakeStr(3222);
                text(m_width - 165, 72 + kRowHeight * r, label, 0);
                DrawDealPrice(m_width - 165 + GetTextWidth(label, static_cast<int>(std::strlen(label)), 0, 12,
                                                          false, false),
                              72 + kRowHeight * r, price - Tax(price));
            }
        }
        text(17, 4, MakeStr(224), 0xFFFFFF);
        text(16, 3, MakeStr(224), 0);
        text(2, 25, MakeStr(282), 0);
        text(5, m_height - 43, MakeStr(3223), kMakeRed);
    }
    ForEachShown([this](int, int shown, const ITEM_RECORD& item) {
        const int c = shown % m_columns, q = shown / m_columns;
        DrawItemIconWithCount(7 + kRowHeight * c, 48 + kRowHeight * q, &item, item.identified, false);
        DrawItemName(39 + kRowHeight * c, 57 + kRowHeight * q, 100, &item, 12);
        DrawGradeMark(this, 7 + kRowHeight * c, 48 + kRowHeight * q, item);
        return true;
    });
}
