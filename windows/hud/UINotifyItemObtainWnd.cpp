#include "windows/hud/UINotifyItemObtainWnd.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "ui/ItemNameSegments.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kObtainedLineMsg = 153;
constexpr int kAmountSegmentMsg = 696;
} // namespace

int UINotifyItemObtainWnd::WidthForText(int textWidth)
{
    int width = textWidth + 54;
    if (width % 28 != 0)
        width += 28;
    return std::max(width, 34);
}

void UINotifyItemObtainWnd::OnProcess()
{
    if (platform::Clock::Milliseconds() - m_displayTime > kShowMs)
        g_windowMgr.DeleteWindow(WID_NOTIFY_ITEM_OBTAIN);
}

void UINotifyItemObtainWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
    if (!m_iconName.empty())
    {
        // The icon name is the item's id: its picture is the one its description names.
        ITEM_RECORD icon;
        icon.itemIdText = m_iconName;
        DrawItemIcon(13, 5, &icon, m_identified != 0);
    }
    ItemNameSegments segments;
    BuildItemNameLines(&m_item, &segments, true, false);
    segments.WritePiece(FormatMsgText(MsgStr(kAmountSegmentMsg), {std::to_string(m_item.count)}));
    DrawItemNameLines(41, 10, m_width - 49, segments, 0, 12);
}

int64_t UINotifyItemObtainWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgIdentified:
        m_identified = a != 0 ? 1 : 0;
        return 0;
    case kMsgItem:
    {
        m_iconName = b ? reinterpret_cast<const char*>(b) : "";
        ITEM_RECORD named;
        named.itemIdText = m_iconName;
        named.identified = m_identified != 0;
        m_lineText = FormatMsgText(MsgStr(kObtainedLineMsg), {named.GetDisplayName(), std::to_string(a)});
        const int width =
            WidthForText(GetTextWidth(m_lineText.c_str(), static_cast<int>(m_lineText.size()), 0, 12, false, false));
        if (width != m_width)
            Resize(width, m_height);
        Invalidate();
        m_displayTime = platform::Clock::Milliseconds();
        return 0;
    }
    case kMsgRecord:
        if (a)
            m_item = *reinterpret_cast<const ITEM_RECORD*>(a);
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
