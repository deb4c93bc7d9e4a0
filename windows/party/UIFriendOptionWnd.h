#pragma once

#include "ui/UIFrameWnd.h"

#include <array>

class UICheckBox;
struct UIRectInfo;

// The friend settings (window 68): three boxes deciding how whisper windows open (by
// themselves for strangers, by themselves for friends, with a sound), each a session
// option changed at once. It stands beside the messenger.
class UIFriendOptionWnd : public UIFrameWnd
{
public:
    static constexpr int kDefaultX = 200;
    static constexpr int kDefaultY = 120;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UICheckBox* Box(int n) const { return m_boxes[static_cast<size_t>(n)]; }
    // A saved place holds when it has this window's own size and lies on the screen.
    bool RecordFits(const UIRectInfo& record) const;

private:
    static int* Option(int n);

    std::array<UICheckBox*, 3> m_boxes{};
    UIRectInfo* m_record = nullptr;
};
