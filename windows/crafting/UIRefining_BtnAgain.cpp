#include "windows/crafting/UIRefining_BtnAgain.h"

#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/crafting/RefiningButtonLook.h"

#include <string>

namespace UIRefiningBtnAgainParts
{

constexpr int kAgainCaption = 3241;
constexpr int kChanceLine = 3285;
constexpr uint32_t kCaptionSuccess = 0x1F1C0E;
constexpr uint32_t kCaptionDisabled = 0x33436F;
constexpr uint32_t kCaptionOther = 0x121B3E;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace UIRefiningBtnAgainParts

void UIRefining_BtnAgain::SetSuccessStyle(bool success)
{
    m_success = success;
    UpdateBitmaps();
}

void UIRefining_BtnAgain::UpdateBitmaps()
{
    const std::string look = RefiningButtonLook::Look(m_success);
    RefiningButtonLook::SetBitmaps(*this, "bt_refining_again_" + look + "_normal.bmp",
                                   "bt_refining_again_" + look + "_press.bmp", {});
}

void UIRefining_BtnAgain::OnDraw()
{
    UIBitmapButton::OnDraw();
    const uint32_t colour = m_success ? UIRefiningBtnAgainParts::kCaptionSuccess
                                      : (m_disabled ? UIRefiningBtnAgainParts::kCaptionDisabled
                                                    : UIRefiningBtnAgainParts::kCaptionOther);
    if (m_disabled)
    {
        RefiningButtonLook::Caption(*this, MsgStr(UIRefiningBtnAgainParts::kAgainCaption), 14, 12, colour);
        return;
    }
    RefiningButtonLook::Caption(*this, MsgStr(UIRefiningBtnAgainParts::kAgainCaption), 9, 12, colour);
    const std::string chance =
        FormatMsgText(MsgStr(UIRefiningBtnAgainParts::kChanceLine), {std::to_string(m_chance)});
    TextOutCentered(0, 22, chance.c_str(), m_width, 0, 11, TextColour(UIRefiningBtnAgainParts::kBlack),
                    false);
    TextOutCentered(0, 38, std::to_string(m_cost).c_str(), m_width, 0, 11,
                    TextColour(UIRefiningBtnAgainParts::kWhite), true);
}

void UIRefining_BtnAgain::SetActive(bool on)
{
    if (!on)
        g_windowMgr.ReleaseCapture();
    UIBitmapButton::SetActive(on);
}
