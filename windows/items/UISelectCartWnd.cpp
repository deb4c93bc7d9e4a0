#include "windows/items/UISelectCartWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

void UISelectCartWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    AddCloseButton("", 0);
    m_cartCount = CartCountForLevel(g_sessionMgr.m_baseLevel);
    for (int i = 0; i < m_cartCount; ++i)
        AddCartButton(i, i);
    FitRows(m_cartCount);
}

int UISelectCartWnd::CartCountForLevel(int baseLevel)
{
    int count = 0;
    for (int step : {0, 40, 65, 80, 90, 100, 110, 120, 130})
        count += step < baseLevel;
    return count;
}

std::string UISelectCartWnd::GetCartSpriteName(int kind)
{
    static const char* const kNames[kCartKinds] = {"손수레",  "손수레1", "손수레2", "손수레3",
                                                   "손수레4", "손수레5", "손수레6", "손수레7",
                                                   "손수레8", "선물상자카트", "포링싣은카트", "포링카트"};
    if (kind < 0 || kind >= kCartKinds)
        return "";
    return platform::AcpLiteral(kNames[kind]);
}

void UISelectCartWnd::CartPlace(int index, int kind, int* x, int* y)
{
    *x = 70 * (index % 5);
    *y = 82 * (index / 5) + 28;
    switch (kind)
    {
    case 0:
    case 1:
    case 9: *y -= 13; break;
    case 3: *x += 18, *y -= 10; break;
    case 4: *x += 15, *y -= 5; break;
    case 5:
    case 6:
    case 7:
    case 8: *x += 13; break;
    case 10: *x += 16, *y -= 13; break;
    case 11: *y -= 23; break;
    default: break;
    }
}

void UISelectCartWnd::AddCartButton(int index, int kind)
{
    const std::string name = GetCartSpriteName(kind);
    if (name.empty())
        return;
    const std::string base = platform::AcpLiteral("이팩트\\") + name;
    auto* button = new UISpriteButton;
    button->Create(100, 100);
    button->SetSprite((base + ".spr").c_str());
    button->SetActName((base + ".act").c_str());
    int x = 0, y = 0;
    CartPlace(index, kind, &x, &y);
    button->Move(x, y);
    button->m_id = kFirstCartId + kind;
    AddChild(button);
    ++m_buttons;
}

void UISelectCartWnd::FitRows(int count)
{
    if (count > 0)
        Resize(m_width, 98 * ((count - 1) / 5) + 98);
}

void UISelectCartWnd::OnDraw()
{
    DrawTitleBar(true, MsgStr(659), 0);
    DrawBody(17, m_width, nullptr);
    const CBitmapRes* ld = GetUIBitmap(UIPath("sysboxs_ld.bmp"));
    const CBitmapRes* rd = GetUIBitmap(UIPath("sysboxs_rd.bmp"));
    if (ld)
        DrawBitmap(0, m_height - ld->GetHeight(), ld, 0);
    if (rd)
        DrawBitmap(m_width - rd->GetWidth(), m_height - rd->GetHeight(), rd, 0);
}

void UISelectCartWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

int64_t UISelectCartWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t /*d*/)
{
    if (msg == 34)
    {
        const auto* numbers = reinterpret_cast<const uint8_t*>(a);
        DeleteChildren();
        m_buttons = 0;
        AddCloseButton("", 0);
        m_offerValue = static_cast<int>(c);
        int placed = 0;
        // Cart numbers outside 1..12 name no cart: they are skipped, the others close up.
        for (intptr_t i = 0; numbers && i < b; ++i)
        {
            const int kind = numbers[i] - 1;
            if (kind < 0 || kind >= kCartKinds)
                continue;
            AddCartButton(placed++, kind);
        }
        FitRows(placed);
        Invalidate();
        return 0;
    }
    if (msg != 6)
        return 0;
    if (a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_SELECT_CART);
        return 0;
    }
    const bool listed = a >= kFirstCartId && a < kFirstCartId + m_cartCount;
    if (!listed && !(m_offerValue != 0 && a >= kFirstCartId && a < kFirstCartId + kCartKinds))
        return 0;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kSelectCartMsg, static_cast<intptr_t>(a - (kFirstCartId - 1)), m_offerValue);
    g_windowMgr.DeleteWindow(WID_SELECT_CART);
    return 0;
}
