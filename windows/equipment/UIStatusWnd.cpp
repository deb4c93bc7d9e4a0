#include "windows/equipment/UIStatusWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UIBmpTextButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/social/CGuildInfo.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/SkillSessionValues.h"
#include "session/CSessionMgr.h"
#include "ui/CSnapMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace UIStatusWndParts
{
constexpr int kStatusPointsParam = 9;
constexpr int kTraitPointsParam = 231;
constexpr int kFirstTrait = 219;
constexpr int kDefaultX = 185, kDefaultY = 300;

struct HotArea
{
    int x, y, msg;
};
constexpr HotArea kAreas[] = {
    {6, 25, 3112},   {6, 41, 3113},   {6, 57, 3114},   {6, 73, 3115},   {6, 89, 3116},   {6, 105, 3117},
    {108, 24, 3118}, {108, 40, 3124}, {108, 56, 3120}, {108, 72, 3121}, {108, 88, 3123}, {108, 104, 3122},
    {194, 24, 3119}, {194, 40, 3125}, {194, 56, 3126}, {194, 72, 3127},
};
constexpr HotArea kTraitAreas[] = {
    {6, 146, 3614},   {6, 162, 3615},   {6, 178, 3616},   {6, 194, 3617},   {6, 210, 3618},
    {6, 226, 3619},   {108, 145, 3620}, {108, 161, 3621}, {108, 177, 3624}, {108, 193, 3625},
    {108, 209, 3626}, {194, 145, 3622}, {194, 161, 3623},
};

std::string StatusPath(const char* rest)
{
    return UIPath((std::string("statuswnd\\") + rest).c_str());
}

int Param(int id)
{
    return g_sessionMgr.m_plainParams[static_cast<size_t>(id)];
}

int64_t TraitCost(int i)
{
    return g_skillSession.wideStatus[static_cast<size_t>(i)];
}

int ModeMsg(int msg, intptr_t a, intptr_t b)
{
    CMode* mode = g_modeMgr.GetCurMode();
    return mode ? mode->SendMsg(msg, a, b) : 0;
}

} // namespace UIStatusWndParts

using namespace UIStatusWndParts;

UIStatusWnd::UIStatusWnd() = default;

UIStatusWnd::~UIStatusWnd() = default;

void UIStatusWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddSystemButton();
    AddCloseButton("Alt+A", 0);
    AddMiniButton("Ctrl+A", 0);
    const std::string arrow = UIPath("basic_interface\\arw_right.bmp");
    for (int i = 0; i < 6; ++i)
    {
        auto* base = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, base, kFirstRaiseId + i, 78, 24 + 16 * i, {arrow, arrow, arrow}, 10, 10);
        m_raise[static_cast<size_t>(i)] = base;
        auto* trait = new UIBitmapButton;
        UIDialogParts::PlaceButton(this, trait, kFirstTraitRaiseId + i, 78, 145 + 16 * i, {arrow, arrow, arrow}, 10,
                                   10);
        m_traitRaise[static_cast<size_t>(i)] = trait;
    }
    m_expandButton = new UIBmpTextButton;
    m_expandButton->m_text = MsgStr(3613);
    m_expandButton->m_caption = m_expandButton->m_text;
    UIDialogParts::PlaceButton(this, m_expandButton, kExpandId, 2, 121,
                               {StatusPath("expand_on_normal.bmp"), StatusPath("expand_on_normal.bmp"),
                                StatusPath("expand_on_press.bmp")},
                               90, 16);
    for (int state = 0; state < 3; ++state)
        m_expandButton->SetStateTextStyle(state, 12, 0, false, true, 16, 3);
    m_fullHeight = m_height;
    PlaceRaiseButtons();
}

void UIStatusWnd::SaveInfo()
{
    if (!m_windowInfo)
        return;
    m_windowInfo->x = m_x;
    m_windowInfo->y = m_y;
    m_windowInfo->width = m_width;
    m_windowInfo->height = m_height;
    m_windowInfo->extras[0] = m_fullHeight;
    m_windowInfo->extras[2] = m_expanded ? 1 : 0;
}

void UIStatusWnd::DrawBonus(int y, int base, int bonus, bool withNegative)
{
    if (bonus == 0 || (bonus < 0 && !withNegative))
        return;
    char text[16];
    std::snprintf(text, sizeof text, bonus > 0 ? "+%d" : "%d", bonus);
    const int n = static_cast<int>(std::strlen(text));
    if (base <= 99)
        TextOutA(49, y, text, n, 1, 14, 0, false, false);
    else
        TextOutA(54, y + 2, text, n, 1, 12, 0, false, false);
}

void UIStatusWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(true, MsgStr(kTitleMsg), m_width);
    if (m_height == kRolledHeight)
        return;
    DrawBitmap(0, 17, GetUIBitmap(StatusPath(m_expanded ? "w_ex_statwin_bg.bmp" : "w_statwin_bg.bmp")), 1);
    char text[32];
    auto left = [&](int x, int y, const char* t) {
        TextOutA(x, y, t, static_cast<int>(std::strlen(t)), 1, 14, 0, false, false);
    };
    auto right = [&](int x, int y, const char* t, int height = 14, int face = 1) {
        TextOutRightAligned(x, y, t, static_cast<int>(std::strlen(t)), face, height, 0, false);
    };
    for (int i = 0; i < 6; ++i)
    {
        const int y = 23 + 16 * i;
        const int base = g_sessionMgr.m_stats[static_cast<size_t>(i)];
        std::snprintf(text, sizeof text, "%d", base);
        left(36, y, text);
        DrawBonus(y, base, g_sessionMgr.GetStatusPair(13 + i).second, true);
        std::snprintf(text, sizeof text, "%d", g_skillSession.statusCosts[static_cast<size_t>(i)]);
        right(101, y, text);
    }
    auto pair = [&](int x, int y, int a, int b) {
        std::snprintf(text, sizeof text, "%d + %d", a, b);
        right(x, y, text);
    };
    auto one = [&](int x, int y, int a) {
        std::snprintf(text, sizeof text, "%d", a);
        right(x, y, text);
    };
    pair(189, 22, Param(41), Param(42));
    pair(189, 38, Param(44), Param(43));
    one(189, 54, Param(49));
    one(189, 70, Param(52));
    pair(275, 22, Param(45), Param(46));
    pair(275, 38, Param(47), Param(48));
    pair(275, 54, Param(50), Param(51));
    one(275, 70, AttackSpeed(Param(53)));
    one(275, 86, Param(kStatusPointsParam));
    if (!g_guildInfo.guildName.empty())
        right(275, 102, g_guildInfo.guildName.c_str(), 12, 0);

    if (!m_expanded)
        return;
    for (int i = 0; i < 6; ++i)
    {
        const int y = 144 + 16 * i;
        const int value = g_sessionMgr.GetParamValue(kFirstTrait + i);
        std::snprintf(text, sizeof text, "%d", value);
        left(36, y, text);
        std::snprintf(text, sizeof text, "%" PRId64, TraitCost(i));
        right(101, y, text);
        DrawBonus(y, value, g_sessionMgr.GetStatusValueBonus(kFirstTrait + i), false);
    }
    one(189, 143, g_sessionMgr.GetParamValue(225));
    one(189, 159, g_sessionMgr.GetParamValue(226));
    one(189, 175, g_sessionMgr.GetParamValue(229));
    one(189, 191, g_sessionMgr.GetParamValue(230));
    one(275, 143, std::max(0, g_sessionMgr.GetParamValue(227)));
    one(275, 159, std::max(0, g_sessionMgr.GetParamValue(228)));
    one(275, 207, g_sessionMgr.GetParamValue(kTraitPointsParam));
}

void UIStatusWnd::OnLBtnDown(int x, int y)
{
    if (y < 17)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIStatusWnd::OnLBtnDblClk(int /*x*/, int y)
{
    if (y <= 16)
        SendMsg(this, kMsgControl, kMiniButtonId);
}

std::string UIStatusWnd::ToolTipAt(int x, int y, int* areaX, int* areaY) const
{
    auto hit = [&](const HotArea& a) { return x >= a.x && x <= a.x + 80 && y >= a.y && y <= a.y + 12; };
    for (const HotArea& a : kAreas)
        if (hit(a))
        {
            *areaX = a.x;
            *areaY = a.y;
            return MsgStr(a.msg);
        }
    if (m_expanded)
        for (const HotArea& a : kTraitAreas)
            if (hit(a))
            {
                *areaX = a.x;
                *areaY = a.y;
                return MsgStr(a.msg);
            }
    return std::string();
}

void UIStatusWnd::OnMouseHover(int x, int y)
{
    int ax = 0, ay = 0;
    const std::string text = ToolTipAt(x, y, &ax, &ay);
    CMode* mode = g_modeMgr.GetCurMode();
    if (text.empty() || !mode)
        return;
    int wx = 0, wy = 0;
    GetAbsolutePos(&wx, &wy);
    mode->ShowTransBalloon(text.c_str(), wx + ax - 16, wy + ay - 13, 0xFFFFFFFF, 1, true);
}

void UIStatusWnd::RollUp()
{
    const int before = m_height;
    if (m_height == kRolledHeight)
        Resize(m_width, m_fullHeight);
    else
    {
        m_fullHeight = m_height;
        Resize(m_width, kRolledHeight);
    }
    g_windowMgr.StoreWindowRect(this);
    g_windowMgr.BringToTop(this);
    if (m_height != before)
        g_snapMgr.PushChain(this, 0, m_height - before, CSnapMgr::kBottom);
    Invalidate();
}

void UIStatusWnd::ToggleExpanded()
{
    m_expanded = m_expanded ? 0 : 1;
    const char* normal = m_expanded ? "expand_off_normal.bmp" : "expand_on_normal.bmp";
    const char* press = m_expanded ? "expand_off_press.bmp" : "expand_on_press.bmp";
    Resize(kWidth, m_expanded ? kExpandedHeight : kHeight);
    if (m_expandButton)
    {
        m_expandButton->SetBitmapName(StatusPath(normal).c_str(), 0, false);
        m_expandButton->SetBitmapName(StatusPath(normal).c_str(), 1, false);
        m_expandButton->SetBitmapName(StatusPath(press).c_str(), 2, false);
    }
    m_fullHeight = m_height;
    PlaceRaiseButtons();
    g_windowMgr.StoreWindowRect(this);
    Invalidate();
}

void UIStatusWnd::PlaceRaiseButtons()
{
    const int points = Param(kStatusPointsParam);
    for (int i = 0; i < 6; ++i)
    {
        UIBitmapButton* b = m_raise[static_cast<size_t>(i)];
        if (!b)
            continue;
        const int cost = g_skillSession.statusCosts[static_cast<size_t>(i)];
        if (cost != 0 && points >= cost)
            b->Move(78, 24 + 16 * i);
        else
            b->Move(kAwayX, kAwayY);
    }
    const int traitPoints = g_sessionMgr.GetParamValue(kTraitPointsParam);
    for (int i = 0; i < 6; ++i)
    {
        UIBitmapButton* b = m_traitRaise[static_cast<size_t>(i)];
        if (!b)
            continue;
        if (traitPoints <= 0)
            b->Move(kTraitAway, kTraitAway);
        else if (TraitCost(i) != 0)
            b->Move(78, 145 + 16 * i);
        else
            b->Move(kAwayX, kAwayY);
    }
    Invalidate();
}

bool UIStatusWnd::RecordIsValid() const
{
    const UIRectInfo& r = *m_windowInfo;
    const int sw = g_windowMgr.ScaleX(640), sh = g_windowMgr.ScaleY(480);
    return r.width == kWidth && r.x >= 0 && r.x <= sw - kWidth && r.y >= 0 && r.y <= sh - r.height;
}

void UIStatusWnd::SetRecordDefaults()
{
    UIRectInfo& r = *m_windowInfo;
    r.x = kDefaultX;
    r.y = kDefaultY;
    r.width = kWidth;
    r.height = kHeight;
    r.extras[0] = kHeight;
    r.extras[2] = 1;
}

void UIStatusWnd::RestoreRect()
{
    if (m_windowInfo && !RecordIsValid())
    {
        SetRecordDefaults();
        m_fullHeight = m_windowInfo->extras[0];
        if (m_height != kRolledHeight)
            Resize(m_width, m_fullHeight);
    }
    SendMsg(this, kMsgPlaceButtons);
}

void UIStatusWnd::ApplyLayout(intptr_t record)
{
    m_windowInfo = g_windowMgr.LayoutAt(record);
    if (!m_windowInfo)
        return;
    if (!RecordIsValid())
        SetRecordDefaults();
    const UIRectInfo& r = *m_windowInfo;
    const bool expanded = r.extras[2] != 0;
    if (r.height != r.extras[0])
        SendMsg(this, kMsgControl, kMiniButtonId);
    SendMsg(this, kMsgPlaceButtons);
    Move(r.x, r.y);
    // The saved mode comes back through the toggle, which also gives the mode's full
    // height: a window closed minimised opens again at full size.
    m_expanded = expanded ? 0 : 1;
    SendMsg(this, kMsgControl, kExpandId);
}

int64_t UIStatusWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgControl:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_STATUS);
            return 0;
        }
        if (a == kMiniButtonId)
        {
            RollUp();
            return 0;
        }
        if (a == kExpandId)
        {
            ToggleExpanded();
            return 0;
        }
        if (a >= kFirstRaiseId && a < kFirstRaiseId + 6)
        {
            const int i = static_cast<int>(a) - kFirstRaiseId;
            if (Param(kStatusPointsParam) >= g_skillSession.statusCosts[static_cast<size_t>(i)])
                ModeMsg(kModeRaise, 13 + i, 1);
            SendMsg(this, kMsgPlaceButtons);
            return 0;
        }
        if (a >= kFirstTraitRaiseId && a < kFirstTraitRaiseId + 6)
        {
            const int i = static_cast<int>(a) - kFirstTraitRaiseId;
            if (g_sessionMgr.GetParamValue(kTraitPointsParam) > 0 && TraitCost(i) > 0)
                ModeMsg(kModeRaiseTrait, kFirstTrait + i, 1);
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    case kMsgLayout:
        ApplyLayout(a);
        return 0;
    case kMsgPlaceButtons:
        PlaceRaiseButtons();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
