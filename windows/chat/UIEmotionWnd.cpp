#include "windows/chat/UIEmotionWnd.h"

#include "app/CClientConfig.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIEditCtrl2.h"
#include "controls/text/UIStaticText.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/Registry.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/UIEmotionListWnd.h"

#include <cstdio>

namespace UIEmotionWndParts
{

constexpr int kHotkeyGroup = 2;
constexpr int kMaxBytes = 50;

} // namespace UIEmotionWndParts

using namespace UIEmotionWndParts;

void UIEmotionWnd::OnCreate(int cx, int cy)
{
    const std::vector<std::string>& texts = g_sessionMgr.m_chatMacros.Texts();
    for (int i = 0; i < kLines; ++i)
    {
        const int y = 23 + 21 * i;
        auto* line = new UIEditCtrl2;
        line->Create(270, 16);
        line->Move(83, y - 3);
        line->m_maxLength = kMaxBytes;
        line->SetBackColor(232, 232, 232);
        if (static_cast<size_t>(i) < texts.size())
            line->SetText(texts[static_cast<size_t>(i)].c_str());
        AddChild(line);
        m_lines[static_cast<size_t>(i)] = line;

        auto* label = new UIStaticText;
        label->Create(70, 16);
        label->Move(20, y);
        char text[16];
        std::snprintf(text, sizeof text, "Alt + %d", (i + 1) % 10);
        label->SetText(text, 0);
        AddChild(label);
        m_labels[static_cast<size_t>(i)] = label;
    }
    AddCloseButton("Alt+M", cx);
    auto* list = new UIBitmapButton;
    const bool loaded = list->SetBitmapName(UIPath("btn_view.bmp").c_str(), UIBitmapButton::NORMAL, true);
    list->SetBitmapName(UIPath("btn_view_a.bmp").c_str(), UIBitmapButton::OVER, false);
    list->SetBitmapName(UIPath("btn_view_b.bmp").c_str(), UIBitmapButton::PRESSED, false);
    list->Create(loaded ? list->m_bitmapWidth : 42, loaded ? list->m_bitmapHeight : 20);
    list->Move(cx - 50, cy - 25);
    list->m_id = kListButton;
    AddChild(list);

    g_windowMgr.SetFocusEdit(m_lines[0]);
    m_lines[0]->SetCaretPos(255);

    for (int i = 0; i < kLines; ++i)
    {
        CSessionMgr::HotKeyInfo info;
        g_sessionMgr.GetHotKey(&info, kHotkeyGroup, i);
        if (!info.name.empty())
            m_labels[static_cast<size_t>(i)]->SetText(info.name.c_str(), 0);
    }
}

void UIEmotionWnd::SetSlotText(const std::string& text, int index)
{
    UIEditCtrl2* line = nullptr;
    if (index == -1)
    {
        for (UIEditCtrl2* l : m_lines)
            if (g_windowMgr.GetFocusEdit() == l)
                line = l;
    }
    else if (index >= 0 && index < kLines)
        line = m_lines[static_cast<size_t>(index)];
    if (!line)
        return;
    line->SetText(text.c_str());
    line->Invalidate();
}

void UIEmotionWnd::SaveShortcuts()
{
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, (g_clientConfig.registryKey + "\\ShortCutList").c_str()))
        return;
    for (int i = 0; i < kLines; ++i)
    {
        const std::string& text = m_lines[static_cast<size_t>(i)]->GetText();
        const char name[2] = {static_cast<char>('0' + i), 0};
        key.SetValue(name, platform::kRegSz, text.c_str(), static_cast<uint32_t>(text.size() + 1));
        // An emptied line empties the stored value only: the session keeps its text.
        if (!text.empty())
            g_sessionMgr.m_chatMacros.SetText(i, text);
    }
}

void UIEmotionWnd::OnDraw()
{
    const int top = DrawTitleBar(false, MsgStr(574), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
}

void UIEmotionWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

void UIEmotionWnd::SaveInfo()
{
    if (m_record)
    {
        m_record->x = m_x;
        m_record->y = m_y;
        m_record->width = m_width;
        m_record->height = m_height;
    }
    SaveShortcuts();
}

int64_t UIEmotionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 0:
        SaveShortcuts();
        return 0;
    case UIButton::kClickMsg:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        if (a == kListButton)
        {
            if (g_windowMgr.GetWindow(UIEmotionListWnd::kWindowId))
                g_windowMgr.DeleteWindow(UIEmotionListWnd::kWindowId);
            else
                g_windowMgr.MakeWindow(UIEmotionListWnd::kWindowId);
            return 0;
        }
        break;
    case 34:
        m_record = g_windowMgr.LayoutAt(a);
        if (m_record)
        {
            if (m_record->width <= 0 || m_record->height <= 0 || !m_record->IsValid())
            {
                m_record->x = 200;
                m_record->y = 150;
                m_record->width = 375;
                m_record->height = 280;
            }
            Move(m_record->x, m_record->y);
        }
        return 0;
    default:
        break;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
