#include "windows/hud/UIExpBar.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "foundation/text/StringFormat.h"
#include "game/mode/GameModeGlobals.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kBaseCaptionMsg = 3875;
constexpr int kJobCaptionMsg = 3876;
// The captions' outline: red 60, green 25, blue 16, red in the lowest byte.
constexpr uint32_t kCaptionOutline = 60u | (25u << 8) | (16u << 16);

std::string ExpBarPath(const char* name)
{
    return UIPath((std::string("UIRenewal\\ExpBar\\") + name).c_str());
}

} // namespace

double UIExpBar::ExpRatio(int64_t exp, int64_t next, int level, int maxLevel)
{
    if (next <= 0)
        return 0.0;
    if (level == maxLevel)
        return 1.0;
    return std::clamp(static_cast<double>(exp) / static_cast<double>(next), 0.0, 1.0);
}

double UIExpBar::GetBaseExpRatio()
{
    const int job = g_sessionMgr.GetMountedJob();
    return ExpRatio(g_playerParams.baseExp, g_playerParams.nextBaseExp, g_sessionMgr.m_baseLevel,
                    g_sessionMgr.GetMaxBaseLevel(job));
}

double UIExpBar::GetJobExpRatio()
{
    const int job = g_sessionMgr.GetMountedJob();
    return ExpRatio(g_playerParams.jobExp, g_playerParams.nextJobExp, g_sessionMgr.m_jobLevel,
                    g_sessionMgr.GetMaxJobLevel(job));
}

std::string UIExpBar::ShareText(double ratio)
{
    const auto perMille = static_cast<int64_t>(ratio * 1000.0);
    const float share = static_cast<float>(perMille) * 0.1f;
    std::string text;
    return *FormatString(&text, "%.1lf%%", static_cast<double>(share));
}

unsigned UIExpBar::FillColumns(int textureWidth, double ratio)
{
    return static_cast<unsigned>(std::trunc(textureWidth * ratio));
}

void UIExpBar::OnCreate(int cx, int /*cy*/)
{
    const auto addCaption = [this](int w, int x, int red, int green, int blue) {
        auto* caption = new UIStaticText;
        caption->Create(w, 12);
        caption->Move(x, 3);
        caption->SetFont(0, 11, false, false);
        caption->SetTextColor(red, green, blue);
        caption->m_outlineColor = kCaptionOutline;
        caption->Invalidate();
        AddChild(caption);
        return caption;
    };
    m_baseCaption = addCaption(70, static_cast<int>(std::trunc(cx * 0.5 - 70)), 255, 255, 255);
    m_jobCaption = addCaption(60, static_cast<int>(std::trunc(cx * 0.5 + 10)), 0, 240, 255);
    g_windowMgr.StoreWindowRect(this);
    SendMsg(this, kMsgRefresh);
}

void UIExpBar::OnDraw()
{
    ClearDC(kTransparentKey);
    const int half = static_cast<int>(std::trunc(m_width * 0.5));
    DrawBitmap(0, 0, GetUIBitmap(ExpBarPath("bg_exp_base.tga")), 1);
    DrawBitmap(half, 0, GetUIBitmap(ExpBarPath("bg_exp_job.tga")), 1);
    // The base fill keeps its right end at the fill's width and grows to the left; the
    // job fill starts at the width less the fill's and grows to the right.
    if (const CBitmapRes* base = GetUIBitmap(ExpBarPath("gze_exp_base.bmp")))
    {
        const int t = base->GetWidth();
        const auto n = static_cast<int>(FillColumns(t, GetBaseExpRatio()));
        if (n != 0)
            DrawBitmapPart(t - n, 8, base, 1, false, t - n, 0, n, base->GetHeight());
    }
    if (const CBitmapRes* job = GetUIBitmap(ExpBarPath("gze_exp_job.bmp")))
    {
        const int t = job->GetWidth();
        const auto n = static_cast<int>(FillColumns(t, GetJobExpRatio()));
        if (n != 0)
            DrawBitmapPart(m_width - t, 8, job, 1, false, 0, 0, n, job->GetHeight());
    }
}

void UIExpBar::OnMouseHover(int x, int y)
{
    const double ratio = x < m_width * 0.5 ? GetBaseExpRatio() : GetJobExpRatio();
    int ax = x + 5, ay = y - 5;
    GetAbsolutePos(&ax, &ay);
    ShowModeBalloon(ShareText(ratio), ax, ay, 0xFFFFFFFF, false, true);
}

int64_t UIExpBar::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == kMsgRefresh && m_baseCaption)
    {
        m_baseCaption->SetText(FormatMsgText(MsgStr(kBaseCaptionMsg), {std::to_string(g_sessionMgr.m_baseLevel)}).c_str(),
                               1);
        m_jobCaption->SetText(FormatMsgText(MsgStr(kJobCaptionMsg), {std::to_string(g_sessionMgr.m_jobLevel)}).c_str(),
                              1);
        Invalidate();
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
