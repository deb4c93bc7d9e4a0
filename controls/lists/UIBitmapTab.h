#pragma once

#include "ui/UIWindow.h"

#include <cstdint>
#include <string>
#include <vector>

// A vertical tab strip built from one picture pair per tab, stacked from the top: the
// tab's name format filled with "a" for the normal look and "b" for the selected one.
// Message 78 adds a tab, 75 removes them all, 14 fits the strip to its pictures, 13
// selects a tab; a change reaches the window as message 22.
class UIBitmapTab : public UIWindow
{
public:
    static constexpr int kTabChangedMsg = 22;
    static constexpr int kSelectMsg = 13;
    static constexpr int kFitMsg = 14;
    static constexpr int kClearMsg = 75;
    static constexpr int kAddTabMsg = 78;

    struct Tab
    {
        int32_t height = 0;
        std::string format;
    };

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The format with its "%c" filled with the look's letter.
    static std::string PictureName(const std::string& format, char look);

    std::vector<Tab> m_tabs;
};
