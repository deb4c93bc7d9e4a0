#include "windows/styling/UIBasicStylingWnd.h"

#include "foundation/text/MsgStringTable.h"
#include "ui/UIWindowMgr.h"
#include "windows/styling/StylingCatalogue.h"
#include "windows/styling/StylingShopArt.h"
#include "windows/styling/UIDisplayCharacter.h"
#include "windows/styling/UIShowInfoWnd.h"
#include "windows/styling/UIStylingShopButton.h"

#include <cstdio>

namespace
{

constexpr int kCannotDyeMsg = 2834;
constexpr int kColoursPerRow = 4;

std::string ColourPicture(int i, const char* suffix)
{
    char name[32];
    std::snprintf(name, sizeof name, "color%02d_%s.bmp", i, suffix);
    return name;
}

} // namespace

void UIBasicStylingWnd::OnCreate(int cx, int cy)
{
    AddPreviewAndList(static_cast<int>(cx * 0.33), static_cast<int>(cy * 0.6), 142, 13, 194, 182, kTabId,
                      false);
    const int count = StylingCatalogue::GetSizeInTable("HeadPalette");
    for (int i = 1; i <= count; ++i)
    {
        auto* button = new UIStylingShopButton;
        StylingShopArt::Dress(button, ColourPicture(i, "off"), ColourPicture(i, "off_over"),
                              ColourPicture(i, "on"));
        const int bw = button->m_width;
        const int bh = button->m_height;
        button->Move(40 + (bw + 4) * ((i - 1) % kColoursPerRow), 134 + (bh + 4) * ((i - 1) / kColoursPerRow));
        button->m_id = kColourId;
        button->m_value = i;
        AddChild(button);
        m_colours.push_back(button);
    }
    m_removeDye = new UIStylingShopButton;
    StylingShopArt::AddButton(this, m_removeDye, kColourId, 11, 152, "color00_off.bmp", "", "color00_on.bmp");
}

void UIBasicStylingWnd::OnDraw()
{
    ClearDC(StylingShopArt::kPageColour);
    DrawBitmap(119, 0, StylingShopArt::Bitmap("line_dotted_2px.bmp"), 0);
    DrawBitmap(4, 129, StylingShopArt::Bitmap("bg_styling_color.bmp"), 0);
}

void UIBasicStylingWnd::OnColourClick(UIWindow* sender)
{
    const int count = StylingCatalogue::GetSizeInTable("HeadPalette");
    bool fromColour = false;
    for (int i = 1; i <= count && static_cast<size_t>(i) <= m_colours.size(); ++i)
    {
        UIStylingShopButton* button = m_colours[static_cast<size_t>(i - 1)];
        if (button != sender)
        {
            button->m_state = 0;
            button->Invalidate();
            continue;
        }
        fromColour = true;
        const bool allowed = !StylingCatalogue::IsDoramPlayer() ||
                             StylingCatalogue::GetIsColoring(m_preview->m_look.hairStyle);
        if (allowed)
        {
            m_preview->m_look.hairColour = i;
            m_preview->Invalidate();
        }
        else
            g_windowMgr.ErrorMsg(MsgStr(kCannotDyeMsg), 0, 0, 0, 0, nullptr, 280, 120);
    }
    if (fromColour && m_removeDye)
    {
        m_removeDye->m_state = 0;
        m_removeDye->Invalidate();
    }
    else if (sender == m_removeDye)
        m_preview->m_look.hairColour = 0;
    Invalidate();
    m_info->Invalidate();
}

int64_t UIBasicStylingWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kColourId)
    {
        OnColourClick(sender);
        return 0;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
