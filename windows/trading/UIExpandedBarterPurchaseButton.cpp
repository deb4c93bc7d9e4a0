#include "windows/trading/UIExpandedBarterPurchaseButton.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "windows/trading/BarterWindowParts.h"

namespace UIExpandedBarterPurchaseButtonParts
{
constexpr int kTotalMsg = 3699;
} // namespace UIExpandedBarterPurchaseButtonParts

std::string UIExpandedBarterPurchaseButton::FormatPriceLine(int refine, const std::string& name, int64_t count)
{
    const std::string prefix = refine > 0 ? "+" + std::to_string(refine) + " " : std::string();
    return prefix + FormatMsgText(MsgStr(BarterWindowParts::kPiecesMsg), {name, std::to_string(count)});
}

std::string UIExpandedBarterPurchaseButton::BalloonText(int* lines)
{
    std::string text;
    int count = 0;
    for (const auto& m : g_expandedBarterMarketItemMgr.GetRequirements())
    {
        if (count != 0)
            text += "\n";
        ++count;
        if (count > kMostLines)
        {
            text += "...";
            break;
        }
        text += FormatPriceLine(m.refineLevel, BarterWindowParts::ItemName(m.itemId), m.amount);
    }
    const int64_t vodo = g_expandedBarterMarketItemMgr.GetTotalPrice();
    if (vodo > 0)
        text += "\n" + BarterWindowParts::WithNumber(UIExpandedBarterPurchaseButtonParts::kTotalMsg, vodo);
    if (lines)
        *lines = count;
    return text;
}

void UIExpandedBarterPurchaseButton::OnMouseHover(int /*x*/, int /*y*/)
{
    int lines = 0;
    const std::string text = BalloonText(&lines);
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode || text.empty())
        return;
    int ax = 0, ay = 0;
    GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax, ay - (16 * lines + 4), 0xFFFFFFFF, 0, true);
}
