#include "windows/trading/UIPurchaseButton.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "windows/trading/BarterWindowParts.h"

std::string UIPurchaseButton::BalloonText(int* lines)
{
    std::string text;
    int count = 0;
    for (const auto& [itemId, total] : g_barterMarketItemMgr.GetCostMap())
    {
        if (count != 0)
            text += "\n";
        ++count;
        if (count > kMostLines)
        {
            text += "...";
            break;
        }
        text += BarterWindowParts::PiecesLine(itemId, total);
    }
    if (lines)
        *lines = count;
    return text;
}

void UIPurchaseButton::OnMouseHover(int /*x*/, int /*y*/)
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
