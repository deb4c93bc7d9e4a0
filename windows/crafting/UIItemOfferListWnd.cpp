#include "windows/crafting/UIItemOfferListWnd.h"

#include "controls/lists/UIListBox.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/ItemOfferListParts.h"

UIItemOfferListWnd::UIItemOfferListWnd(int windowId, int titleMsg, uint16_t stateTag, uint16_t recordTag,
                                       size_t recordSize)
    : m_windowId(windowId), m_titleMsg(titleMsg), m_stateTag(stateTag), m_recordTag(recordTag),
      m_recordSize(recordSize)
{
}

void UIItemOfferListWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_list = ItemOfferListParts::AddList(this);
}

void UIItemOfferListWnd::OnDraw()
{
    ItemOfferListParts::DrawFrame(this, m_titleMsg, true);
}

void UIItemOfferListWnd::OnMouseHover(int /*x*/, int /*y*/) {}

void UIItemOfferListWnd::Press(int id, intptr_t selection)
{
    const int line = ItemOfferListParts::Press(this, m_list, id, selection);
    const bool empty = !m_list || m_list->LineCount() == 0;
    if (id == ItemOfferListParts::kOkId && !empty)
    {
        if (line < 0)
            return;
        Answer(line);
    }
    else if (id == ItemOfferListParts::kOkId || id == ItemOfferListParts::kCancelId)
    {
        Refuse(id == ItemOfferListParts::kCancelId);
    }
    else
    {
        return;
    }
    g_windowMgr.DeleteWindow(m_windowId);
}

std::vector<uint8_t> UIItemOfferListWnd::GetReplayState()
{
    return ItemOfferListParts::StateGroup(m_stateTag, m_recordTag, Records());
}

int64_t UIItemOfferListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 18:
    case 19:
        if (m_list)
            m_list->SendMsg(this, msg);
        return 0;
    case 6:
        Press(static_cast<int>(a), b);
        return 0;
    case 123:
    {
        std::vector<std::vector<uint8_t>> records;
        if (b > 0 && ItemOfferListParts::ReadStateGroup(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b),
                                                        m_stateTag, m_recordTag, m_recordSize, &records))
            for (const std::vector<uint8_t>& record : records)
                TakeRecord(record.data());
        return 0;
    }
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
