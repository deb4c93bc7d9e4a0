// The window manager's frame: mouse routing, focus and capture, and drawing.
#include "ui/UIWindowMgr.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CMouse.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"

#include <algorithm>
#include <string>

namespace
{

// Where the crash reporter reads which step of the drawing was running.
void Breadcrumb(int line)
{
    if (g_rendererHooks.crashBreadcrumb)
        g_rendererHooks.crashBreadcrumb("uiwindowmgr", line);
}

// Double clicks are not delivered while a replay plays back in the game mode.
bool DoubleClickAllowed()
{
    return !UIReplayPlaying() || g_modeMgr.GetLoginMode() != nullptr;
}

bool IsWindowOrChild(const UIWindow* w, const UIWindow* of)
{
    return w && of && (w == of || w->IsChildOf(of));
}

} // namespace

int UIWindowMgr::ProcessInput()
{
    const int mx = g_mouse.GetX();
    const int my = g_mouse.GetY();
    const int left = g_mouse.GetLBtn();
    const int right = g_mouse.GetRBtn();
    const int wheel = g_mouse.GetWheel();
    int result = 0;

    if (!m_modalWnd)
    {
        std::list<UIWindow*> queue;
        queue.swap(m_deleteQueue);
        while (!queue.empty())
        {
            UIWindow* w = queue.front();
            queue.pop_front();
            // A window queued twice is destroyed once.
            queue.remove(w);
            ForgetWindow(w);
            if (m_msgBoxWnd == w)
                m_msgBoxWnd = nullptr;
            DestroyWindow(w);
        }
    }
    CloseQueuedWebBrowsers();
    DestroyQueuedMiniPartyWindows();

    auto relative = [mx, my](const UIWindow* w, int& x, int& y)
    {
        int ax = 0, ay = 0;
        w->GetAbsolutePos(&ax, &ay);
        x = mx - ax;
        y = my - ay;
    };
    auto activate = [this](UIWindow* w)
    {
        UIWindow* root = w->GetRoot();
        if (root->CanActivate())
            BringToTop(root);
    };

    UIWindow* hit = nullptr;
    if (m_captureWnd)
    {
        result = 1;
        // Handlers run with the window kept under watch: one that is deleted on the way
        // (every window removed by a mode change) receives nothing more.
        WindowWatch c(*this, m_captureWnd);
        int x, y;
        relative(c.get(), x, y);
        if (left == CMouse::BUTTON_PRESSED)
        {
            activate(c.get());
            c->OnLBtnDown(x, y);
        }
        if (c && left == CMouse::BUTTON_DOUBLE_CLICK && DoubleClickAllowed())
        {
            c->OnLBtnDown(x, y);
            if (c)
                c->OnLBtnDblClk(x, y);
        }
        if (c)
            c->OnMouseShape(x, y);
        if (c)
        {
            if (mx == m_lastMouseX && my == m_lastMouseY)
                c->OnMouseHover(x, y);
            else
                c->OnMouseMove(x, y);
        }
        if (c && wheel != 0)
            c->OnWheel(wheel);
        if (c && left == CMouse::BUTTON_RELEASED)
            c->OnLBtnUp(x, y);
    }
    else
    {
        hit = HitTest(mx, my);
        if (m_modalWnd && hit && !IsWindowOrChild(hit, m_modalWnd))
            hit = nullptr;
        if (left == CMouse::BUTTON_PRESSED)
            m_lastMadeWnd = hit ? hit->GetRoot() : nullptr;
        WindowWatch w(*this, hit);
        if (w)
        {
            int x, y;
            relative(w.get(), x, y);
            result = w->IsClickThrough() ? 2 : 1;
            if (left == CMouse::BUTTON_DOUBLE_CLICK && DoubleClickAllowed())
                w->OnLBtnDblClk(x, y);
            if (w && right == CMouse::BUTTON_DOUBLE_CLICK)
                w->OnRBtnDblClk(x, y);
            if (w && left == CMouse::BUTTON_PRESSED)
            {
                activate(w.get());
                w->OnLBtnDown(x, y);
            }
            if (w && right == CMouse::BUTTON_PRESSED)
            {
                activate(w.get());
                w->OnRBtnDown(x, y);
            }
            if (w)
                w->OnMouseShape(x, y);
            if (w)
            {
                if (mx == m_lastMouseX && my == m_lastMouseY)
                    w->OnMouseHover(x, y);
                else
                    w->OnMouseMove(x, y);
            }
            if (w && wheel != 0)
                w->OnWheel(wheel);
            if (w && right == CMouse::BUTTON_RELEASED)
                w->OnRBtnUp(x, y);
            if (w && left == CMouse::BUTTON_RELEASED)
                w->OnLBtnUp(x, y);
        }
        hit = w.get();
        if (left == CMouse::BUTTON_PRESSED)
            for (int list : {WID_COMBO_BOX, WID_COMBO_BOX_ID})
                if (UIWindow* dropDown = Dedicated(list); dropDown && !IsWindowOrChild(hit, dropDown))
                    DeleteWindow(list);
        for (int id : {WID_NEW_SELECT_CHAR, WID_EQUIP, WID_N_CASH, WID_EQUIP2, WID_SEL_CHAR_FOR_U_SERVER,
                       WID_NEW_SKILL_LIST, WID_SECOND_COSTUME})
        {
            // The simple skill view does not change by itself; only the full one is
            // repainted every frame.
            if (id == WID_NEW_SKILL_LIST && g_sessionMgr.m_isSimpleSkillWnd != 0)
                continue;
            if (UIWindow* inv = GetWindow(id))
                inv->Invalidate();
        }
        if (hit)
        {
            if (m_hoverWnd && m_hoverWnd != hit)
            {
                WindowWatch h(*this, m_hoverWnd);
                int x, y;
                relative(h.get(), x, y);
                h->OnMouseMove(x, y);
                if (h)
                    h->OnMouseShape(x, y);
            }
            m_hoverWnd = hit;
        }
    }
    if (UIWindow* f = m_focusEdit)
    {
        // The focused control and its window are drawn again when what the control shows
        // changed (or it keeps no key of that), not on every pass.
        const uint64_t look = f->FocusLookKey();
        if (look == 0 || f != m_focusLookWnd || look != m_focusLookKey)
        {
            m_focusLookWnd = f;
            m_focusLookKey = look;
            f->Invalidate();
            UIWindow* root = f->GetRoot();
            if (root->m_id != WID_GUILD_POSITION_MANAGE)
                root->Invalidate();
        }
    }
    m_lastMouseX = mx;
    m_lastMouseY = my;
    // A modal box or an active web page holds the mouse: the world takes no click.
    if (m_modalWnd || IsAnyWebBrowserBusy())
        result = 1;
    // Windows may close themselves from here: walk a copy.
    const std::vector<UIWindow*> windows(m_windowList.rbegin(), m_windowList.rend());
    for (UIWindow* w : windows)
        if (IsListed(w))
            w->OnMouseTrack(mx, my);
    UpdateTextInput();
    return result;
}

UIWindow* UIWindowMgr::HitTest(int x, int y)
{
    m_prevHoverSerial = m_hoverSerial;
    for (auto it = m_windowList.rbegin(); it != m_windowList.rend(); ++it)
    {
        UIWindow* r = (*it)->HitTest(x, y);
        if (!r || r->m_show == 0)
            continue;
        m_hoverSerial = r->m_serial;
        if (m_hoverSerial != m_prevHoverSerial)
        {
            r->OnMouseEnter();
            if (UIWindow* previous = FindWindowBySerial(m_prevHoverSerial))
                previous->OnMouseLeave();
        }
        return r;
    }
    m_hoverSerial = 0;
    if (m_prevHoverSerial != 0)
        if (UIWindow* previous = FindWindowBySerial(m_prevHoverSerial))
            previous->OnMouseLeave();
    return nullptr;
}

bool UIWindowMgr::DropAt(int x, int y, UIDragInfo* drag)
{
    UIWindow* w = HitTest(x, y);
    if (!w)
        return false;
    int ax = 0, ay = 0;
    w->GetAbsolutePos(&ax, &ay);
    w->RecordDropEvent(x - ax, y - ay, drag, -1);
    if (drag)
        drag->dropTarget = w;
    w->OnDrop(x - ax, y - ay, drag);
    return true;
}

void UIWindowMgr::SetFocusEdit(UIWindow* window)
{
    if (m_focusEdit)
        m_focusEdit->OnKillFocus();
    m_focusEdit = window;
    if (window)
        window->OnSetFocus();
}

void UIWindowMgr::SetDefaultFocus()
{
    for (UIWindow* w : m_windowList)
    {
        if (w->m_show == 0)
            continue;
        for (UIWindow* c : w->m_children)
            if (c->CanGetFocus() && c->m_x > 0 && c->m_y > 0)
            {
                SetFocusEdit(c);
                return;
            }
    }
}

void UIWindowMgr::ForgetWindow(UIWindow* window)
{
    for (UIWindow** p : {&m_captureWnd, &m_focusEdit, &m_modalWnd, &m_hoverWnd})
        if (*p && (*p == window || (*p)->IsChildOf(window)))
            *p = nullptr;
}

void UIWindowMgr::OnProcess()
{
    // Windows may close others from their update: walk a copy and skip the gone.
    const std::vector<UIWindow*> windows(m_windowList.begin(), m_windowList.end());
    for (UIWindow* w : windows)
        if (IsListed(w))
            w->OnProcess();
    PumpWebBrowsers();
}

void UIWindowMgr::DrawWindow(UIWindow* w)
{
    if (w->m_id == WID_MERCHANT_SHOP_TITLE)
        w->Invalidate();
    Breadcrumb(3657);
    w->DoDraw(0);
    Breadcrumb(3661);
    UIBackgroundBox box;
    RECT backdrop;
    if (w->GetBackgroundBox(box))
        DrawColorRect(box.x, box.y, box.width, box.height, box.argb);
    else if (w->HasBackdrop(backdrop))
        w->DrawBackdrop();
    Breadcrumb(3669);
    if (w->m_id == WID_VQ_MAP && g_uiManagerHooks.drawWorldMapOverlay)
        g_uiManagerHooks.drawWorldMapOverlay(w);
    Breadcrumb(3675);
    const bool drewItself = w->m_id == WID_BUTTONS_OF_BASIC && g_uiManagerHooks.drawBasicButtons &&
                            g_uiManagerHooks.drawBasicButtons(w);
    if (!drewItself)
    {
        Breadcrumb(3681);
        const uint32_t colour = w->GetAlphaColor();
        if (w->m_isRenderTarget)
        {
            if (w->m_renderTarget)
                w->m_renderTarget->BltToBackBuffer(w->m_x, w->m_y, w->m_width, w->m_height, colour);
        }
        else if (w->m_surface)
            w->m_surface->BltToBackBuffer(w->m_x, w->m_y, w->m_width, w->m_height, colour);
    }
    Breadcrumb(3700);
    w->FlushSpriteQuads();
    Breadcrumb(3706);
    // The cooldown overlays the window queued while it drew lie over it, under its own
    // overlay drawing and under the windows drawn after it.
    if (CCooltimerMgr* cooldowns = CCooltimerMgr::GetInstance())
        cooldowns->FlushUiQueue();
    Breadcrumb(3716);
    if (w->m_id == WID_ROULLETTE && g_uiManagerHooks.drawRouletteExtra)
        g_uiManagerHooks.drawRouletteExtra(w);
    Breadcrumb(3722);
    w->DrawOverlay();
    Breadcrumb(3729);
}

void UIWindowMgr::Render()
{
    Breadcrumb(3629);
    CCooltimerMgr* cooldowns = CCooltimerMgr::GetInstance();
    // Cooldowns that have ended go before any overlay of theirs is queued for the frame.
    if (cooldowns)
        cooldowns->DropEndedCooldowns(cooldowns->Now());
    for (UIWindow* w : m_windowList)
        if (w->m_show != 0)
        {
            DrawWindow(w);
            Breadcrumb(3733);
        }
    Breadcrumb(3742);
}

void UIWindowMgr::SetWallpaper(const CBitmapRes* bitmap)
{
    if (!bitmap)
    {
        ReleaseWallpaper();
        return;
    }
    if (!m_wallpaper)
    {
        m_wallpaper = CRenderSystem::GetInstance().CreateWallpaper(bitmap->GetWidth(), bitmap->GetHeight());
        if (!m_wallpaper)
            return;
    }
    if (bitmap->GetPixels())
        m_wallpaper->Update(0, 0, bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetPixels(), false, 0);
}

void UIWindowMgr::RenderWallpaper()
{
    m_characterRefreshDone = 0;
    if (!m_wallpaper || !g_renderer)
        return;
    // Centred on the device's back buffer.
    CRenderSystem& device = CRenderSystem::GetInstance();
    const int x = (device.GetWidth() - m_screenWidth) / 2;
    const int y = (device.GetHeight() - m_screenHeight) / 2;
    m_wallpaper->StretchToBackBuffer(x, y, m_screenWidth, m_screenHeight);
}

void UIWindowMgr::RenderLoginBackground()
{
    if (!g_renderer)
        return;
    CMode* mode = g_modeMgr.GetCurMode();
    const int bw = g_renderer->GetWidth(), bh = g_renderer->GetHeight();
    const auto U = static_cast<int16_t>(bw / 4);
    const auto V = static_cast<int16_t>(bh / 3);
    const std::string& folder = platform::AcpLiteral("유저인터페이스\\");
    auto texture = [&](const std::string& name) { return g_texMgr.GetTexture((folder + name).c_str()); };

    CTexture* badge = texture(platform::AcpLiteral("T_GameGrade.tga"));
    m_loginBadgeW = badge ? badge->imageWidth : 0;
    m_loginBadgeH = badge ? badge->imageHeight : 0;
    if (m_loginBadgeX == 0)
        m_loginBadgeX = bw - m_loginBadgeW - 10;
    if (m_loginBadgeY == 0)
        m_loginBadgeY = 10;

    const int mx = g_mouse.GetX(), my = g_mouse.GetY();
    if (g_mouse.GetLBtn() == CMouse::BUTTON_PRESSED && !m_captureWnd)
    {
        m_loginChosen = 0;
        if (m_loginBadgeX < mx && mx < m_loginBadgeX + m_loginBadgeW && m_loginBadgeY < my &&
            my < m_loginBadgeY + m_loginBadgeH)
            m_loginChosen = 1;
        if (0.1 * U + m_loginGridX < mx && mx < 1.8 * U + m_loginGridX && 0.3 * V + m_loginGridY < my &&
            my < 1.2 * V + m_loginGridY)
            m_loginChosen = 2;
        if (2.7 * V + m_loginTapeY < my && my < 3.0 * V + m_loginTapeY)
            m_loginChosen = 3;
    }
    if (g_mouse.GetLBtn() == CMouse::BUTTON_HELD && !m_captureWnd)
    {
        const int dx = g_mouse.GetDX(), dy = g_mouse.GetDY();
        if (m_loginChosen == 1)
        {
            m_loginBadgeX += dx;
            m_loginBadgeY += dy;
        }
        else if (m_loginChosen == 2)
        {
            m_loginGridX = static_cast<int16_t>(m_loginGridX + dx);
            m_loginGridY = static_cast<int16_t>(m_loginGridY + dy);
        }
        else if (m_loginChosen == 3 && m_loginTapeY + dy >= 0)
            m_loginTapeY = static_cast<int16_t>(m_loginTapeY + dy);
    }
    if (!mode)
        return;
    auto draw = [&](int l, int t, int r, int b, CTexture* tex)
    {
        if (!tex)
            return;
        mode->DrawTexture(CMode::Rect{l, t, r, b}, 0, 0.0999f, 0xFFFFFFFF, tex, tex->imageWidth,
                          tex->imageHeight, static_cast<int>(tex->textureWidth),
                          static_cast<int>(tex->textureHeight), 0, 0, 1, 1);
    };
    draw(0, 0, bw, bh, texture("t_login.jpg"));
    for (int i = 1; (i - 1) * U < 4 * U; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, "%d.tga", i);
        draw((i - 1) * U, static_cast<int>(2.5 * V + m_loginTapeY), i * U,
             static_cast<int>(3.0 * V + m_loginTapeY), texture(platform::AcpLiteral("T_테입") + name));
    }
    draw(m_loginBadgeX, m_loginBadgeY, m_loginBadgeX + m_loginBadgeW, m_loginBadgeY + m_loginBadgeH, badge);
    for (int row = 0;; ++row)
    {
        const int top = static_cast<int>(0.1 * V + m_loginGridY) + row * V;
        if (top >= m_loginGridY + 2 * V)
            break;
        for (int c = 0; c < 2; ++c)
        {
            const int piece = c + 1 + 2 * row;
            const int leftX = static_cast<int>(0.05 * U + m_loginGridX + c * U);
            char name[32];
            std::snprintf(name, sizeof name, "T_R%d.tga", piece);
            const int height = piece <= 2 ? V : V / 2;
            draw(leftX, top, leftX + U, top + height, texture(name));
        }
    }
}
