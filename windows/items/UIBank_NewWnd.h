#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class UIEditCtrl;

// The bank window (275): the account's bank balance and the character's purse, an amount
// field with buttons that add fixed sums or ask for the largest amount, and deposit and
// withdraw buttons. Every amount is checked against the purse, the balance and the 32-bit
// limit before a request goes out; a refusal is told in the chat and on the window's
// status line.
class UIBank_NewWnd : public UIFrameWnd
{
public:
    static constexpr int64_t kLimit = 2147483647;
    static constexpr int kDeposit = 457;
    static constexpr int kWithdraw = 458;
    static constexpr int kUp = 274;
    static constexpr int kDown = 275;
    static constexpr int kPlus100k = 387;
    static constexpr int kPlus1m = 386;
    static constexpr int kPlus10m = 385;
    static constexpr int kMax = 384;

    // A refused amount: the chat line's and the status line's message numbers.
    struct Refusal
    {
        int chatMsg = 0;
        int statusMsg = 0;
    };

    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The typed amount moved by delta (delta alone for a text that is not all digits),
    // within 0 .. the limit.
    static int64_t AdjustAmount(const std::string& text, int64_t delta);
    // The amount a deposit or withdrawal of the typed text asks for; 0 with the refusal set
    // when the text is refused. The text of the max button stands for the largest amount.
    static int64_t ReadAmount(const std::string& text, bool deposit, int64_t purse, int64_t balance,
                              const std::string& maxText, Refusal* refusal);
    // The request for an amount after the purse and balance checks; empty with the
    // refusal set when it may not go.
    static std::vector<uint8_t> MakeRequest(bool deposit, int64_t amount, int64_t purse, int64_t balance, uint32_t accountId,
                                   Refusal* refusal);
    static bool IsDigitsOnly(const std::string& text);

    UIEditCtrl* AmountField() const { return m_amount; }
    const std::string& StatusText() const { return m_status; }

private:
    void Transfer(bool deposit);
    void Refuse(const Refusal& refusal);

    UIEditCtrl* m_amount = nullptr;
    std::string m_status;
};
