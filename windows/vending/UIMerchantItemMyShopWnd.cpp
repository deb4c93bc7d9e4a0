#include "windows/vending/UIMerchantItemMyShopWnd.h"

#include "contents/mcstorebackupdata/CMCStoreInfoBackup.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/ItemSessionValues.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/buttons/UIBasicButton.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIStaticText.h"
#include "windows/vending/MerchantShopParts.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

namespace UIMerchantMyShopParts
{
constexpr int kMyShopWithdrawMargin = 57;
constexpr int kMyShopCloseNpcDeal = 40;
constexpr int kMyShopWithdrawMsg = 301;
constexpr int kMyShopYes = 182;
constexpr int kMyShopReplayMsg = 123;
constexpr int kMyShopTitleMsg = 36;
constexpr int kMyShopLimitMsg = 119;
constexpr int kMyShopIdMsg = 28;
constexpr uint32_t kMyShopRed = 0x0000FF;

struct MyShopForm
{
    int windowId, titleMsg, soundMsg, soundY, timeX, timeY, timeHeight, closeMsg, logWindow;
};
constexpr MyShopForm kMyShopForms[2] = {
    {WID_MERCHANT_ITEM_MY_SHOP, 3237, 2642, 18, 20, 50, 12, 81, 257},
    {WID_BUYING_STORE_ITEM_MY_SHOP, 1734, 2698, 12, 12, 42, 11, 270, 258},
};

const MyShopForm& MyShopFormOf(int buying)
{
    return kMyShopForms[buying ? 1 : 0];
}

} // namespace UIMerchantMyShopParts

using namespace UIMerchantMyShopParts;

UIMerchantItemMyShopWnd::UIMerchantItemMyShopWnd(int buyingStore) : m_isBuyingStore(buyingStore ? 1 : 0)
{
    m_buttonBarStyle = 1;
}

void UIMerchantItemMyShopWnd::OnCreate(int cx, int cy)
{
    const MyShopForm& form = MyShopFormOf(m_isBuyingStore);
    if (m_isBuyingStore)
    {
        m_limitLabel = new UIStaticText;
        m_limitLabel->Create(160, 15);
        m_limitLabel->Move(12, cy - 26);
        AddChild(m_limitLabel);
        ShowLimit(0);
    }
    m_title = new UIStaticText;
    m_title->Create(240, 15);
    m_title->Move(16, 2);
    m_title->m_shadow = 1;
    m_title->SetText(MsgStr(form.titleMsg), 0);
    AddChild(m_title);
    AddGripAndScrollBar(cx, cy);
    PlaceGripAndScrollBar(cx, cy, cy - m_bottomMargin - 17);
    PlaceScrollBar(cx - 15, 14, cy - m_bottomMargin - 17);
    m_soundCheckBox = new UICheckBox;
    m_soundCheckBox->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                        MsgStr(form.soundMsg));
    m_soundCheckBox->Create(240, 12);
    m_soundCheckBox->Move(12, cy - form.soundY);
    m_soundCheckBox->SetCheckNoNotify(g_itemSession.saleSound ? 1 : 0);
    AddChild(m_soundCheckBox);
    m_controls[0] = UIDialogParts::AddButton(this, kCloseId, cx - 61, cy - 24, "btn_close", "Close");
    m_columns = (cx - kGridX) / kCell;
    m_visibleRows = (cy - m_bottomMargin - 17) / kCell;
    SendMsg(this, kMsgRefresh);
}

void UIMerchantItemMyShopWnd::SaveInfo()
{
    SaveRectTo(m_windowInfo);
}

void UIMerchantItemMyShopWnd::Rebuild()
{
    RefillList(g_sessionMgr.GetMyShopItemCount(), [](int i) { return g_sessionMgr.GetMyShopItemAt(i); });
    Invalidate();
    UpdateScrollBar();
}

void UIMerchantItemMyShopWnd::PlaceBottom()
{
    const MyShopForm& form = MyShopFormOf(m_isBuyingStore);
    if (m_soundCheckBox)
        m_soundCheckBox->Move(12, m_height - form.soundY);
    if (m_controls[0])
        m_controls[0]->Move(m_width - 61, m_height - 24);
    if (m_withdrawButton)
        m_withdrawButton->Move(m_width - m_withdrawButton->m_width - 66, m_height - 24);
    if (m_limitLabel)
        m_limitLabel->Move(12, m_height - 26);
}

void UIMerchantItemMyShopWnd::ResizeBySnap(int width, int height)
{
    const int w = MerchantShopParts::SnapWidth(std::max(width, 232), 320);
    const int h = MerchantShopParts::SnapHeight(height, 240);
    if (w != m_width || h != m_height)
    {
        UIWindow::Resize(w, h);
        m_visibleRows = (h - m_bottomMargin - 17) / kCell;
        m_columns = (w - kGridX) / kCell;
        PlaceGripAndScrollBar(w, h, h - m_bottomMargin - 17);
        PlaceScrollBar(w - 15, 14, h - m_bottomMargin - 17);
        PlaceBottom();
        UpdateScrollBar();
    }
    g_windowMgr.StoreWindowRect(this);
}

void UIMerchantItemMyShopWnd::ShowLimit(int64_t limit)
{
    if (!m_limitLabel)
        return;
    const std::string text = FormatMsgText(MsgStr(1735), {FormatThousands(limit)});
    m_limitLabel->SetTextFitWidth(text.c_str());
    m_limitLabel->Move(12, m_height - 26);
}

void UIMerchantItemMyShopWnd::SetRemainingTime(uint32_t milliseconds)
{
    m_startTime = platform::Clock::Milliseconds();
    m_remainingTime = static_cast<int32_t>(milliseconds);
}

std::string UIMerchantItemMyShopWnd::RemainingText(uint32_t now, bool* red) const
{
    return MerchantShopParts::RemainingTime(m_startTime, m_remainingTime, now, red);
}

void UIMerchantItemMyShopWnd::ShowWithdrawButton()
{
    m_isPlacedStall = 1;
    if (!m_withdrawButton)
    {
        auto* button = new UIBasicButton;
        button->SetText(42, MsgStr(2925));
        button->Create(42, 20);
        button->Move(m_width - 42 - 66, m_height - 24);
        button->m_id = kWithdrawId;
        AddChild(button);
        m_withdrawButton = button;
    }
    g_itemSession.saleSound = 0;
    if (m_soundCheckBox)
        m_soundCheckBox->SetShow(0);
    const int old = m_bottomMargin;
    m_bottomMargin = kMyShopWithdrawMargin;
    UIWindow::Resize(m_width, m_height - old + kMyShopWithdrawMargin);
    const int w = m_width, h = m_height;
    // A size the snap would keep still needs the rows and places of the new margin.
    m_width = 0;
    SendMsg(this, kMsgResize, kGripCorner, w, h);
    Invalidate();
}

void UIMerchantItemMyShopWnd::CloseShop()
{
    const MyShopForm& form = MyShopFormOf(m_isBuyingStore);
    if (m_isPlacedStall)
    {
        g_windowMgr.DeleteWindow(form.windowId);
        ModeMsg(kMyShopCloseNpcDeal);
    }
    else
    {
        ModeMsg(form.closeMsg);
        ModeMsg(kMyShopCloseNpcDeal);
        const int x = m_x, y = m_y;
        const int buying = m_isBuyingStore;
        g_windowMgr.DeleteWindow(form.windowId);
        if (UIWindow* log = g_windowMgr.MakeWindow(form.logWindow))
        {
            log->SetShow(1);
            log->Move(x, y);
        }
        if (CMCStoreInfoBackup* backup = CMCStoreInfoBackup::GetInstance())
            backup->Save(buying);
    }
    g_sessionMgr.m_myShopItems.clear();
}

void UIMerchantItemMyShopWnd::Withdraw()
{
    if (g_windowMgr.ErrorMsg(MsgStr(2926), 2, 0, 0, 0, nullptr, 280, 120) != kMyShopYes)
        return;
    ModeMsg(kMyShopWithdrawMsg, m_shopId);
    ModeMsg(kMyShopCloseNpcDeal);
    g_windowMgr.DeleteWindow(MyShopFormOf(m_isBuyingStore).windowId);
}

int64_t UIMerchantItemMyShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        RecordUIEvent(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
        if (a == kCloseId)
            CloseShop();
        else if (a == kWithdrawId)
            Withdraw();
        else if (a == kSoundBoxId)
            g_itemSession.saleSound = g_itemSession.saleSound ? 0 : 1;
        return 0;
    case kMsgResize:
        if (a == kGripCorner)
            ResizeBySnap(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgRefresh: Rebuild(); return 0;
    case kMyShopIdMsg: m_shopId = static_cast<int>(a); return 0;
    case kMsgLayout:
    {
        m_windowInfo = g_windowMgr.LayoutAt(a);
        if (!m_windowInfo)
            return 0;
        if (!m_windowInfo->IsValid())
            m_windowInfo->SetDefault();
        SendMsg(this, kMsgResize, kGripCorner, m_windowInfo->width, m_windowInfo->height);
        Move(m_windowInfo->x, m_windowInfo->y);
        return 0;
    }
    case kMyShopTitleMsg:
        if (m_title)
        {
            const std::string text = std::string(MsgStr(m_isBuyingStore ? 1734 : 226)) + " : " +
                                     g_itemSession.lastShopTitle;
            m_title->SetTextEllipsis(text.c_str());
        }
        return 0;
    case kMyShopLimitMsg:
        ShowLimit(static_cast<int64_t>(a));
        return 0;
    case kMyShopReplayMsg: RestoreState(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b)); return 0;
    default: return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantItemMyShopWnd::OnProcess()
{
    Invalidate();
}

void UIMerchantItemMyShopWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    DrawItemFrame(true);
    DrawButtonBar(2, 0, 1);
    if (m_bottomMargin == kMyShopWithdrawMargin)
        DrawButtonBar(3, 0, 1);
    DrawGridItems();
    bool red = false;
    const std::string left = RemainingText(platform::Clock::Milliseconds(), &red);
    if (left.empty())
        return;
    const MyShopForm& form = MyShopFormOf(m_isBuyingStore);
    TextOutA(form.timeX, m_height - form.timeY, left.c_str(), static_cast<int>(left.size()), 0, form.timeHeight,
             red ? kMyShopRed : 0, true, false);
}

void UIMerchantItemMyShopWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIMerchantItemMyShopWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index != 0)
        Describe(item);
}

void UIMerchantItemMyShopWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.index == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string price = FormatThousands(item.price);
    std::string text;
    if (m_isBuyingStore)
        text = FormatMsgText(MsgStr(1736), {name, price, std::to_string(item.count)});
    else if (item.identified && item.randomOptionCount > 0)
        text = FormatMsgText(MsgStr(2757), {name, std::to_string(item.randomOptionCount), price});
    else
        text = name + " " + price + " Vodo";
    ShowBalloonOverCell(text, x, y, CSessionMgr::GetItemNameColor(item));
}

std::vector<uint8_t> UIMerchantItemMyShopWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingTag : kVendingTag);
    ItemReplayBlocks::Append(out, m_isBuyingStore ? kBuyingEndTag : kVendingEndTag);
    return out;
}

void UIMerchantItemMyShopWnd::RestoreState(const uint8_t* data, size_t size)
{
    std::vector<ItemReplayBlocks::Block> blocks;
    if (!MerchantShopParts::ReadState(data, size, kVendingTag, kBuyingTag, &blocks))
        return;
    for (const ItemReplayBlocks::Block& block : blocks)
    {
        if (block.tag == kVendingEndTag || block.tag == kBuyingEndTag)
        {
            SendMsg(this, kMsgRefresh);
            SendMsg(this, kMyShopTitleMsg);
            return;
        }
        int limit = 0;
        if (block.tag == kBuyingLimitTag && MerchantShopParts::BlockValue(data, block, &limit))
            SendMsg(this, kMyShopLimitMsg, limit);
    }
}
