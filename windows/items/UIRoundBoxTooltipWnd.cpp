#include "windows/items/UIRoundBoxTooltipWnd.h"

#include "app/CMouse.h"
#include "controls/text/UIColoringTextViewer.h"
#include "data/item/ItemTables.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

namespace
{

// The move flags in the order they are listed, with their lines; the flags run drop,
// trade, storage, cart, sell to an NPC, mail, auction, guild storage (the auction flag has
// no line).
constexpr struct
{
    int flag;
    int msg;
} kRestrictionLines[] = {{0, 2788}, {2, 2789}, {3, 2790}, {5, 2791}, {1, 2792}, {7, 2794}, {4, 2795}};

} // namespace

void UIRoundBoxTooltipWnd::OnCreate(int cx, int cy)
{
    if (m_viewer)
        return;
    m_viewer = new UIColoringTextViewer;
    m_viewer->Create(4, 4, cx - 6, cy - 6, 0);
    // The background is the colour key, so only the rounded box shows behind the lines.
    m_viewer->m_bgRed = 0xFF;
    m_viewer->m_bgGreen = 0x00;
    m_viewer->m_bgBlue = 0xFF;
    m_viewer->m_currentColour = 0x803B1A; // red 26, green 59, blue 128
    AddChild(m_viewer);
}

void UIRoundBoxTooltipWnd::OnDraw()
{
    // The corners outside the rounding stay see-through. Colours as the surface takes
    // them (blue, green, red from the top byte down).
    ClearDC(kTransparentKey);
    FillRoundRect(0, 0, m_width, m_height, 0xEFB8B8);
    FillRoundRect(1, 1, m_width - 2, m_height - 2, 0xEFE7E7);
}

std::string UIRoundBoxTooltipWnd::RestrictionText(int itemId, std::string* widest, int* lines)
{
    const ITEM_MOVE_INFO* info = GetItemMoveInfo(itemId);
    std::string text;
    int count = 0;
    for (const auto& line : kRestrictionLines)
    {
        if (!info || !info->flags[line.flag])
            continue;
        const std::string said = MsgStr(line.msg);
        if (!text.empty())
            text += "\n";
        text += said;
        ++count;
        if (widest && said.size() > widest->size())
            *widest = said;
    }
    if (lines)
        *lines = count;
    return text;
}

void UIRoundBoxTooltipWnd::ShowRestrictions(int itemId)
{
    if (!m_viewer)
        return;
    m_viewer->ClearItems();
    std::string widest;
    int lines = 0;
    const std::string text = RestrictionText(itemId, &widest, &lines);
    if (text.empty())
    {
        g_windowMgr.ShowWindow(WID_ROUND_BOX_TOOLTIP, 0);
        return;
    }
    const int width = GetTextWidth(widest.c_str(), static_cast<int>(widest.size()), 0, 12, false, false);
    const std::string first = text.substr(0, text.find('\n'));
    const int lineHeight = GetTextHeight(first.c_str(), static_cast<int>(first.size()), 0, 12, false, false);
    m_viewer->m_forcedLines = lines;
    // The rows sit 4.8 pixels apart beyond their own height.
    const int height = static_cast<int>(static_cast<float>(lineHeight * lines + 10) +
                                        static_cast<float>(lines - 1) * 4.8f + 1.0f);
    m_viewer->Resize(width + 15, height);
    Resize(m_viewer->m_width + 2, m_viewer->m_height + 2);
    Move(g_mouse.GetX() + 26, g_mouse.GetY());
    m_viewer->SendMsg(nullptr, UIColoringTextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(text.c_str()), 0);
}

int64_t UIRoundBoxTooltipWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6 && msg != kShowMoveInfoMsg)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    if (msg == 6 && a == kCloseId)
    {
        // Closed: it is not raised again on its way out.
        g_windowMgr.DeleteWindow(WID_ROUND_BOX_TOOLTIP);
        return 0;
    }
    if (msg == kShowMoveInfoMsg && a != 0)
        ShowRestrictions(static_cast<int>(a));
    Invalidate();
    g_windowMgr.BringToTop(this);
    return 0;
}
