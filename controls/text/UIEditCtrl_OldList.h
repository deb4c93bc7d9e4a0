#pragma once

#include "controls/text/UIEditCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

// An edit box that keeps its last five entries and calls them back with the wheel
// (messages 18 and 19), over an optional background picture.
class UIEditCtrl_OldList : public UIEditCtrl
{
public:
    static constexpr size_t kMaxEntries = 5;

    UIEditCtrl_OldList() { m_textY = 3; }

    void OnDraw() override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    void SetBackBitmap(const char* name) { m_backBitmap = name ? name : ""; }
    void Step(int delta);
    // Keeps the text as the newest entry (not when empty).
    void AddEntry();

    std::string m_backBitmap;
    std::vector<std::string> m_entries;
    int32_t m_entryPos = -1;
};
