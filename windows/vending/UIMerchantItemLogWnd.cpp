#include "windows/vending/UIMerchantItemLogWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/math/CTime32.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cstdio>

namespace UIMerchantItemLogParts
{
constexpr int kLogTitleMsg = 2559;
constexpr int kLogOptionsBalloonMsg = 2551, kLogBalloonMsg = 183;
constexpr int kLogMaxHeight = 336, kLogMinHeight = 120;
constexpr int kLogNameBytes = 25;
constexpr uint32_t kLogGripColour = 0xFFFF00FF;
} // namespace UIMerchantItemLogParts

using namespace UIMerchantItemLogParts;

UIMerchantItemLogWnd::UIMerchantItemLogWnd(int mode) : m_mode(mode) {}

UIMerchantItemLogWnd::~UIMerchantItemLogWnd() = default;

void UIMerchantItemLogWnd::OnCreate(int cx, int cy)
{
    m_title = new UIStaticText;
    m_title->Create(160, 15);
    m_title->Move(16, 2);
    m_title->m_shadow = 1;
    m_title->SetText(MsgStr(kLogTitleMsg + m_mode), 0);
    AddChild(m_title);
    AddGripAndScrollBar(cx, cy);
    m_resizeGrip->SetResizeMode(UIResizer::BOTTOM);
    m_resizeGrip->SetColors(kLogGripColour, kLogGripColour);
    PlaceScrollBar(cx - 15, 14, cy - kChromeHeight);
    m_close = UIDialogParts::AddButton(this, kCloseId, cx - 61, cy - 24, "btn_close", "Close");
    m_columns = 1;
    m_visibleRows = (cy - kChromeHeight) / kCell;
}

std::string UIMerchantItemLogWnd::NameText(const std::string& name)
{
    // Cut on whole characters: a double-byte character is never split.
    return CutTextBytes(name.c_str(), kLogNameBytes);
}

std::string UIMerchantItemLogWnd::PriceText(int price)
{
    char text[64];
    std::snprintf(text, sizeof text, " %10s Vodo", FormatThousands(static_cast<int64_t>(price)).c_str());
    return text;
}

std::string UIMerchantItemLogWnd::TimeText(int time)
{
    CTime32 when(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d - %02d:%02d:%02d", when.GetMonth(), when.GetDay(), when.GetHour(),
                  when.GetMinute(), when.GetSecond());
    return text;
}

void UIMerchantItemLogWnd::ResizeLog(int height)
{
    height = std::min(height, kLogMaxHeight);
    const int k = height < kLogMinHeight ? 0 : (height - kLogMinHeight) / kCell;
    const int snapped = kLogMinHeight + kCell * k;
    if (snapped != m_height)
    {
        Resize(m_width, snapped);
        m_columns = 1;
        m_visibleRows = (kCell * k + 82) / kCell;
        PlaceGripAndScrollBar(m_width, m_height, m_height - kChromeHeight);
        PlaceScrollBar(m_width - 15, 14, m_height - kChromeHeight);
        UpdateScrollBar();
    }
    if (m_close)
        m_close->Move(m_width - 61, m_height - 24);
    g_windowMgr.StoreWindowRect(this);
}

int64_t UIMerchantItemLogWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (a == kCloseId)
            g_windowMgr.DeleteWindow(WID_MERCHANT_ITEM_LOG + m_mode);
        return 0;
    case kMsgResize:
        if (a == UIResizer::BOTTOM)
            ResizeLog(static_cast<int>(c));
        return 0;
    case kMsgRefresh:
        if (a)
        {
            const ITEM_RECORD& item = *reinterpret_cast<const ITEM_RECORD*>(a);
            m_itemList.push_back(item);
            lcData row;
            row.characterId = static_cast<int>(b);
            row.characterName = g_playerNameDictionary.GetName(row.characterId);
            row.itemName = item.GetDisplayName();
            row.time = static_cast<int>(c);
            m_rows.push_back(row);
            Invalidate();
            UpdateScrollBar();
        }
        return 0;
    default:
        return UIItemBaseWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMerchantItemLogWnd::OnProcess()
{
    const std::string unknown = MsgStr(kUnknownNameMsg);
    bool changed = false;
    for (lcData& row : m_rows)
    {
        if (row.characterName != unknown)
            continue;
        const std::string name = g_playerNameDictionary.GetPlayerName(row.characterId);
        if (!name.empty())
        {
            row.characterName = name;
            changed = true;
        }
    }
    if (changed)
        Invalidate();
}

void UIMerchantItemLogWnd::OnMouseHover(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.GetItemId() == 0)
        return;
    const std::string name = CSessionMgr::GetItemDisplayName(item);
    const std::string text =
        item.identified && item.randomOptionCount != 0
            ? FormatMsgText(MsgStr(kLogOptionsBalloonMsg),
                            {name, std::to_string(item.randomOptionCount), std::to_string(item.count)})
            : FormatMsgText(MsgStr(kLogBalloonMsg), {name, std::to_string(item.count)});
    ShowBalloonOverCell(text, x, y, CSessionMgr::GetItemNameColor(item));
}

void UIMerchantItemLogWnd::OnRBtnDown(int x, int y)
{
    const ITEM_RECORD item = GetItemAtPoint(x, y);
    if (item.GetItemId() != 0)
        Describe(item);
}

void UIMerchantItemLogWnd::OnDraw()
{
    DrawTitleBar(false, "", 0);
    if (m_height == kGridY)
        return;
    FillRect(0, kGridY, m_width, m_height - kChromeHeight, SkinColorChip(2, 2));
    DrawItemFrame(true);
    for (int r = 0; r < m_visibleRows; ++r)
        DrawItemWinMid(kGridX, kGridY + kCell * r);
    ForEachShown([&](int index, int shown, const ITEM_RECORD& item) {
        const int y0 = kCell * shown;
        DrawItemIconWithCount(44, y0 + 21, &item, item.identified, false);
        DrawGradeMark(this, 44, y0 + 21, item);
        if (index >= 0 && index < static_cast<int>(m_rows.size()))
        {
            const lcData& row = m_rows[static_cast<size_t>(index)];
            const std::string name = NameText(row.characterName), price = PriceText(item.price),
                              when = TimeText(row.time);
            TextOutA(m_width - 370, y0 + 29, name.c_str(), static_cast<int>(name.size()), 0, 12, 0, false, false);
            TextOutA(m_width - 220, y0 + 29, price.c_str(), static_cast<int>(price.size()), 0, 12, 0, false, false);
            TextOutA(m_width - 110, y0 + 29, when.c_str(), static_cast<int>(when.size()), 0, 12, 0, false, false);
        }
        return true;
    });
    DrawButtonBar(2, 0, 1);
}
