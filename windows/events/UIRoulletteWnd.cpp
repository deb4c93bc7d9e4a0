#include "windows/events/UIRoulletteWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "contents/CRouletteData.h"
#include "contents/CRoulletteMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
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
constexpr int kRoulStartTipMsg = 2684;
constexpr int kRoulPrizeTipMsg = 2683;
constexpr int kRoulSpriteArrowX = 480;
// The cursor the mode shows while the mouse rests on a control.
constexpr int kRoulButtonCursor = 2;
constexpr int kRoulSpriteDisplayMode = 2;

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
    return g_roulletteMgr.Stage();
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

bool SpriteDisplayMode()
{
    const CSessionOptions* options = g_sessionMgr.Options();
    return options && options->display.spriteMode == kRoulSpriteDisplayMode;
}

// An animated button of the sprite and action files "roullette\<name>", out of view.
UISpriteButton* AddSprite(UIWindow* window, const char* name, int width, int height)
{
    auto* sprite = new UISpriteButton;
    sprite->SetSprite((std::string("roullette\\") + name + ".spr").c_str());
    sprite->Create(width, height);
    sprite->Move(UIRoulletteWnd::kOutOfView, UIRoulletteWnd::kOutOfView);
    sprite->m_action = 0;
    sprite->m_frame = 0;
    sprite->m_animate = 1;
    window->AddChild(sprite);
    return sprite;
}

void PutOutOfView(UIWindow* window)
{
    if (window)
        window->Move(UIRoulletteWnd::kOutOfView, UIRoulletteWnd::kOutOfView);
}

} // namespace UIRoulletteWndLayout

void UIRoulletteWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIRoulletteWndLayout;
    AddCloseButton("", m_width);
    m_start = AddButton(this, kStartId, "StartRoullette_a.bmp", "StartRoullette_b.bmp");
    if (SpriteDisplayMode())
    {
        m_startSprite = AddSprite(this, "Start", 99, 99);
        m_prizeSprite = AddSprite(this, "GetWinPrize", 99, 99);
        m_arrowSprite = AddSprite(this, "stageArrow", 35, 40);
    }
    m_collect = AddButton(this, kCollectId, "GetWinPrize_a.bmp", "GetWinPrize_b.bmp");
    for (size_t i = 0; i < m_counterTexts.size(); ++i)
    {
        auto* label = new UIStaticText;
        label->Create(25, 12);
        label->Move(kRoulCounterX, kRoulCounterY[i]);
        label->SetTextColor(0, 0, 0);
        AddChild(label);
        m_counterTexts[i] = label;
    }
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
    {
        m_start->Move(kOutOfView, kOutOfView);
        PutOutOfView(m_arrowSprite);
    }
    if (g_roulletteMgr.IsFinished())
    {
        m_collect->Move(kRoulCollectX, kRoulButtonY);
        if (stage != kRoulLastStage)
            m_start->Move(kRoulStartX, kRoulButtonY);
    }
    else
    {
        m_collect->Move(kOutOfView, kOutOfView);
        PutOutOfView(m_prizeSprite);
    }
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
    for (size_t i = 0; i < m_counterTexts.size(); ++i)
    {
        // A number too wide for its label is cut with "...".
        const std::string counter = std::to_string(Counter(i));
        if (m_counterTexts[i] && m_counterTexts[i]->m_fullText != counter)
            m_counterTexts[i]->SetTextEllipsis(counter.c_str());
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
    if (g_rouletteData)
        for (const CRouletteData::Prize& cell : g_rouletteData->Prizes())
        {
            const ITEM_RECORD prize = CRoulletteMgr::PrizeRecord(cell.itemId, cell.amount);
            const int x = (cell.stage + cell.column) * 36 + 159;
            const int y = 344 - cell.stage * 40;
            if (cell.stage == stage && (spinning || finished))
                DrawItemIconWithCount(x, y, &prize, true, false);
            else
                DrawItemIconTintedWithCount(1, x, y, &prize, true, false);
        }
    const ITEM_RECORD won = g_roulletteMgr.WonPrize();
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
    if (m_startSprite && m_prizeSprite && m_arrowSprite)
        ProcessSprites();
    else
        ProcessArrowBitmap();
}

void UIRoulletteWnd::ProcessSprites()
{
    using namespace UIRoulletteWndLayout;
    if (!m_start || !m_collect)
        return;
    const bool spinning = g_roulletteMgr.IsSpinning();
    const bool finished = g_roulletteMgr.IsFinished();
    const int stage = CurrentStage();
    // The mouse on the start button: the animated start button over it and the arrow
    // on the row the spin would start on.
    if (m_start->m_state == 1 && Ready())
    {
        if (!spinning)
        {
            m_startSprite->Move(kRoulStartX, kRoulButtonY);
            m_startSprite->SetToolTip(MsgStr(kRoulStartTipMsg));
            m_arrowSprite->Move(kRoulSpriteArrowX, 337 - (stage + GetStartStageOffset()) * 40);
        }
        if (finished && !g_roulletteMgr.IsMiss())
            m_arrowSprite->Move(kRoulSpriteArrowX, 297 - stage * 40);
        m_start->m_state = 0;
    }
    TakeSpritePress(m_startSprite, m_start, kStartId);
    if (m_collect->m_state == 1)
    {
        m_prizeSprite->Move(kRoulCollectX, kRoulButtonY);
        m_prizeSprite->SetToolTip(MsgStr(kRoulPrizeTipMsg));
        m_collect->m_state = 0;
    }
    TakeSpritePress(m_prizeSprite, m_collect, kCollectId);
    // Off the controls, or while the highlight runs, the plain buttons show again.
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode || mode->GetCursorType() != kRoulButtonCursor || g_roulletteMgr.IsSpinning())
    {
        PutOutOfView(m_startSprite);
        PutOutOfView(m_prizeSprite);
        PutOutOfView(m_arrowSprite);
        Invalidate();
    }
    // Redrawn every frame, so that they animate.
    if (g_roulletteMgr.IsFinished())
        m_prizeSprite->Invalidate();
    if (!g_roulletteMgr.IsSpinning())
    {
        m_startSprite->Invalidate();
        m_arrowSprite->Invalidate();
    }
}

void UIRoulletteWnd::TakeSpritePress(UISpriteButton* sprite, UIBitmapButton* button, int id)
{
    if (sprite->m_state != 2)
        return;
    sprite->m_state = 3;
    UIRoulletteWndLayout::PutOutOfView(sprite);
    sprite->SetToolTip("");
    SendMsg(this, 6, id);
    button->m_state = 2;
}

void UIRoulletteWnd::ProcessArrowBitmap()
{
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
            item = g_roulletteMgr.WonPrize();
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
