#include "windows/styling/UI2ndCostumeWnd.h"

#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UI2ndCostumeCheckBox.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIShowInfoWnd.h"

namespace
{

constexpr int kBasicStyleMsg = 2837;
constexpr int kSecondCostumeMsg = 2832;

UI2ndCostumeCheckBox* AddBox(UIWindow* page, int y, int label)
{
    auto* box = new UI2ndCostumeCheckBox;
    box->Create(17, 13);
    box->SetBitmaps(StylingShopArt::Path("check_able.bmp").c_str(),
                    StylingShopArt::Path("Notcheck.bmp").c_str());
    box->Resize(17, 13);
    box->Move(6, y);
    page->AddChild(box);
    auto* text = new UIStaticText;
    text->Create(100, 12);
    text->Move(26, y + 3);
    text->SetFont(0, 11, false, false);
    text->SetText(MsgStr(label), 0);
    page->AddChild(text);
    return box;
}

} // namespace

void UI2ndCostumeWnd::OnCreate(int cx, int cy)
{
    AddPreviewAndList(static_cast<int>(cx * 0.33), static_cast<int>(cy * 0.6), 142, 13, 194, 182, kTabId,
                      false);
    m_basic = AddBox(this, 140, kBasicStyleMsg);
    m_second = AddBox(this, 170, kSecondCostumeMsg);
    SetBoxesFromPreview();
}

void UI2ndCostumeWnd::SetBoxesFromPreview()
{
    if (!m_preview || !m_basic || !m_second)
        return;
    const int basic = m_preview->m_look.bodyStyle == 0 ? 1 : 0;
    m_basic->SetCheckNoNotify(basic);
    m_second->SetCheckNoNotify(1 - basic);
}

void UI2ndCostumeWnd::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    const CBitmapRes* frame = StylingShopArt::Bitmap("checkbox.bmp");
    DrawBitmap(5, 140, frame, 0);
    DrawBitmap(5, 170, frame, 0);
    DrawBitmap(119, 0, StylingShopArt::Bitmap("line_dotted_2px.bmp"), 0);
}

int64_t UI2ndCostumeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg != 6 || a != UICheckBox::kDefaultId)
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    if (m_preview && m_basic && m_second)
    {
        if (sender == m_second && m_second->GetCheck() == 1)
        {
            m_preview->m_look.bodyStyle = 1;
            m_basic->SetCheckNoNotify(0);
        }
        else if (sender == m_basic && m_basic->GetCheck() == 1)
        {
            m_preview->m_look.bodyStyle = 0;
            m_second->SetCheckNoNotify(0);
        }
    }
    if (m_info)
        m_info->Invalidate();
    Invalidate();
    return 0;
}
