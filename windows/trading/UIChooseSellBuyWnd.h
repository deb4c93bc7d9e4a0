#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <vector>

class UITextViewer;

// Window 25: a shop NPC asks whether the player wants to buy or to sell. Buy (also Enter)
// and sell ask the game mode for the shop's list and hide the window, so that a second
// click sends nothing; cancel ends the NPC interaction. Drawn on the message-box picture,
// which the yes-or-no prompts deriving from it share; they keep their request value in
// the field that holds the NPC id here.
class UIChooseSellBuyWnd : public UIFrameWnd
{
public:
    static constexpr int kBuyId = 219;
    static constexpr int kSellId = 218;
    static constexpr int kCancelId = 180;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    std::vector<uint8_t> GetReplayState() override;

    int32_t m_request = 0;
    UITextViewer* m_viewer = nullptr;

private:
    void Answer(int id, intptr_t b, intptr_t c, intptr_t d);
    void Restore(const uint8_t* state, size_t size);
};
