#pragma once

#include "contents/CCaptchaPicture.h"
#include "ui/UIFrameWnd.h"

class UICaptchaImage;

// One registered captcha picture as the server sends it (288): hidden while its chunks
// arrive, shown once the last one is in, with the picture when it expanded and loads and
// empty otherwise. The transfer itself is kept by the preview's picture store; the window
// shows what the store holds.
class UICaptchaPreviewWnd : public UIFrameWnd
{
public:
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UICaptchaImage* Image() const { return m_image; }
    bool HasPicture() const { return m_pictureLoaded; }

private:
    // Takes the store's picture once it is whole; without one the window shows none.
    void TakePicture();

    UICaptchaImage* m_image = nullptr;
    CCaptchaPicture::Key m_pictureKey{};
    size_t m_pictureSize = 0;
    bool m_pictureLoaded = false;
};
