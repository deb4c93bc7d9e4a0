#include "windows/events/UICaptchaPreviewWnd.h"

#include "controls/pictures/UICaptchaImage.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

void UICaptchaPreviewWnd::OnCreate(int cx, int cy)
{
    m_image = new UICaptchaImage;
    m_image->Create(cx, cy);
    m_image->Move(0, 0);
    AddChild(m_image);
    AddCloseButton(nullptr, cx);
    TakePicture();
}

void UICaptchaPreviewWnd::OnDraw()
{
    ClearDC(0xFFFFFFFF);
}

void UICaptchaPreviewWnd::TakePicture()
{
    const CCaptchaPicture& picture = g_captchaPreviewPicture;
    if (picture.Picture().empty())
    {
        // A new transfer, or one that gave no picture, leaves none of an earlier one on show.
        if (m_pictureLoaded && m_image)
            m_image->LoadImage(nullptr, 0);
        m_pictureLoaded = false;
        return;
    }
    if (m_pictureLoaded && m_pictureKey == picture.GetKey() && m_pictureSize == picture.Picture().size())
        return;
    m_pictureKey = picture.GetKey();
    m_pictureSize = picture.Picture().size();
    m_pictureLoaded = m_image && m_image->LoadImage(picture.Picture().data(), picture.Picture().size());
    Invalidate();
}

void UICaptchaPreviewWnd::OnProcess()
{
    TakePicture();
}

int64_t UICaptchaPreviewWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (msg == 6 && a == kCloseButtonId)
    {
        g_windowMgr.DeleteWindow(WID_CAPTCHA_PREVIEW);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}
