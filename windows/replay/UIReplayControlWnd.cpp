#include "windows/replay/UIReplayControlWnd.h"

#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIBarGraph4.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/login/UIDialogParts.h"
#include "windows/replay/UIReplayButton.h"

#include <algorithm>
#include <string>

namespace UIReplayControlWndParts
{

constexpr int kOffScreen = -100;
constexpr int kPairX = 5;
constexpr int kPairY = 89;

// A bar button: prefix + "a.bmp" for normal and mouse-over, prefix + "b.bmp" pressed.
void PlaceBarButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y, const char* prefix,
                    int hotkeyIndex)
{
    const std::string base = UIPath("replay_interface\\") + prefix;
    UIDialogParts::PlaceButton(parent, button, id, x, y, {base + "a.bmp", base + "a.bmp", base + "b.bmp"}, 44, 20);
    if (hotkeyIndex >= 0)
    {
        CSessionMgr::HotKeyInfo key;
        g_sessionMgr.GetHotKey(&key, 1, hotkeyIndex);
        button->SetToolTip(key.name.c_str());
    }
}

std::string Number(int value)
{
    return std::to_string(value);
}

} // namespace UIReplayControlWndParts

std::array<int, 3> UIReplayControlWnd::PositionParts(uint32_t positionMs)
{
    const uint32_t hours = positionMs / 3600000;
    const uint32_t minutes = positionMs / 60000 - hours * 60;
    const uint32_t seconds = positionMs / 1000 - (positionMs / 60000) * 60;
    return {static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds)};
}

std::string UIReplayControlWnd::TimeText(uint32_t positionMs, uint32_t totalHms)
{
    using UIReplayControlWndParts::Number;
    const std::array<int, 3> at = PositionParts(positionMs);
    return FormatMsgText(MsgStr(1955),
                         {Number(at[0]), Number(at[1]), Number(at[2]), Number(static_cast<int>(totalHms & 0xFFFF)),
                          Number(static_cast<int8_t>(totalHms >> 16)), Number(static_cast<int8_t>(totalHms >> 24))});
}

std::string UIReplayControlWnd::SpeedText(int speedIndex)
{
    return FormatMsgText(MsgStr(speedIndex >= 1 && speedIndex <= 7 ? 1955 + speedIndex : 1963), {});
}

void UIReplayControlWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIReplayControlWndParts;
    PlaceBarButton(this, new UIBitmapButton, kStop, 101, 89, "replay_stop_", -1);
    PlaceBarButton(this, new UIBitmapButton, kEnd, 149, 89, "replay_end_", -1);
    PlaceBarButton(this, new UIBitmapButton, kFaster, 53, 89, "replay_speedadd_", 40);
    PlaceBarButton(this, new UIBitmapButton, kSlower, 53, 111, "replay_speedmin_", 41);
    m_play = new UIReplayButton;
    PlaceBarButton(this, m_play, kPlay, kPairX, kPairY, "replay_start_", 39);
    m_pause = new UIReplayButton;
    PlaceBarButton(this, m_pause, kPause, kOffScreen, kOffScreen, "replay_pause_", 39);
    m_progress = new UIBarGraph4;
    m_progress->Create(188, 11);
    m_progress->Move(5, 72);
    m_progress->m_noLowColor = 1;
    m_progress->SetSource(&m_position, &m_total);
    AddChild(m_progress);
    const int ys[] = {26, 40, kOffScreen, 54};
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        auto* line = new UIStaticText;
        line->Create(188, 14);
        line->Move(ys[i] == kOffScreen ? kOffScreen : 8, ys[i]);
        line->SetText("", 0);
        line->SetTextColor(100, 100, 200);
        AddChild(line);
        m_lines[i] = line;
    }
    UpdateTexts();
}

void UIReplayControlWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0, GetUIBitmap(UIPath("replay_interface\\replay_base.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
}

void UIReplayControlWnd::UpdateTexts()
{
    const CReplayStream* stream = CReplayStream::GetInstance();
    const uint32_t position = stream ? stream->GetElapsed() : 0;
    const uint32_t total = stream ? stream->GetHeader().duration : 0;
    m_position = static_cast<int32_t>(std::min<uint32_t>(position, 0x7FFFFFFF));
    m_total = static_cast<int32_t>(std::min<uint32_t>(total, 0x7FFFFFFF));
    m_lines[0]->SetTextEllipsis(TimeText(position, stream ? stream->GetDurationHMS() : 0).c_str());
    m_lines[1]->SetTextEllipsis(SpeedText(stream ? stream->GetSpeedIndex() : 0).c_str());
    const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetCurMode());
    m_lines[3]->SetTextEllipsis(game ? game->GetLocationText().c_str() : "");
    Invalidate();
    InvalidateAll();
}

int64_t UIReplayControlWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    using namespace UIReplayControlWndParts;
    CReplayStream* stream = CReplayStream::GetInstance();
    switch (msg)
    {
    case 6:
        switch (a)
        {
        case kPlay: UIShortcutSlots::ModeMsg(276); break;
        case kPause: UIShortcutSlots::ModeMsg(277); break;
        case kStop:
            UIShortcutSlots::ModeMsg(278);
            if (stream)
                stream->SetSpeed(1.0f);
            break;
        case kEnd:
            g_windowMgr.RemoveWindow(this);
            UIShortcutSlots::ModeMsg(281);
            if (stream)
                stream->SetSpeed(1.0f);
            break;
        case kFaster:
            UIShortcutSlots::ModeMsg(279);
            SendMsg(nullptr, kMsgUpdate);
            break;
        case kSlower:
            UIShortcutSlots::ModeMsg(280);
            SendMsg(nullptr, kMsgUpdate);
            break;
        default: break;
        }
        return 0;
    case kMsgSwap:
        if (m_play && m_pause)
        {
            m_play->Move(m_playing ? kPairX : kOffScreen, m_playing ? kPairY : kOffScreen);
            m_pause->Move(m_playing ? kOffScreen : kPairX, m_playing ? kOffScreen : kPairY);
            m_playing = !m_playing;
        }
        Invalidate();
        InvalidateAll();
        return 0;
    case kMsgUpdate:
        UpdateTexts();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
