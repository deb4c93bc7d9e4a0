#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

class UIBitmapButton;
class UIServerListBox;

// The login mode's one-of-a-list chooser (2) for servers, accounts and zones: the mode
// gives it the message to answer with and the settings value that remembers the choice
// (message 80), fills it (message 31: a line and its balloon text) and asks for the
// remembered entry (message 40). OK, Enter or a double click sends the chosen index and
// stores it; Cancel goes back (10006); Exit asks before quitting.
class UISelectServerWnd : public UIFrameWnd
{
public:
    static constexpr int kOk = 179;
    static constexpr int kCancel = 180;
    static constexpr int kExit = 216;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIServerListBox* List() const { return m_list; }
    UIBitmapButton* ExitButton() const { return m_exit; }
    int Selected() const;

private:
    void Choose();

    UIServerListBox* m_list = nullptr;
    UIBitmapButton* m_exit = nullptr;
    std::string m_valueName;
    int m_remembered = 0;
    int m_choiceMsg = 0;
};
