#include "windows/crafting/UIEnchant_ScrollBar.h"

#include "resource/CBitmapRes.h"
#include "windows/crafting/EnchantPictures.h"

namespace
{

int BarHeightOf(const CBitmapRes* bitmap)
{
    return bitmap ? bitmap->GetHeight() : 0;
}

} // namespace

void UIEnchant_ScrollBar::OnDraw()
{
    ClearDC(kTransparentKey);
    if (m_maxPos != 0 && m_direction == VERTICAL)
    {
        const CBitmapRes* up = EnchantPictures::Picture("scroll_arrow_up.bmp");
        const CBitmapRes* track = EnchantPictures::Picture("scroll_bg.bmp");
        const CBitmapRes* down = EnchantPictures::Picture("scroll_arrow_dowm.bmp");
        const CBitmapRes* thumb = EnchantPictures::Picture("scroll_btn.bmp");
        const int upH = BarHeightOf(up), downH = BarHeightOf(down), tileH = BarHeightOf(track), h = m_height;
        DrawBitmap(0, 0, up, 0);
        if (tileH > 0)
        {
            const int tiles = (h - upH - downH) / tileH;
            for (int i = 0; i < tiles; ++i)
                DrawBitmap(0, upH + i * tileH, track, 0);
            DrawBitmap(0, h - tileH - downH, track, 0);
        }
        DrawBitmap(0, h - downH, down, 0);
        const int span = m_totalCount - m_pageSize;
        const int travel = h - BarHeightOf(thumb) - downH - upH;
        DrawBitmap(0, upH + (span > 0 ? travel * m_pos / span : 0), thumb, 0);
    }
    if (m_parent)
        m_parent->Invalidate();
}
