#include "windows/npc/UIIllustWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "resource/CBitmapRes.h"
#include "resource/CRes.h"
#include "resource/CResMgr.h"
#include "ui/UIWindowMgr.h"

namespace
{

constexpr int kIllustShowIllustMsg = 100;

} // namespace

UIIllustWnd::~UIIllustWnd()
{
    ReleasePicture();
}

void UIIllustWnd::OnDestroy()
{
    ReleasePicture();
}

void UIIllustWnd::ReleasePicture()
{
    if (m_held)
        m_held->Unlock();
    m_held = nullptr;
}

void UIIllustWnd::Load(const std::string& name)
{
    CResMgr* res = CResMgr::GetInstance();
    m_imagePath = UIPath("Illust\\") + name;
    const CBitmapRes* bitmap = res && res->IsExistStr(m_imagePath) ? GetUIBitmap(m_imagePath) : nullptr;
    if (!bitmap)
    {
        m_imagePath = UIPath("cardbmp\\") + name;
        bitmap = GetUIBitmap(m_imagePath);
    }
    if (bitmap)
    {
        // The window keeps its own hold on the picture; others showing it keep theirs.
        ReleasePicture();
        m_held = const_cast<CBitmapRes*>(bitmap);
        m_held->Lock();
        int height = bitmap->GetHeight();
        if (m_hasTitle)
            if (const CBitmapRes* bar = GetUIBitmap(UIPath("basic_interface\\titlebar_left.bmp")))
                height += bar->GetHeight();
        if (m_width != bitmap->GetWidth() || m_height != height)
            UIWindow::Resize(bitmap->GetWidth(), height);
    }
    Invalidate();
}

void UIIllustWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    int y = 0;
    if (m_hasTitle)
        y = DrawTitleBar(false, "", m_width);
    DrawBitmap(0, y, GetUIBitmap(m_imagePath), 1);
}

void UIIllustWnd::OnMouseMove(int x, int y)
{
    if (m_hasCloseButton)
        UIFrameWnd::OnMouseMove(x, y);
}

int64_t UIIllustWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kMsgLoad:
        Load(a ? reinterpret_cast<const char*>(a) : "");
        return 0;
    case kMsgLayout:
        if (a == kResetLayout)
        {
            m_hasTitle = m_hasCloseButton = 0;
            while (!m_children.empty())
                RemoveChild(m_children.front(), true);
        }
        else if (a == kTitleOn)
            m_hasTitle = 1;
        else if (!m_hasCloseButton)
        {
            if (UIBitmapButton* close = AddCloseButton("", m_width))
                close->Move(m_width - 16, 3);
            m_hasCloseButton = 1;
            Invalidate();
        }
        return 0;
    case 6:
        if (a == kCloseButtonId)
        {
            if (CMode* mode = g_modeMgr.GetGameMode())
                mode->SendMsg(kIllustShowIllustMsg, reinterpret_cast<intptr_t>(""), -1, 1, 0);
            g_windowMgr.ReleaseCapture();
        }
        return 0;
    default:
        return m_hasCloseButton ? UIFrameWnd::SendMsg(sender, msg, a, b, c, d)
                                : UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIIllustWnd::PlaceForCode(int code, int screenW, int screenH, int w, int h, int* x, int* y)
{
    switch (code)
    {
    case 0: *x = 200 - w / 2, *y = screenH - h; break;
    case 1: *x = screenW / 2 - w / 2, *y = screenH - h; break;
    case 2: *x = screenW - 200 - w / 2, *y = screenH - h; break;
    case 3:
    case 4: *x = (screenW - w) / 2, *y = (screenH - h) / 2; break;
    default: *x = 160 - w / 2, *y = 0; break;
    }
}

void UIIllustWnd::ShowForCode(const std::string& name, int code, int screenW, int screenH)
{
    SendMsg(nullptr, kMsgLayout, kResetLayout);
    const auto load = [&] { SendMsg(nullptr, kMsgLoad, reinterpret_cast<intptr_t>(name.c_str())); };
    switch (code)
    {
    case 0:
    case 1:
    case 2: load(); break;
    case 3:
        SendMsg(nullptr, kMsgLayout, kTitleOn);
        load();
        SendMsg(nullptr, kMsgLayout, 3);
        break;
    case 4:
        load();
        SendMsg(nullptr, kMsgLayout, 4);
        break;
    default: break;
    }
    int x = 0, y = 0;
    PlaceForCode(code, screenW, screenH, m_width, m_height, &x, &y);
    Move(x, y);
}
