#include "windows/login/UIVideoWnd.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "app/CSoundMgr.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "ui/CBinkPlayer.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UISkipButton.h"

#include <algorithm>

void UIVideoWnd::RegisterWindowClass()
{
    UIWindowFactory::Register(kWindowId, [](const UIWindowIdRow&) -> UIWindow* { return new UIVideoWnd; });
}

UIVideoWnd* UIVideoWnd::PlayOpening()
{
    auto* video = dynamic_cast<UIVideoWnd*>(g_windowMgr.MakeWindow(kWindowId));
    if (!video)
        return nullptr;
    video->SendMsg(nullptr, kOpenMsg, reinterpret_cast<intptr_t>(kOpeningVideo));
    video->SendMsg(nullptr, kVolumeMsg, g_soundMgr ? g_soundMgr->GetStreamVolumeLimit() : 0, 0);
    return video;
}

bool UIVideoWnd::PlayOpeningIfAsked(uint8_t& showVideo)
{
    if (showVideo != 1)
        return false;
    showVideo = 0;
    return PlayOpening() != nullptr;
}

UIVideoWnd::UIVideoWnd() : UIWindow(true), m_player(std::make_unique<CBinkPlayer>())
{
}

UIVideoWnd::~UIVideoWnd()
{
    m_frame.reset();
    m_player->Close();
    if (m_savedMusicVolume != -1 && g_soundMgr)
        g_soundMgr->SetStreamVolume(m_savedMusicVolume);
}

void UIVideoWnd::OnCreate(int cx, int cy)
{
    auto* skip = new UISkipButton;
    skip->Create(UISkipButton::kWidth, UISkipButton::kHeight);
    skip->Move(cx - UISkipButton::kWidth - 33, cy - UISkipButton::kHeight - 110);
    skip->m_id = kSkipButtonId;
    AddChild(skip);
}

void UIVideoWnd::OnProcess()
{
    if (m_player->Advance() && m_player->CopyToTexture(m_frame.get()))
        Invalidate();
    // A video that could not be opened has nothing to show once its error box was
    // answered: the window ends as at the end of a video, not as a black screen.
    if (m_player->GetState() == CBinkPlayer::kFinished || m_openFailed)
        g_windowMgr.DeleteWindow(kWindowId);
}

double UIVideoWnd::FrameHeight(int windowWidth, int windowHeight, int videoWidth, int videoHeight)
{
    if (videoWidth <= 0)
        return windowHeight;
    return std::min(static_cast<double>(windowHeight), static_cast<double>(videoHeight) / videoWidth * windowWidth);
}

void UIVideoWnd::OnDraw()
{
    SetColorRP(m_width, m_height, 0xFF000000);
    const IVideoStream* video = m_player->GetHandle();
    if (m_player->GetState() != CBinkPlayer::kPlaying || !video || !m_frame)
        return;
    const double h = FrameHeight(m_width, m_height, video->Width(), video->Height());
    AddStretchTextureRP(0, static_cast<int>((m_height - h) / 2), m_frame.get(), 0xFFFFFFFF, m_width,
                        static_cast<int>(h));
}

int64_t UIVideoWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case kKeyMsg:
        if (a == 27)
            SendMsg(nullptr, kAskStopMsg);
        break;
    case kAskStopMsg:
        if (g_windowMgr.ErrorMsg(MsgStr(kStopQuestion), 2, 0, 0, 0, platform::AcpLiteral("메시지").c_str(), 280, 120) ==
            kYes)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        break;
    case kClickMsg:
        if (a == kSkipButtonId)
        {
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        }
        break;
    case kOpenMsg:
        if (a && m_player->Open(reinterpret_cast<const char*>(a), 0, false))
        {
            const IVideoStream* video = m_player->GetHandle();
            m_frame.reset(CreateRawTexture(video->Width(), video->Height(), PF_A8R8G8B8, false, false));
            m_openFailed = false;
        }
        else
            m_openFailed = true;
        Invalidate();
        break;
    case kPauseMsg:
        if (IVideoStream* video = m_player->GetHandle())
            video->Pause(!video->Paused());
        break;
    case kVolumeMsg:
        if (IVideoStream* video = m_player->GetHandle())
            video->SetVolume(0, static_cast<int>(a) * 256);
        if (b == 0 && g_soundMgr)
        {
            m_savedMusicVolume = g_soundMgr->GetStreamVolume();
            g_soundMgr->SetStreamVolume(0);
        }
        break;
    default:
        break;
    }
    return UIWindow::SendMsg(sender, msg, a, b, c, d);
}
