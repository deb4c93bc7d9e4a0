#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <string>

struct UIRectInfo;
class UIEditCtrl2;
class UIStaticText;

// The emotion shortcut window (86): the ten chat lines sent with the keys of hotkey group
// 2 (Alt + 1 .. Alt + 0 unless bound otherwise), edited in place. Enter and closing save
// them to the settings store; a line emptied there keeps the session's text.
class UIEmotionWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 86;
    static constexpr int kLines = 10;
    static constexpr int kListButton = 278;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The line of the index (-1: the focused line, nothing without one) takes the text.
    void SetSlotText(const std::string& text, int index);
    void SaveShortcuts();

    UIEditCtrl2* Line(int i) const { return m_lines[static_cast<size_t>(i)]; }
    UIStaticText* Label(int i) const { return m_labels[static_cast<size_t>(i)]; }

private:
    std::array<UIStaticText*, kLines> m_labels{};
    std::array<UIEditCtrl2*, kLines> m_lines{};
    UIRectInfo* m_record = nullptr;
};
