#include "windows/crafting/UIRefining_BtnRefining.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/RefiningButtonLook.h"

#include <string>

namespace UIRefiningBtnRefiningParts
{

constexpr int kRefineCaption = 2966;
constexpr uint32_t kCaptionDisabled = 0x4A6494;
constexpr uint32_t kCaptionEnabled = 0x121B3E;
constexpr uint32_t kCostWhite = 0xFFFFFF;
constexpr int kCostRight = 83;

} // namespace UIRefiningBtnRefiningParts

void UIRefining_BtnRefining::UpdateBitmaps()
{
    RefiningButtonLook::SetBitmaps(*this, "bt_refining_normal.bmp", "bt_refining_press.bmp",
                                   "bt_refining_disable.bmp");
}

void UIRefining_BtnRefining::OnDraw()
{
    UIBitmapButton::OnDraw();
    RefiningButtonLook::Caption(*this, MsgStr(UIRefiningBtnRefiningParts::kRefineCaption), 11, 12,
                                m_disabled ? UIRefiningBtnRefiningParts::kCaptionDisabled
                                           : UIRefiningBtnRefiningParts::kCaptionEnabled);
    if (m_disabled)
        return;
    const std::string cost = std::to_string(m_cost);
    TextOutRightAligned(UIRefiningBtnRefiningParts::kCostRight, 28, cost.c_str(),
                        static_cast<int>(cost.size()), 0, 12,
                        TextColour(UIRefiningBtnRefiningParts::kCostWhite), true);
}

void UIRefining_BtnRefining::SetActive(bool on)
{
    if (!on)
        g_windowMgr.ReleaseCapture();
    UIBitmapButton::SetActive(on);
}
