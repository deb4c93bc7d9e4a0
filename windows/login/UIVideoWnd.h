#pragma once

#include "ui/UIWindow.h"

#include <memory>

class CBinkPlayer;
class CTexture;

// Window 304: one video over the whole screen, as wide as the window and centred on
// black, with a skip button in the lower right corner. It closes itself at the end of
// the video, after a video that could not be opened, on the skip button, or when the
// player confirms the question Escape asks.
// While it is open it takes every key press, and the music it silenced comes back when
// it closes.
class UIVideoWnd : public UIWindow
{
public:
    static constexpr int kWindowId = 304;
    static constexpr int kSkipButtonId = 516;
    static constexpr int kKeyMsg = 0;
    static constexpr int kAskStopMsg = 5;
    static constexpr int kClickMsg = 6;
    static constexpr int kOpenMsg = 150;
    static constexpr int kPauseMsg = 151;
    static constexpr int kVolumeMsg = 159;
    static constexpr int kStopQuestion = 3142;
    static constexpr int kYes = 182;
    static constexpr const char* kOpeningVideo = "openning.bik";

    // The window class given to the window factory at start-up.
    static void RegisterWindowClass();

    // The opening video in a new window, the music silenced at its set volume while it
    // plays; null when the window cannot be made.
    static UIVideoWnd* PlayOpening();
    // At the start of the login: the opening video once, when the option asks for it; the
    // option is cleared so that later starts go without it. True when it was started.
    static bool PlayOpeningIfAsked(uint8_t& showVideo);

    UIVideoWnd();
    ~UIVideoWnd() override;

    bool CanActivate() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The height the frames are drawn at: as wide as the window, never taller than it.
    static double FrameHeight(int windowWidth, int windowHeight, int videoWidth, int videoHeight);

    CBinkPlayer* GetPlayer() const { return m_player.get(); }
    CTexture* GetFrameTexture() const { return m_frame.get(); }
    int GetSavedMusicVolume() const { return m_savedMusicVolume; }

private:
    std::unique_ptr<CBinkPlayer> m_player;
    // Made with the video's size, owned here.
    std::unique_ptr<CTexture> m_frame;
    int m_savedMusicVolume = -1;
    // The last video asked for could not be opened: the window closes at its next frame.
    bool m_openFailed = false;
};
