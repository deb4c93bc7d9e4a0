#pragma once

#include "controls/text/UIEditCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

// The box of the chat window in which the player types the whisper partner's name: the
// names typed (up to 30) come back with messages 18 and 19.
class UIWhisperEditCtrl : public UIEditCtrl
{
public:
    static constexpr size_t kMaxNames = 30;
    static constexpr int kPrevMsg = 18;
    static constexpr int kNextMsg = 19;

    void OnKillFocus() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;
    void SetText(const char* text) override;

    // Records the typed name once; an empty box only resets the position to the end.
    void AddName();

    std::vector<std::string> m_names;
    int32_t m_namePos = 0;

private:
    void ShowName();
};
