#include "windows/items/UIBank_NewWnd.h"

#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl.h"
#include "foundation/text/ClientText.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/ItemSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdlib>

namespace UIBank_NewWndText
{

constexpr uint32_t kRefusalColour = 255;

void ChatLine(int msgId)
{
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(msgId)), kRefusalColour);
}

} // namespace UIBank_NewWndText

bool UIBank_NewWnd::IsDigitsOnly(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int64_t UIBank_NewWnd::AdjustAmount(const std::string& text, int64_t delta)
{
    int64_t amount = delta;
    // Ten digits at most fit the field; more are read as the limit.
    if (IsDigitsOnly(text))
        amount = (text.size() > 12 ? kLimit : std::strtoll(text.c_str(), nullptr, 10)) + delta;
    return std::clamp<int64_t>(amount, 0, kLimit);
}

int64_t UIBank_NewWnd::ReadAmount(const std::string& text, bool deposit, int64_t purse, int64_t balance,
                                  const std::string& maxText, Refusal* refusal)
{
    auto refuse = [refusal](int chat, int status) -> int64_t {
        *refusal = {chat, status};
        return 0;
    };
    *refusal = Refusal();
    if (!maxText.empty() && text == maxText)
    {
        const int64_t over = purse + balance > kLimit ? purse + balance - kLimit : 0;
        if (deposit)
        {
            if (balance >= kLimit)
                return refuse(2787, 2783);
            if (purse <= 0)
                return refuse(2770, 2780);
            const int64_t amount = purse - over;
            return amount < 0 ? refuse(2465, 2780) : amount;
        }
        if (balance <= 0)
            return refuse(2770, 2780);
        int64_t amount = balance - over;
        if (purse + amount > kLimit)
            amount = kLimit - purse;
        return amount;
    }
    if (text.empty())
        return refuse(2779, 2781);
    if (!IsDigitsOnly(text))
        return refuse(2488, 2782);
    const int64_t value = text.size() > 12 ? kLimit + 1 : std::strtoll(text.c_str(), nullptr, 10);
    if (value > kLimit)
        return refuse(2768, 2783);
    if (value == 0)
        return refuse(2769, 2784);
    return value;
}

std::vector<uint8_t> UIBank_NewWnd::MakeRequest(bool deposit, int64_t amount, int64_t purse, int64_t balance,
                                                uint32_t accountId, Refusal* refusal)
{
    *refusal = Refusal();
    if (deposit && amount > purse)
        *refusal = {2456, 2785};
    else if (deposit && balance + amount > kLimit)
        *refusal = {2787, 2783};
    else if (!deposit && amount > balance)
        *refusal = {2455, 2786};
    else if (!deposit && purse + amount > kLimit)
        *refusal = {2459, 2787};
    if (refusal->chatMsg != 0)
        return {};
    const uint16_t id = deposit ? 0x09A7 : 0x09A9;
    const auto value = static_cast<uint32_t>(amount);
    return {static_cast<uint8_t>(id),        static_cast<uint8_t>(id >> 8),
            static_cast<uint8_t>(accountId), static_cast<uint8_t>(accountId >> 8),
            static_cast<uint8_t>(accountId >> 16), static_cast<uint8_t>(accountId >> 24),
            static_cast<uint8_t>(value),     static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

void UIBank_NewWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton(ClientText::Get(ClientText::CloseTip), 0);
    const struct
    {
        int id, x, y;
        const char* name;
        std::string tooltip;
    } buttons[] = {
        {kDeposit, 209, 77, "bank\\btn_deposit", MsgStr(2774)},
        {kWithdraw, 209, 102, "bank\\btn_withdraw", MsgStr(2775)},
        {kUp, 177, 89, "bank\\btn_upper", MsgStr(2776)},
        {kDown, 177, 99, "bank\\btn_buttom", MsgStr(2777)},
        {kPlus100k, 189, 132, "bank\\btn_10mil", "+ 100,000"},
        {kPlus1m, 141, 132, "bank\\btn_100mil", "+ 1,000,000"},
        {kPlus10m, 93, 132, "bank\\btn_1000mil", "+ 10,000,000"},
        {kMax, 45, 132, "bank\\btn_max", MsgStr(2778)},
    };
    for (const auto& b : buttons)
        AddStateButton(b.id, b.x, b.y, b.name, b.tooltip.c_str());
    m_amount = new UIEditCtrl;
    m_amount->Create(99, 17);
    m_amount->Move(78, 90);
    m_amount->m_maxLength = 10;
    m_amount->m_plainBackground = 0;
    m_amount->SetBorderColor(198, 198, 198);
    m_amount->SetBackColor(247, 247, 247);
    m_amount->m_textIndent = 1;
    AddChild(m_amount);
    g_windowMgr.SetFocusEdit(m_amount);
}

void UIBank_NewWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    const int titleHeight = DrawTitleBar(true, MsgStr(2771), 0);
    DrawBitmap(0, titleHeight, GetUIBitmap(UIPath("bank\\bg_bank.bmp")), 0);
    const std::string balanceLabel = MsgStr(2772);
    const std::string purseLabel = MsgStr(2773);
    TextOutA(30, 29, balanceLabel.c_str(), static_cast<int>(balanceLabel.size()), 0, 12, 0x000000, false, false);
    TextOutA(30, 46, purseLabel.c_str(), static_cast<int>(purseLabel.size()), 0, 12, 0x000000, false, false);
    const int x = 43 + GetVerticalTextHeight(balanceLabel.c_str(), static_cast<int>(balanceLabel.size()), 0, 12, false);
    const std::string balance = FormatThousands(g_itemSession.bankBalance) + " z";
    const std::string purse = FormatThousands(int64_t{g_playerParams.money}) + " z";
    TextOutA(x, 29, balance.c_str(), static_cast<int>(balance.size()), 0, 11, 0x000000, false, false);
    TextOutA(x, 46, purse.c_str(), static_cast<int>(purse.size()), 0, 11, 0x000000, false, false);
    if (!m_status.empty())
    {
        const int n = static_cast<int>(m_status.size());
        const int sx = static_cast<int>(m_width * 0.5 - GetVerticalTextHeight(m_status.c_str(), n, 0, 11, false) * 0.5);
        TextOutA(sx, 112, m_status.c_str(), n, 0, 11, UIBank_NewWndText::kRefusalColour, false, false);
    }
}

void UIBank_NewWnd::Refuse(const Refusal& refusal)
{
    UIBank_NewWndText::ChatLine(refusal.chatMsg);
    m_status = MsgStr(refusal.statusMsg);
    Invalidate();
}

void UIBank_NewWnd::Transfer(bool deposit)
{
    const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    if (game && game->IsItemProcessWndOpen())
    {
        UIBank_NewWndText::ChatLine(2489);
        return;
    }
    const std::string text = m_amount ? m_amount->GetText() : std::string();
    if (m_amount)
        m_amount->SetText("");
    Refusal refusal;
    const int64_t purse = g_playerParams.money;
    const int64_t balance = g_itemSession.bankBalance;
    const int64_t amount = ReadAmount(text, deposit, purse, balance, MsgStr(2778), &refusal);
    if (amount == 0)
    {
        // The largest withdrawal into a full purse is nothing, which is no refusal.
        if (refusal.chatMsg != 0)
            Refuse(refusal);
        return;
    }
    std::vector<uint8_t> request =
        MakeRequest(deposit, amount, purse, balance, static_cast<uint32_t>(g_sessionMgr.m_accountId), &refusal);
    if (request.empty())
    {
        Refuse(refusal);
        return;
    }
    if (CVelConnection* c = InstanceCVelConnection())
        c->SendPacket(static_cast<int>(request.size()), request.data());
    m_status.clear();
    Invalidate();
}

int64_t UIBank_NewWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    auto adjust = [this](int64_t delta) {
        const int64_t amount = AdjustAmount(m_amount ? m_amount->GetText() : std::string(), delta);
        if (!m_amount)
            return;
        m_amount->SetText(std::to_string(amount).c_str());
        g_windowMgr.SetFocusEdit(m_amount);
    };
    switch (a)
    {
    case kCloseButtonId: g_windowMgr.DeleteWindow(WID_BANK_NEW); break;
    case kUp: adjust(1); break;
    case kDown: adjust(-1); break;
    case kPlus100k: adjust(100000); break;
    case kPlus1m: adjust(1000000); break;
    case kPlus10m: adjust(10000000); break;
    case kMax:
        if (m_amount)
        {
            m_amount->SetText(MsgStr(2778));
            g_windowMgr.SetFocusEdit(m_amount);
        }
        break;
    case kDeposit: Transfer(true); break;
    case kWithdraw: Transfer(false); break;
    default: break;
    }
    return 0;
}
