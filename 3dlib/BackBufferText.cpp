#include "3dlib/BackBufferText.h"

#include "3dlib/CDCSurface.h"
#include "3dlib/CRenderSystem.h"

#include <cstring>

int32_t DrawTextOnBackBuffer(int32_t x, int32_t y, const char* text, uint32_t colorref)
{
    if (!text)
        return 0;
    CDCSurface surface(CRenderSystem::GetInstance().GetBackBuffer());
    CTextDC dc(&surface);
    dc.SetFont(0, 12, false, false);
    dc.SetTextColor(colorref);
    dc.TextOut(x, y, text, static_cast<int32_t>(std::strlen(text)));
    return 0;
}

SIZE MeasureText(SIZE* out, const char* text, int32_t length, int32_t fontIndex, int32_t height, int32_t flag)
{
    SIZE size;
    if (text && *text)
    {
        if (length == 0)
            length = static_cast<int32_t>(std::strlen(text));
        CDCSurface surface(CRenderSystem::GetInstance().GetBackBuffer());
        CTextDC dc(&surface);
        dc.SetFont(fontIndex, height, flag != 0, false);
        dc.GetTextExtent(text, length, &size);
    }
    if (out)
        *out = size;
    return size;
}
