#pragma once

#include "platform/ime/ImeEventTranslator.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform
{

class Window;

// A window message with the numbers of WindowMessages.h. Mouse messages carry the
// client position in lParam (x low word, y high word) as well as in x and y.
struct WindowMsg
{
    uint32_t message = 0;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
    int x = 0, y = 0;
    // A WM_KEYDOWN of VK_PROCESSKEY: the key the input method holds.
    uint32_t imeKey = 0;
};

// The main thread's message queue. SDL events of the window become window messages
// (close, activation, move, paint, keys with virtual-key codes, characters in the
// program's code page, mouse buttons, moves and wheel); messages can also be posted,
// which is how tests and the headless client feed input.
class MessageQueue
{
public:
    using Procedure = std::function<intptr_t(const WindowMsg&)>;

    static MessageQueue& Instance();

    void SetProcedure(Procedure procedure) { m_procedure = std::move(procedure); }
    void AttachWindow(Window* window) { m_window = window; }

    // Takes the next waiting message; false when none waits. A key message taken sets
    // its key held or released (KeyboardState), and a deactivation releases every key.
    bool Peek(WindowMsg& msg);
    // Calls the window procedure; 0 without one.
    intptr_t Dispatch(const WindowMsg& msg);
    void Post(const WindowMsg& msg) { m_posted.push_back(msg); }
    void Clear() { m_posted.clear(); }
    size_t PendingCount() const { return m_posted.size(); }

    // Virtual-key code of an SDL key code (0 when the key has none).
    static uint32_t VirtualKeyOf(int sdlKey);
    // The keyboard's own (set 1) scan code of an SDL scan code, as key messages carry it in
    // bits 16 to 23 of lParam; 0 for keys outside the main block.
    static uint32_t ScanCodeOf(int sdlScancode);
    // Code page of WM_CHAR bytes (set by the configuration).
    void SetCodePage(uint32_t codePage) { m_codePage = codePage; }

    // The messages of one key press or release, as the system's key translation gives
    // them: the key message, and after a press of Backspace, Tab, Enter or Escape (not
    // with Alt or Ctrl held) the character message of its control code, which is how
    // the edit controls delete and the dialogs hear those keys.
    static std::vector<WindowMsg> KeyMessages(uint32_t vk, uint32_t scanCode, bool down, bool repeat, bool alt,
                                              bool control);
    // A key pressed or released: its KeyMessages. A press the input method takes (any
    // press while it composes, but with Alt) is one WM_KEYDOWN of VK_PROCESSKEY that holds
    // the key, without a character.
    void PostKey(uint32_t vk, uint32_t scanCode, bool down, bool repeat, bool alt, bool control);
    // A key as the window system reports it: its SDL key and scan code, press or release,
    // and the modifiers held.
    struct KeyEvent
    {
        int sdlKey = 0;
        int sdlScancode = 0;
        bool down = false;
        bool repeat = false;
        bool leftAlt = false;
        bool rightAlt = false;
        bool control = false;
    };
    // A key event and the text (UTF-8) its press produced, empty for none. With Alt held,
    // a character the key gives by itself (Alt+E's "e") is the system character of an Alt
    // shortcut and is not typed. A character the layout makes with AltGr (right Alt alone,
    // or Control with Alt, as some systems report AltGr) and the key does not give by
    // itself (AltGr+E's euro sign) is typed text: the key posts no message, so it is no
    // Alt shortcut.
    void PostKeyEvent(const KeyEvent& key, const std::string& text);
    // Typed text (UTF-8): one character message per code-page byte, or, while the input
    // method composes, the input-method messages that end the composition with it.
    void PostTextInput(const std::string& utf8);
    // The input method's composition changed (an empty text ends it). The composition
    // that a key press starts takes that press: a key message still waiting just before
    // it becomes the input method's (VK_PROCESSKEY).
    void PostTextEditing(const std::string& utf8, int cursor);
    // The key the input method held in the VK_PROCESSKEY message taken last; 0 after any
    // other message.
    uint32_t ImeVirtualKey() const { return m_imeKey; }

private:
    void PumpSdl();
    void PostImeMessages(const std::vector<ImeEventTranslator::Message>& messages);
    static void FollowHeldKeys(const WindowMsg& msg);

    std::deque<WindowMsg> m_posted;
    Procedure m_procedure;
    Window* m_window = nullptr;
    uint32_t m_codePage = 0;
    uint32_t m_imeKey = 0;
    ImeEventTranslator m_ime;
};

} // namespace platform
