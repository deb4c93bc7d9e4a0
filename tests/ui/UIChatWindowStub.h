#pragma once

#include "tests/ui/UITestWindows.h"
#include "ui/IUIChatWindow.h"

#include <string>
#include <vector>

// A chat window as the manager sees one: the input line and the whisper-name edit, the
// whisper-name box, a panel with a field of its own, and a count of the calls it got.
class ChatWindowStub : public ProbeWindow, public IUIChatWindow
{
public:
    ChatWindowStub() : ProbeWindow(0, 500, 600, 98)
    {
        m_id = 1;
        input = new ProbeWindow(10, 74, 400, 20);
        input->focusable = true;
        second = new ProbeWindow(420, 74, 100, 20);
        second->focusable = true;
        nameBox = new ProbeWindow(530, 74, 60, 20);
        AddChild(input);
        AddChild(second);
        AddChild(nameBox);
        panel = new ProbeWindow(0, 0, 600, 70);
        AddChild(panel);
        panelField = new ProbeWindow(10, 10, 100, 20);
        panelField->focusable = true;
        panel->AddChild(panelField);
    }
    void ToggleInput() override { ++toggles; }
    void RelayoutInput() override { ++relayouts; }
    UIWindow* InputLine() override { return inputOverride ? inputOverride : input; }
    UIWindow* SecondEdit() override { return secondOverride ? secondOverride : second; }
    UIWindow* SubWindow() override { return panel; }
    UIWindow* WhisperNameBox() override { return nameBox; }
    std::vector<std::string>& WhisperNames() override { return names; }
    int& WhisperIndex() override { return index; }
    void SaveHistory() override { ++saves; }

    ProbeWindow* panel;
    ProbeWindow* panelField;
    ProbeWindow* input;
    ProbeWindow* second;
    ProbeWindow* nameBox;
    // Other controls standing as the two fields (edit controls with text).
    UIWindow* inputOverride = nullptr;
    UIWindow* secondOverride = nullptr;
    std::vector<std::string> names;
    int index = 0;
    int saves = 0;
    int toggles = 0;
    int relayouts = 0;
};
