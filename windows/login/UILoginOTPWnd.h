#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

class UIEditCtrl;
class UIStaticText;

// The one-time-password window (180): an 8-byte masked code and the 60 seconds left to
// type it, counted from the window's opening (the mode opens it as it asks for the code).
// OK or Enter hands an 8-byte code to the login mode (10024, then 39) and closes; the
// code's bytes are wiped from the edit and the language object once handed on. Message
// 60 empties the edit for another try.
class UILoginOTPWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kOk = 377;
    static constexpr int kCodeLength = 8;
    static constexpr int kSeconds = 60;

    UILoginOTPWnd();
    ~UILoginOTPWnd() override;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnProcess() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* CodeEdit() const { return m_code; }
    // "MM : SS" of the seconds left, never below 0.
    static std::string FormatRemaining(uint32_t elapsedMs);

private:
    void Confirm();
    void WipeCode();

    UIEditCtrl* m_code = nullptr;
    UIStaticText* m_countdown = nullptr;
    uint32_t m_requestTime = 0;
};
