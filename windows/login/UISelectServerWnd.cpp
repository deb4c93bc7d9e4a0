#include "windows/login/UISelectServerWnd.h"

#include "app/CClientConfig.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UIServerListBox.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/RegKey.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>

namespace
{

void SelectServerModeMsg(int msg, intptr_t a = 0)
{
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(msg, a);
}

} // namespace

void UISelectServerWnd::OnCreate(int cx, int cy)
{
    m_list = new UIServerListBox;
    m_list->Create(12, 22, cx - 24, cy - 55, 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->m_id = kOk;
    m_list->m_selected = -1;
    AddChild(m_list);
    UIDialogParts::AddButton(this, kOk, 189, cy - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, 234, cy - 24, "btn_cancel", "Cancel");
    m_exit = UIDialogParts::AddButton(this, kExit, 434, cy - 24, "login_interface\\btn_exit", "Exit");
    m_defaultButtonId = kOk;
}

void UISelectServerWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    // The zone choice is the only one asked with the zone message.
    UIDialogParts::DrawDialogFrame(this, true, MsgStr(m_choiceMsg == 10028 ? 2083 : 2082), true, true);
}

int UISelectServerWnd::Selected() const
{
    if (!m_list || m_list->m_selected < 0 || m_list->m_selected >= m_list->LineCount())
        return -1;
    return m_list->m_selected;
}

void UISelectServerWnd::Choose()
{
    const int index = Selected();
    if (index < 0)
        return;
    g_windowMgr.RemoveWindow(this);
    SelectServerModeMsg(m_choiceMsg, index);
    if (g_soundMgr)
        g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
    m_remembered = index;
    platform::RegKey key;
    if (!m_valueName.empty() &&
        key.Create(platform::kHiveLocalMachine, g_clientConfig.registryKey) == platform::kRegSuccess)
        key.SetDword(m_valueName, static_cast<uint32_t>(index));
}

int64_t UISelectServerWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 80:
    {
        m_choiceMsg = static_cast<int>(a);
        m_valueName = b ? reinterpret_cast<const char*>(b) : "";
        m_remembered = g_serviceType;
        platform::RegKey key;
        uint32_t value = 0;
        if (!m_valueName.empty() &&
            key.Open(platform::kHiveLocalMachine, g_clientConfig.registryKey) == platform::kRegSuccess &&
            key.QueryDword(m_valueName, value))
            m_remembered = static_cast<int>(value);
        return 0;
    }
    case 31:
        if (m_list && a)
        {
            m_list->AddItem(reinterpret_cast<const char*>(a));
            m_list->m_tooltips.push_back(b ? reinterpret_cast<const char*>(b) : "");
        }
        return 0;
    case 40:
        if (m_list && m_list->LineCount() > 0)
        {
            m_list->m_selected = std::clamp(m_remembered, 0, m_list->LineCount() - 1);
            m_list->Invalidate();
        }
        return 0;
    case 89:
        if (m_exit)
            m_exit->Move(234, m_exit->m_y);
        return 0;
    case 18:
    case 19:
        if (m_list && m_list->LineCount() > 0)
        {
            m_list->m_selected =
                std::clamp(m_list->m_selected + (msg == 18 ? -1 : 1), 0, m_list->LineCount() - 1);
            m_list->Invalidate();
        }
        return 0;
    case 6:
        if (a == kOk)
            Choose();
        else if (a == kCancel)
        {
            g_windowMgr.RemoveWindow(this);
            SelectServerModeMsg(10006);
        }
        else if (a == kExit)
        {
            if (g_windowMgr.ErrorMsg(MsgStr(17), 2, 1, 0, 0, nullptr, 280, 120) == 182)
            {
                SelectServerModeMsg(2);
                g_windowMgr.RemoveWindow(this);
            }
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
