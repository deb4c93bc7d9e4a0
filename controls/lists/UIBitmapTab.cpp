#include "controls/lists/UIBitmapTab.h"

#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"

std::string UIBitmapTab::PictureName(const std::string& format, char look)
{
    std::string name = format;
    const size_t at = name.find("%c");
    if (at != std::string::npos)
        name.replace(at, 2, 1, look);
    return name;
}

void UIBitmapTab::OnDrop(int x, int y, UIDragInfo* drag)
{
    if (m_parent)
        m_parent->OnDrop(x, y, drag);
}

void UIBitmapTab::OnDraw()
{
    int y = 0;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        const char look = static_cast<int>(i) == m_state ? 'b' : 'a';
        const CBitmapRes* bitmap = GetUIBitmap(PictureName(m_tabs[i].format, look));
        if (!bitmap)
            continue;
        DrawBitmap(0, y, bitmap, 0);
        y += bitmap->GetHeight();
    }
}

void UIBitmapTab::OnLBtnDown(int /*x*/, int y)
{
    if (!m_parent)
        return;
    int sum = 0;
    for (size_t i = 0; i < m_tabs.size(); ++i)
    {
        sum += m_tabs[i].height;
        if (sum <= y)
            continue;
        if (static_cast<int>(i) != m_state)
        {
            m_state = static_cast<int32_t>(i);
            Invalidate();
            m_parent->SendMsg(this, kTabChangedMsg, m_state, 0, 0, 0);
        }
        return;
    }
}

int64_t UIBitmapTab::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                             intptr_t /*d*/)
{
    switch (msg)
    {
    case kSelectMsg:
        m_state = static_cast<int32_t>(a);
        Invalidate();
        break;
    case kAddTabMsg:
        if (const char* format = reinterpret_cast<const char*>(a))
            if (const CBitmapRes* bitmap = GetUIBitmap(PictureName(format, 'a')))
                m_tabs.push_back({bitmap->GetHeight(), format});
        break;
    case kClearMsg:
        m_tabs.clear();
        break;
    case kFitMsg:
    {
        if (m_tabs.empty())
            break;
        int height = 0, width = 0;
        for (const Tab& tab : m_tabs)
            if (const CBitmapRes* bitmap = GetUIBitmap(PictureName(tab.format, 'a')))
            {
                height += bitmap->GetHeight();
                width = bitmap->GetWidth();
            }
        Resize(width, height);
        break;
    }
    default:
        break;
    }
    return 0;
}
