#include "controls/lists/UIComboBox_BmpWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UIComboBoxEx.h"

void UIComboBox_BmpWnd::CreateSkinned(int width, int height, const char* buttonBase, const char* bgImage)
{
    Resize(width, height);
    m_bgImage = bgImage ? bgImage : "";
    const std::string base = buttonBase ? buttonBase : "";
    MakeDropButton(width, 0, base + "_out.bmp", base + "_over.bmp", base + "_press.bmp");
    const int bh = m_dropButton->m_height;
    m_list = new UIComboBoxEx;
    m_list->UIWindow::Create(width, m_listHeight);
    m_list->Move(0, bh);
    AddChild(m_list);
    MakeLabel(width - m_dropButton->m_width, bh, "(NO SELECT)", 2, 3);
}

void UIComboBox_BmpWnd::OnDraw()
{
    ClearDC(FillColour());
    DrawBitmap(0, 0, GetUIBitmap(m_bgImage), 0);
}
