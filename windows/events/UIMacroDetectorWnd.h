#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UICaptchaImage;
class UIEditCtrl;

// The anti-bot test as the tested player sees it (285): the server's captcha picture, a
// field for the characters it shows, a send button, the chances left and a timer bar with
// a clock. The window cannot be dragged or closed by the player and is drawn
// half-transparent; its field takes no pasted text. The picture arrives through the
// macro detector's picture store; the server ends the test.
class UIMacroDetectorWnd : public UIFrameWnd
{
public:
    static constexpr int kSendId = 340;
    static constexpr size_t kAnswerBytes = 16;
    static constexpr uint32_t kNoticeMs = 3000;
    static constexpr int kTimerX = 60;
    static constexpr int kTimerWidth = 220;

    UIMacroDetectorWnd();
    ~UIMacroDetectorWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    // Never dragged.
    void OnLBtnDown(int, int) override {}
    void OnMouseMove(int, int) override {}
    void OnLBtnUp(int, int) override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // A try the server granted: the chances left and the time for it. Every try after
    // the first shows the wrong-answer notice for a while; the timer restarts, measured
    // against the first try's time.
    void SetAttempt(int chances, uint32_t limitMs);

    // The answer request: the id, then the answer as typed in 16 bytes, the rest 0.
    static std::vector<uint8_t> AnswerPacket(const std::string& answer);
    // "%2d : %2d" of the whole minutes and the seconds left.
    static std::string ClockText(int64_t remainingMs);
    // The timer bar's width for the time left of the first try's time.
    static int TimerBarWidth(int64_t remainingMs, uint32_t firstLimitMs);

    const std::string& Notice() const { return m_notice; }
    int ChancesLeft() const { return m_chances; }
    UIEditCtrl* AnswerField() const { return m_answer; }
    UICaptchaImage* Image() const { return m_image; }

private:
    // Sends the typed answer unless it is empty or the one sent last.
    void SendAnswer();
    // Takes the store's picture once it is whole.
    void TakePicture();
    int64_t Remaining() const;

    UICaptchaImage* m_image = nullptr;
    UIEditCtrl* m_answer = nullptr;
    int m_chances = 0;
    uint32_t m_firstLimit = 0;
    uint32_t m_limit = 0;
    uint32_t m_start = 0;
    uint32_t m_attemptTime = 0;
    std::string m_lastAnswer;
    std::string m_notice;
    // The picture shown: its key, and whether one is loaded.
    std::array<uint8_t, 4> m_pictureKey{};
    bool m_pictureLoaded = false;
};
