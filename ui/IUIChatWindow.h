#pragma once

#include <string>
#include <vector>

class UIWindow;

// What the window manager needs of the chat window (window 1) beyond its messages: its
// input line and the controls around it, and the whisper-name box. The chat window
// implements it; the manager finds it by casting the window of id 1.
class IUIChatWindow
{
public:
    virtual ~IUIChatWindow() = default;
    // Opens or closes the input line.
    virtual void ToggleInput() = 0;
    // Lays the input controls out again (after the chat mode or the window changed).
    virtual void RelayoutInput() = 0;
    // The input line and the second edit control (the whisper name); null when absent.
    virtual UIWindow* InputLine() = 0;
    virtual UIWindow* SecondEdit() = 0;
    // The panel that holds the input controls.
    virtual UIWindow* SubWindow() = 0;
    // The whisper-name box: the control itself, its names and its current index.
    virtual UIWindow* WhisperNameBox() = 0;
    virtual std::vector<std::string>& WhisperNames() = 0;
    // The index equals the number of names while no name is chosen.
    virtual int& WhisperIndex() = 0;
    // Writes the chat history files.
    virtual void SaveHistory() = 0;
};
