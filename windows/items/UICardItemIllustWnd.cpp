#include "windows/items/UICardItemIllustWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "data/item/ItemTables.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <cstdlib>

void UICardItemIllustWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_identified = 0;
    m_idText = MsgStr(kUnnamedMsg);
    AddCloseButton("", 0);
}

void UICardItemIllustWnd::OnDraw()
{
    DrawTitleBar(false, "", m_width);
    if (!m_picture.empty())
        DrawBitmap(0, 17, GetUIBitmap(m_picture), 0);
    ITEM_RECORD card;
    card.itemIdText = m_idText;
    card.identified = m_identified != 0;
    card.refineLevel = 0;
    DrawItemNameWrapped(10, 3, &card, 0, false);
}

int64_t UICardItemIllustWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgSetCard:
    {
        m_identified = b != 0 ? 1 : 0;
        const std::string id = a ? reinterpret_cast<const char*>(a) : "";
        const int cardId = std::atoi(id.c_str());
        if (IsCardItem(cardId) && id != m_idText)
        {
            m_idText = id;
            const char* const* illust = GetCardIllustName(cardId);
            m_picture = platform::AcpLiteral("유저인터페이스\\cardBmp\\") + (illust && *illust ? *illust : "") + ".bmp";
            Invalidate();
            g_windowMgr.BringToTop(this);
        }
        else
            g_windowMgr.DeleteWindow(WID_CARD_ITEM_ILLUST);
        return 0;
    }
    case kMsgControl:
        if (a == kCloseButtonId)
        {
            g_windowMgr.DeleteWindow(WID_CARD_ITEM_ILLUST);
            return 0;
        }
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
