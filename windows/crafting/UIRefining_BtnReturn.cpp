#include "windows/crafting/UIRefining_BtnReturn.h"

#include "foundation/text/MsgStringTable.h"
#include "windows/crafting/RefiningButtonLook.h"

#include <string>

namespace UIRefiningBtnReturnParts
{

constexpr int kReturnCaption = 2973;
constexpr uint32_t kCaptionSuccess = 0x1F1C0E;
constexpr uint32_t kCaptionOther = 0x121B3E;

} // namespace UIRefiningBtnReturnParts

void UIRefining_BtnReturn::SetSuccessStyle(bool success)
{
    m_success = success;
    UpdateBitmaps();
}

void UIRefining_BtnReturn::UpdateBitmaps()
{
    const std::string look = RefiningButtonLook::Look(m_success);
    RefiningButtonLook::SetBitmaps(*this, "bt_refining_return_" + look + "_normal.bmp",
                                   "bt_refining_return_" + look + "_press.bmp", {});
}

void UIRefining_BtnReturn::OnDraw()
{
    UIBitmapButton::OnDraw();
    RefiningButtonLook::Caption(*this, MsgStr(UIRefiningBtnReturnParts::kReturnCaption), 14, 12,
                                m_success ? UIRefiningBtnReturnParts::kCaptionSuccess
                                          : UIRefiningBtnReturnParts::kCaptionOther);
}
