#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

// The card illustration (47): a title bar with the card's name and a close button over
// the card's full picture. The view button of the item description opens it with the
// card's id; the same card again, or an item that is no card, closes it, so the button
// toggles it.
class UICardItemIllustWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgSetCard = 62;
    static constexpr int kMsgControl = 6;
    static constexpr int kUnnamedMsg = 527;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const std::string& PicturePath() const { return m_picture; }
    const std::string& IdText() const { return m_idText; }

private:
    std::string m_picture;
    std::string m_idText;
    int m_identified = 0;
};
