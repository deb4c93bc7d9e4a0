#include "controls/buttons/UIButton.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kCloseButtonId = 196;
constexpr int kMinimizeButtonId = 197;
constexpr int kHotkeyButtonId = 207;
constexpr int kRecordTextsIds[] = {179, 316};
constexpr int kReplayClickFlag = 3;
constexpr int kModeButtonMsg = 0;
constexpr uint32_t kTooltipColour = 0xFFFFFFFF;
constexpr int kTooltipRise = -20;

// The message text with its first "%s" replaced by the value; the text comes from a data
// file, so it is never used as a printf format.
std::string InsertText(const char* message, const std::string& value)
{
    std::string text = message ? message : "";
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The text the scripts give for a window id; false when the call fails or gives none.
bool ScriptTooltip(int windowId, std::string& out)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    const char* text = nullptr;
    if (!lua || !lua->CallFunc("GetBeHaviorOfWindow", "d>s", windowId, &text) || !text)
        return false;
    out = text;
    return true;
}

} // namespace

std::string UIButton::GetWindowBehaviorText(int windowId)
{
    constexpr int kNoShortcutWindow = 4103;
    std::string text;
    if (windowId != kNoShortcutWindow)
        ScriptTooltip(windowId, text);
    return text;
}

void UIButton::OnDraw()
{
    if (!m_drawSkin)
        return;
    static const char* const kSkins[] = {"sml_button_up.bmp", "sml_button_act.bmp", "sml_button_down.bmp"};
    if (m_state < 0 || m_state > 2)
        return;
    DrawBitmap(0, 0, GetUIBitmap(UIPath(kSkins[m_state])), 0);
    TextOutA(0, 0, m_caption.c_str(), 0, 0, 12, 0x000000, false, false);
}

void UIButton::OnLBtnDown(int /*x*/, int /*y*/)
{
    if (m_disabled)
        return;
    g_windowMgr.SetCapture(this);
    if (m_state != 2)
    {
        m_state = 2;
        Invalidate();
    }
}

void UIButton::OnLBtnDblClk(int x, int y)
{
    OnLBtnDown(x, y);
}

void UIButton::OnMouseMove(int x, int y)
{
    if (m_disabled)
        return;
    const int state = !Inside(x, y) ? 0 : g_windowMgr.GetCapture() == this ? 2 : 1;
    if (state != m_state)
    {
        m_state = state;
        Invalidate();
    }
    SendHoverMessage();
}

void UIButton::SendHoverMessage()
{
    if (!m_parent)
        return;
    if (m_parent != g_windowMgr.GetWindow(WID_BASIC_INFO) &&
        m_parent != g_windowMgr.GetWindow(WID_BUTTONS_OF_BASIC))
        return;
    m_parent->SendMsg(this, kClickMsg, kHoverSubId, m_state != 0 ? 1 : 0, 0, 0);
}

void UIButton::OnMouseTrack(int x, int y)
{
    // (x, y) is in the parent's space; both edges of the rectangle count as inside.
    const bool inside = x >= m_x && x <= m_x + m_width && y >= m_y && y <= m_y + m_height;
    if (!inside && m_state != 0)
    {
        m_state = 0;
        Invalidate();
    }
}

void UIButton::OnMouseShape(int /*x*/, int /*y*/)
{
    SetModeCursor(m_disabled ? 0 : 2);
}

bool UIButton::FinishPress(int x, int y)
{
    if (m_disabled)
    {
        if (g_windowMgr.GetCapture() == this)
            g_windowMgr.ReleaseCapture();
        return false;
    }
    if (g_windowMgr.GetCapture() != this)
        return false;
    const bool inside = Inside(x, y);
    m_state = inside ? 1 : 0;
    Invalidate();
    g_windowMgr.ReleaseCapture();
    return inside;
}

void UIButton::OnLBtnUp(int x, int y)
{
    if (FinishPress(x, y))
        SendClick();
}

void UIButton::SendClick()
{
    if (!m_parent)
    {
        SendModeMsg(kModeButtonMsg, m_id, m_value, 0, 0);
        return;
    }
    for (int id : kRecordTextsIds)
        if (m_id == id)
            m_parent->RecordEditTexts();
    if (g_windowMgr.GetWindowFlag(kReplayClickFlag, static_cast<unsigned>(m_parent->m_id)) == 0)
        return;
    m_parent->SendMsg(this, kClickMsg, m_id, m_value, 0, 0);
}

void UIButton::TakeTooltipFromScripts()
{
    if (!m_parent)
        return;
    const int parentId = m_parent->m_id;
    if ((m_id == kCloseButtonId || m_id == kMinimizeButtonId) && parentId != 203)
    {
        if (m_id == kMinimizeButtonId && parentId != WID_BASIC_INFO)
            m_toolTip.clear();
        else
            ScriptTooltip(parentId, m_toolTip);
        if (parentId == 34)
            ScriptTooltip(69, m_toolTip);
        else if (parentId == 321)
            ScriptTooltip(134, m_toolTip);
    }
    if ((parentId == 1 || parentId == 356) && g_windowMgr.IsNewUIQuil())
    {
        if (m_id == kHotkeyButtonId)
        {
            CSessionMgr::HotKeyInfo key;
            g_sessionMgr.GetHotKey(&key, 1, 19);
            if (!key.name.empty())
                m_toolTip = InsertText(MsgStr(3942), key.name);
        }
        else if (m_id == kMinimizeButtonId)
            m_toolTip = MsgStr(3953);
    }
}

void UIButton::OnMouseHover(int x, int y)
{
    TakeTooltipFromScripts();
    if (!m_toolTip.empty())
        ShowModeBalloonAt(*this, 0, kTooltipRise, m_toolTip, kTooltipColour);
    if (!m_disabled)
        OnMouseMove(x, y);
}

void UIButton::SetActive(bool on)
{
    m_disabled = !on;
    Invalidate();
    m_show = on ? 1 : 0;
}

void UIButton::SetToolTip(const char* text)
{
    if (text)
        m_toolTip = text;
}

void UIButton::SetButtonState(int state)
{
    m_state = state;
    Invalidate();
}
