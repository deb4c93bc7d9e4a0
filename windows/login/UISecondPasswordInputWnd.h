#pragma once

#include "windows/login/UIStorePasswordInputWnd.h"

#include <array>
#include <cstdint>

class UIBitmapButton;
class UIStaticText;

// The second-password keypad (199): four digits typed with the mouse on ten buttons in an
// order drawn from the server's seed. Each digit is kept, and sent, as the number of its
// slot in that order; a reset moves the buttons about (a fresh draw from the clock) but
// never changes which slot a digit is. The code goes out as 0x08B8 (enter) or 0x08BE
// (change), and every button is disabled until the login mode answers.
class UISecondPasswordInputWnd : public UIStorePasswordInputWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kOkAlias = 299;
    static constexpr int kCancel = 180;
    static constexpr int kNext = 213;
    static constexpr int kChange = 287;
    static constexpr int kFirstDigit = 288;
    static constexpr int kReset = 298;
    static constexpr int kCodeLength = 4;
    // Large buttons in their order: ok, change, the one never shown, next, cancel.
    enum Large
    {
        LARGE_OK,
        LARGE_CHANGE,
        LARGE_UNUSED,
        LARGE_NEXT,
        LARGE_CANCEL,
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The buttons and the slot order from the seed (the generator's constants come from
    // the client configuration).
    void BuildKeypad(uint32_t seed);
    void SetEditMode(int flag);
    // The slot of a digit in the order; -1 for no digit.
    int GetKeyPosition(int digit) const;
    // Moves the digit buttons to places drawn from the seed (the slots stay).
    void ShuffleKeys(uint32_t seed);

    const std::array<uint8_t, 10>& Arrangement() const { return m_arrangement; }
    UIBitmapButton* DigitButton(int slot) const { return m_digits[static_cast<size_t>(slot)]; }
    UIBitmapButton* LargeButton(int which) const { return m_large[static_cast<size_t>(which)]; }
    UIStaticText* Hint() const { return m_hint; }
    int EditFlag() const { return m_editFlag; }
    // The place of a slot: a 3 x 3 grid from (219, 78), 60 apart, and the tenth at (219, 258).
    static void SlotPlace(int slot, int* x, int* y);

protected:
    // Window 200 sets a new code: 0x08BA from step 3, step 1 passes without a check.
    virtual bool IsEditWindow() const { return false; }
    void PressDigit(int digit);
    void Advance();
    void Change();
    void Reset();
    void Cancel();
    void Refuse(int msgId);
    void ShowOk(bool ok);
    void DisableAll();
    // The current code rows to the connection, then wiped.
    void SendCode(uint16_t id);

    int m_codeLength = kCodeLength;
    std::array<uint8_t, 10> m_arrangement{};
    int m_editFlag = 0;
    std::array<UIBitmapButton*, 10> m_digits{};
    UIBitmapButton* m_reset = nullptr;
    std::array<UIBitmapButton*, 5> m_large{};
    UIStaticText* m_hint = nullptr;
};
