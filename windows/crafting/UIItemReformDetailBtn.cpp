#include "windows/crafting/UIItemReformDetailBtn.h"

#include "foundation/text/MsgStringTable.h"

namespace
{

constexpr int kDetailLinkMsg = 3854;
constexpr int kDetailLinkFont = 12;

} // namespace

void UIItemReformDetailBtn::OnDraw()
{
    ClearDC(kTransparentKey);
    const char* caption = MsgStr(kDetailLinkMsg);
    const int width = GetTextWidth(caption, 0, 0, kDetailLinkFont, false, false);
    TextOutCentered(0, 0, caption, m_width, 0, kDetailLinkFont, 0x000000, false);
    FillRect((m_width - width) / 2, 12, width, 1, 0xFF000000u);
}

void UIItemReformDetailBtn::OnMouseEnter()
{
    if (m_parent)
        m_parent->SendMsg(this, kEnterMsg);
}

void UIItemReformDetailBtn::OnMouseLeave()
{
    if (m_parent)
        m_parent->SendMsg(this, kLeaveMsg);
}
