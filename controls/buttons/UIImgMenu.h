#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

// A strip of pictures to pick from: one background picture holding every entry and a
// highlight picture per entry under the mouse. A release over an entry that is not
// disabled tells the target window message 48 (entry, menu id) and closes window 122.
class UIImgMenu : public UIWindow
{
public:
    static constexpr int kSetupMsg = 34;
    static constexpr int kSetTargetMsg = 83;
    static constexpr int kSetIdMsg = 102;
    static constexpr int kSetFlagMsg = 105;
    static constexpr int kClearFlagMsg = 106;
    static constexpr int kChosenMsg = 48;
    static constexpr int kMenuWindow = 122;
    static constexpr int32_t kNoTarget = 10007;

    void Move(int x, int y) override { UIWindow::Move(x, y); }
    void OnDraw() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override { OnMouseMove(x, y); }
    void OnMouseShape(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The entry under a point, -1 off the entries.
    int EntryAt(int x, int y) const;

    int32_t m_hovered = -1;
    int32_t m_entryCount = 0;
    int32_t m_entryWidth = 0;
    int32_t m_entryHeight = 0;
    int32_t m_horizontal = 0;
    std::vector<uint8_t> m_marked;
    std::vector<uint8_t> m_disabled;
    std::string m_background;
    std::string m_highlightBase;
    int32_t m_targetId = kNoTarget;

private:
    bool Disabled(int entry) const;
};
