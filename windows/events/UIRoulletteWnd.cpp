#include "windows/events/UIRoulletteWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <algorithm>
#include <string>

namespace UIRoulletteWndLayout
{

constexpr int kRoulTitleMsg = 2641;
constexpr int kRoulSpinningMsg = 2640;
constexpr int kRoulOptionNameMsg = 2600;
constexpr uint32_t kRoulRefusalColour = 0x6464FF;
constexpr int kRoulButtonY = 398;
constexpr int kRoulStartX = 339;
constexpr int kRoulCollectX = 203;
constexpr int kRoulArrowX = 482;
constexpr int kRoulCounterX = 575;
constexpr int kRoulCounterY[3] = {134, 218, 302};
constexpr int kRoulLastStage = 6;

std::string Picture(const char* name)
{
    return UIPath((std::string("basic_interface\\roullette\\") + name).c_str());
}

int Counter(size_t i)
{
    return g_rouletteData ? g_rouletteData->m_counters[i] : 0;
}

int CurrentStage()
{
    return g_rouletteData ? g_rouletteData->m_stage : 0;
}

bool Ready()
{
    return g_rouletteData && g_rouletteData->m_ready != 0;
}

UIBitmapButton* AddButton(UIWindow* window, int id, const char* normal, const char* pressed)
{
    auto* button = new UIBitmapButton;
    button->SetBitmapName(Picture(normal).c_str(), 0, true);
    button->SetBitmapName(Picture(normal).c_str(), 1, false);
    button->SetBitmapName(Picture(pressed).c_str(), 2, false);
    button->Create(std::max(button->m_bitmapWidth, 1), std::max(button->m_bitmapHeight, 1));
    button->Move(UIRoulletteWnd::kOutOfView, UIRoulletteWnd::kOutOfView);
    button->m_id = id;
    window->AddChild(button);
    return button;
}

} // namespace UIRoulletteWndLayout

void UIRoulletteWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIRoulletteWndLayout;
    AddCloseButton("", m_width);
    m_start = AddButton(this, kStartId, "StartRoullette_a.bmp", "StartRoullette_b.bmp");
    m_collect = AddButton(this, kCollectId, "GetWinPrize_a.bmp", "GetWinPrize_b.bmp");
    m_seenGeneration = g_roulletteMgr.Generation();
}

int UIRoulletteWnd::GetStartStageOffset()
{
    using namespace UIRoulletteWndLayout;
    if (g_roulletteMgr.IsFinished())
        return CurrentStage() < kRoulLastStage && !g_roulletteMgr.IsMiss() ? 1 : 0;
    if (Counter(2) > 0)
        return 0;
    if (Counter(1) >= 10)
        return 2;
    if (Counter(0) >= 10)
        return 4;
    return 0;
}

void UIRoulletteWnd::LayoutButtons()
{
    using namespace UIRoulletteWndLayout;
    if (!m_start || !m_collect)
        return;
    const int stage = CurrentStage();
    if (stage != kRoulLastStage && (Counter(2) > 0 || Counter(1) >= 10 || Counter(0) >= 10))
        m_start->Move(kRoulStartX, kRoulButtonY);
    if (g_roulletteMgr.IsSpinning())
        m_start->Move(kOutOfView, kOutOfView);
    if (g_roulletteMgr.IsFinished())
    {
        m_collect->Move(kRoulCollectX, kRoulButtonY);
        if (stage != kRoulLastStage)
            m_start->Move(kRoulStartX, kRoulButtonY);
    }
    else
        m_collect->Move(kOutOfView, kOutOfView);
}

std::vector<uint8_t> UIRoulletteWnd::CollectPacket(int value)
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kCollectPacket);
    packet.push_back(static_cast<uint8_t>(value));
    return packet;
}

void UIRoulletteWnd::OnDraw()
{
    using namespace UIRoulletteWndLayout;
    DrawTitleBar(true, MsgStr(kRoulTitleMsg), m_width);
    DrawBody(17, m_width, Picture("roulletteBG.bmp").c_str());
    for (size_t i = 0; i < 3; ++i)
    {
        const std::string counter = std::to_string(Counter(i));
        TextOutA(kRoulCounterX, kRoulCounterY[i], counter.c_str(), 0, 0, 12, 0, false, false);
    }
    const int stage = CurrentStage();
    const bool spinning = g_roulletteMgr.IsSpinning();
    const bool finished = g_roulletteMgr.IsFinished();
    const CBitmapRes* arrow = GetUIBitmap(Picture("stageArrow.bmp"));
    if (spinning || (finished && !g_roulletteMgr.IsMiss()))
        DrawBitmap(kRoulArrowX, 344 - stage * 40, arrow, 0);
    if (m_hoverArrowY >= 0)
        DrawBitmap(kRoulArrowX - 2, m_hoverArrowY, arrow, 0);
    LayoutButtons();
    for (int s = 0; s < CRoulletteMgr::kStages; ++s)
        for (int c = 0; c <= 8 - s; ++c)
        {
            const ITEM_RECORD prize = CRoulletteMgr::PrizeAt(s, c);
            if (prize.GetItemId() == 0)
                continue;
            const int x = (s + c) * 36 + 159;
            const int y = 344 - s * 40;
            if (s == stage && (spinning || finished))
                DrawItemIconWithCount(x, y, &prize, true, false);
            else
                DrawItemIconTintedWithCount(1, x, y, &prize, true, false);
        }
    const ITEM_RECORD won = CRoulletteMgr::PrizeAt(stage, g_roulletteMgr.ResultColumn());
    if (finished && won.count != 0)
        DrawItemIconWithCount(189, 145, &won, true, false);
    const ITEM_RECORD reported =
        CRoulletteMgr::PrizeOfItem(g_rouletteData ? g_rouletteData->m_currentPrize : 0);
    if (reported.count != 0)
        DrawItemIconWithCount(60, 135, &reported, true, false);
}

void UIRoulletteWnd::OnProcess()
{
    // The spin moves on by the clock: the window follows each of its changes.
    if (g_roulletteMgr.Generation() != m_seenGeneration)
    {
        m_seenGeneration = g_roulletteMgr.Generation();
        Invalidate();
    }
    // While the mouse rests on the start button the arrow shows the row a spin would
    // start on; the button's state is put back every frame, so the arrow blinks.
    int arrowY = -1;
    if (m_start && m_start->m_state == 1 && UIRoulletteWndLayout::Ready())
    {
        const int stage = UIRoulletteWndLayout::CurrentStage();
        if (!g_roulletteMgr.IsSpinning())
            arrowY = 337 - (stage + GetStartStageOffset()) * 40;
        if (g_roulletteMgr.IsFinished() && !g_roulletteMgr.IsMiss())
            arrowY = 297 - stage * 40;
        m_start->m_state = 0;
    }
    if (arrowY != m_hoverArrowY)
    {
        m_hoverArrowY = arrowY;
        Invalidate();
    }
}

ITEM_RECORD UIRoulletteWnd::HitTestPrize(int x, int y)
{
    m_hitStage = 0;
    m_hitColumn = 0;
    for (int i = 0; i < CRoulletteMgr::kStages; ++i)
    {
        const int top = 344 - 40 * i;
        if (y < top || y > top + 26)
            continue;
        m_hitStage = i;
        for (int j = 0; j <= 8 - i; ++j)
        {
            const int right = (i + j) * 36 + 185;
            if (x >= right - 27 && x <= right)
            {
                m_hitColumn = j;
                return CRoulletteMgr::PrizeAt(i, j);
            }
        }
    }
    return ITEM_RECORD{};
}

ITEM_RECORD UIRoulletteWnd::ItemAt(int x, int y, int* balloonX, int* balloonY)
{
    ITEM_RECORD item = HitTestPrize(x, y);
    *balloonX = (m_hitStage + m_hitColumn) * 36 + 155;
    *balloonY = 330 - m_hitStage * 40;
    if (x >= 186 && x <= 216 && y >= 143 && y <= 173)
    {
        *balloonX = 186;
        *balloonY = 130;
        if (g_roulletteMgr.IsFinished())
            item = CRoulletteMgr::PrizeAt(UIRoulletteWndLayout::CurrentStage(), g_roulletteMgr.ResultColumn());
    }
    if (x >= 60 && x <= 88 && y >= 133 && y <= 163)
    {
        *balloonX = 57;
        *balloonY = 121;
        item = CRoulletteMgr::PrizeOfItem(g_rouletteData ? g_rouletteData->m_currentPrize : 0);
    }
    return item;
}

void UIRoulletteWnd::OnMouseHover(int x, int y)
{
    int bx = 0;
    int by = 0;
    const ITEM_RECORD item = ItemAt(x, y, &bx, &by);
    if (item.count == 0)
        return;
    int ax = 0;
    int ay = 0;
    GetAbsolutePos(&ax, &ay);
    std::string text = CSessionMgr::GetItemDisplayName(item);
    if (item.identified && item.randomOptionCount > 0)
        text = FormatMsgText(MsgStr(UIRoulletteWndLayout::kRoulOptionNameMsg),
                             {text, std::to_string(item.randomOptionCount)});
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->ShowTransBalloon(text.c_str(), ax + bx, ay + by, CSessionMgr::GetItemNameColor(item), 0, true);
}

void UIRoulletteWnd::OnRBtnDown(int x, int y)
{
    int bx = 0;
    int by = 0;
    ITEM_RECORD item = ItemAt(x, y, &bx, &by);
    if (item.count == 0)
        return;
    if (UIWindow* info = g_windowMgr.MakeWindow(WID_ITEM_COLLECTION))
        info->SendMsg(this, 24, reinterpret_cast<intptr_t>(&item));
}

int64_t UIRoulletteWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    using namespace UIRoulletteWndLayout;
    if (msg == 60)
    {
        Invalidate();
        return 0;
    }
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kCloseButtonId:
        if (g_roulletteMgr.IsSpinning())
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(kRoulSpinningMsg)), kRoulRefusalColour, 0, 0);
        else
            g_windowMgr.DeleteWindow(WID_ROULLETTE);
        return 0;
    case kStartId:
        if (Ready())
        {
            UIWindowPackets::SendId(kStartPacket);
            g_rouletteData->m_ready = 0;
        }
        return 0;
    case kCollectId:
        if (g_roulletteMgr.IsFinished())
            UIWindowPackets::Send(CollectPacket(static_cast<int>(b)));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
