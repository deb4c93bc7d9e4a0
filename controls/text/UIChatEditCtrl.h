#pragma once

#include "controls/text/UIEditCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

class UIItemTagCtrl;
struct ITEM_RECORD;

// The line in which the player types chat text: the last 30 lines sent can be called back
// with messages 18 and 19, and items can be linked into the line.
class UIChatEditCtrl : public UIEditCtrl
{
public:
    static constexpr size_t kHistorySize = 30;
    static constexpr int kPrevMsg = 18;
    static constexpr int kNextMsg = 19;

    UIChatEditCtrl();
    ~UIChatEditCtrl() override;

    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // After a line was sent: a new line joins the history, a recalled one is replaced.
    void PushHistory();
    void InsertItemLink(const ITEM_RECORD* item);

    std::vector<std::string> m_history;
    std::string m_unsentLine;
    int32_t m_historyPos = 0;
    UIItemTagCtrl* m_itemTags = nullptr;

private:
    void ShowEntry(const std::string& text);
};
