#include "windows/equipment/UISwapBitmapButton.h"

#include "controls/common/ControlBitmaps.h"
#include "game/mode/ItemSessionValues.h"
#include "platform/time/Clock.h"

namespace
{

constexpr uint32_t kSwapLabelBrown = 0x422817;
constexpr uint32_t kSwapLabelGrey = 0x969696;

std::string SwapPicture(const char* name)
{
    return UIPath((std::string("swap_equipment\\") + name).c_str());
}

} // namespace

bool UISwapBitmapButton::CoolingDown(uint32_t now)
{
    return now - g_itemSession.swapCooldownTime < kCooldownMs;
}

void UISwapBitmapButton::OnDraw()
{
    const bool cooling = CoolingDown(platform::Clock::Milliseconds());
    if (cooling)
        for (int state = NORMAL; state <= PRESSED; ++state)
            m_bitmapNames[static_cast<size_t>(state)] = SwapPicture("btn_change2_disable.bmp");
    else
    {
        m_bitmapNames[NORMAL] = SwapPicture("btn_change2_normal.bmp");
        m_bitmapNames[OVER] = SwapPicture("btn_change2_over.bmp");
        m_bitmapNames[PRESSED] = SwapPicture("btn_change2_press.bmp");
    }
    UIBitmapButton::OnDraw();
    TextOutCentered(0, m_height / 2 - 5, m_label.c_str(), m_width, 0, 12,
                    TextColour(cooling ? kSwapLabelGrey : kSwapLabelBrown), false);
}
