#pragma once

#include "windows/items/UIItemIdentifyWnd.h"

// The egg list (90): the pet eggs in the inventory. OK asks the server to hatch the
// chosen egg (game-mode message 146 with its inventory index) and the window stays open
// until the pet packet closes it; Cancel closes it. Every other message, Enter and Escape
// included, answers 0.
class UIPetEggListWnd : public UIItemIdentifyWnd
{
public:
    static constexpr int kHatchMsg = 146;
    static constexpr int kTitleMsg = 599;

    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

protected:
    void OnOk(int selection) override;
    void OnCancel() override;
    std::string DrawnTitle() const override;
};
