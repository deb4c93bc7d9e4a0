#include "windows/chat/UIGraffiStrboxWnd.h"

#include "foundation/text/MsgStringTable.h"

#include <cstring>

void UIGraffiStrboxWnd::OnDraw()
{
    DrawBody(DrawTitleBar(false, "", 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    const char* text = MsgStr(436);
    const int n = static_cast<int>(std::strlen(text));
    TextOutA(17, 23, text, n, 0, 12, 0xFFFFFF, false, false);
    TextOutA(16, 22, text, n, 0, 12, 0x000000, false, false);
}
