#include "windows/crafting/UIMakeTargetResultWnd.h"

#include "foundation/data/ITEM_RECORD.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/ItemOfferListParts.h"

#include <string>

namespace UIMakeTargetResultParts
{
constexpr int kMadeFontHeight = 12;
constexpr uint32_t kMadeBlack = 0x000000, kMadeWhite = 0xFFFFFF;
} // namespace UIMakeTargetResultParts

using namespace UIMakeTargetResultParts;

void UIMakeTargetResultWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    ItemOfferListParts::AddButtons(this, false);
}

void UIMakeTargetResultWnd::OnMouseHover(int /*x*/, int /*y*/) {}

int64_t UIMakeTargetResultWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        g_windowMgr.DeleteWindow(WID_MAKE_TARGET_RESULT);
        return 0;
    case 40:
        m_productId = static_cast<int>(a);
        if (b != 0)
            m_success = true;
        Invalidate();
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIMakeTargetResultWnd::OnDraw()
{
    ItemOfferListParts::DrawFrame(this, 0, false);
    ITEM_RECORD product;
    product.SetItemId(m_productId);
    product.identified = true;
    const int lineY[] = {2, 42};
    // The second line's text starts with a placeholder for the name drawn before it: the
    // name stands in front and the placeholder is left empty.
    const std::string second = FormatMsgText(MsgStr(m_success ? kSucceededLineMsg : kFailedLineMsg), {""});
    const std::string texts[] = {MsgStr(m_success ? kSucceededMsg : kFailedMsg), second};
    for (int i = 0; i < 2; ++i)
    {
        const int width = DrawItemNameWrapped(16, lineY[i], &product, kMadeBlack, false);
        TextOutWithShadow(16 + width, lineY[i], texts[i].c_str(), static_cast<int>(texts[i].size()), kMadeBlack, kMadeWhite, 0,
                          kMadeFontHeight, false);
    }
}
