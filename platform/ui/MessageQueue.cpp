#include "platform/ui/MessageQueue.h"
#include "platform/ime/KeyboardState.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowMessages.h"

#include <SDL.h>

namespace platform
{

namespace
{

uint32_t MakeLParam(int x, int y)
{
    return (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
}

WindowMsg Msg(uint32_t message, uint32_t wParam = 0, uint32_t lParam = 0, int x = 0, int y = 0)
{
    WindowMsg m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.x = x;
    m.y = y;
    return m;
}

} // namespace

MessageQueue& MessageQueue::Instance()
{
    static MessageQueue queue;
    return queue;
}

uint32_t MessageQueue::VirtualKeyOf(int key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + static_cast<uint32_t>(key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 0x61 + static_cast<uint32_t>(key - SDLK_KP_1);
    switch (key)
    {
    case SDLK_KP_0: return 0x60;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
    }
}

uint32_t MessageQueue::ScanCodeOf(int code)
{
    // The rows of letters in the order their set 1 codes run.
    static const SDL_Scancode kRows[][10] = {
        {SDL_SCANCODE_Q, SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_R, SDL_SCANCODE_T, SDL_SCANCODE_Y,
         SDL_SCANCODE_U, SDL_SCANCODE_I, SDL_SCANCODE_O, SDL_SCANCODE_P},
        {SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H,
         SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_UNKNOWN},
        {SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C, SDL_SCANCODE_V, SDL_SCANCODE_B, SDL_SCANCODE_N,
         SDL_SCANCODE_M, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD, SDL_SCANCODE_SLASH},
    };
    static const uint32_t kRowStart[] = {0x10, 0x1E, 0x2C};
    for (size_t row = 0; row < 3; ++row)
        for (size_t i = 0; i < 10; ++i)
            if (kRows[row][i] != SDL_SCANCODE_UNKNOWN && kRows[row][i] == code)
                return kRowStart[row] + static_cast<uint32_t>(i);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0)
        return 0x02 + static_cast<uint32_t>(code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
        return 0x3B + static_cast<uint32_t>(code - SDL_SCANCODE_F1);
    switch (code)
    {
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_RETURN: return 0x1C;
    case SDL_SCANCODE_LCTRL: return 0x1D;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_LSHIFT: return 0x2A;
    case SDL_SCANCODE_BACKSLASH: return 0x2B;
    case SDL_SCANCODE_RSHIFT: return 0x36;
    case SDL_SCANCODE_LALT: return 0x38;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_CAPSLOCK: return 0x3A;
    default: return 0;
    }
}

void MessageQueue::PumpSdl()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            m_posted.push_back(Msg(WM_CLOSE));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_CLOSE:
                m_posted.push_back(Msg(WM_CLOSE));
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                m_posted.push_back(Msg(WM_NCACTIVATE, 1));
                m_posted.push_back(Msg(WM_ACTIVATE, WA_ACTIVE));
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Releases happen elsewhere while the window is away: the held keys are
                // let go when the deactivation is taken (Peek).
                m_posted.push_back(Msg(WM_NCACTIVATE, 0));
                m_posted.push_back(Msg(WM_ACTIVATE, WA_INACTIVE));
                break;
            case SDL_WINDOWEVENT_MOVED:
                m_posted.push_back(Msg(WM_MOVE, 0, MakeLParam(e.window.data1, e.window.data2)));
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m_posted.push_back(Msg(WM_PAINT));
                break;
            // The cursor comes over the client area or leaves it.
            case SDL_WINDOWEVENT_ENTER:
                m_posted.push_back(Msg(WM_SETCURSOR, 0, HTCLIENT));
                break;
            case SDL_WINDOWEVENT_LEAVE:
                m_posted.push_back(Msg(WM_SETCURSOR, 0, HTNOWHERE));
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            KeyEvent key;
            key.sdlKey = e.key.keysym.sym;
            key.sdlScancode = e.key.keysym.scancode;
            key.down = e.type == SDL_KEYDOWN;
            key.repeat = e.key.repeat != 0;
            key.leftAlt = (e.key.keysym.mod & KMOD_LALT) != 0;
            key.rightAlt = (e.key.keysym.mod & KMOD_RALT) != 0;
            key.control = (e.key.keysym.mod & KMOD_CTRL) != 0;
            // The text a press makes is the event right after it: with Alt held it is
            // taken together with the key.
            std::string text;
            SDL_Event next;
            if (key.down && (key.leftAlt || key.rightAlt) &&
                SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                next.type == SDL_TEXTINPUT && SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
                text = next.text.text;
            PostKeyEvent(key, text);
            break;
        }
        case SDL_TEXTEDITING:
            PostTextEditing(e.edit.text, e.edit.start);
            break;
        case SDL_TEXTINPUT:
            PostTextInput(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            m_posted.push_back(Msg(WM_MOUSEMOVE, 0, MakeLParam(e.motion.x, e.motion.y), e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            uint32_t message = 0;
            if (e.button.button == SDL_BUTTON_LEFT)
                message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            else if (e.button.button == SDL_BUTTON_RIGHT)
                message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            if (message)
                m_posted.push_back(Msg(message, 0, MakeLParam(e.button.x, e.button.y), e.button.x, e.button.y));
            break;
        }
        case SDL_MOUSEWHEEL:
        {
            const int delta = e.wheel.y * 120;
            m_posted.push_back(Msg(WM_MOUSEWHEEL, static_cast<uint32_t>(static_cast<uint16_t>(delta)) << 16));
            break;
        }
        default:
            break;
        }
    }
}

std::vector<WindowMsg> MessageQueue::KeyMessages(uint32_t vk, uint32_t scanCode, bool down, bool repeat, bool alt,
                                                 bool control)
{
    std::vector<WindowMsg> out;
    // The desktop keeps Print Screen's press for itself: a program sees only its release,
    // where the client takes its screenshot, once a press.
    if (down && vk == VK_SNAPSHOT)
        return out;
    uint32_t lParam = 1u | (scanCode << 16);
    if (alt)
        lParam |= 1u << 29;
    if (!down)
        lParam |= 3u << 30;
    else if (repeat)
        lParam |= 1u << 30;
    if (down && alt && vk == VK_SPACE)
    {
        out.push_back(Msg(WM_SYSCOMMAND, SC_KEYMENU, 0x20));
        return out;
    }
    out.push_back(Msg(alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP), vk, lParam));
    // Text input brings the printable characters; the control codes come from the keys.
    const bool controlCode = vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
    if (down && controlCode && !alt && !control)
        out.push_back(Msg(WM_CHAR, vk, lParam));
    return out;
}

void MessageQueue::PostImeMessages(const std::vector<ImeEventTranslator::Message>& messages)
{
    for (const ImeEventTranslator::Message& m : messages)
        m_posted.push_back(Msg(m.message, static_cast<uint32_t>(m.wParam), static_cast<uint32_t>(m.lParam)));
}

void MessageQueue::PostKey(uint32_t vk, uint32_t scanCode, bool down, bool repeat, bool alt, bool control)
{
    std::vector<WindowMsg> messages = KeyMessages(vk, scanCode, down, repeat, alt, control);
    if (down && !alt && m_ime.IsComposing())
    {
        messages.resize(1);
        messages[0].wParam = VK_PROCESSKEY;
        messages[0].imeKey = vk;
    }
    for (const WindowMsg& m : messages)
        m_posted.push_back(m);
}

namespace
{

// Whether the text is the one character the key gives by itself (its SDL key code, a
// letter in either case).
bool IsKeysOwnCharacter(int sdlKey, const std::string& utf8)
{
    const std::u16string text = CodePage::Utf8ToUtf16(utf8);
    if (text.size() != 1)
        return false;
    char32_t c = text[0];
    if (c >= 'A' && c <= 'Z')
        c += 'a' - 'A';
    return static_cast<char32_t>(sdlKey) == c;
}

} // namespace

void MessageQueue::PostKeyEvent(const KeyEvent& key, const std::string& text)
{
    const uint32_t vk = VirtualKeyOf(key.sdlKey);
    const bool alt = (key.leftAlt || key.rightAlt) && vk != VK_MENU;
    const bool altGr = (key.rightAlt && !key.leftAlt) || key.control;
    if (key.down && alt && altGr && !text.empty() && !IsKeysOwnCharacter(key.sdlKey, text))
    {
        PostTextInput(text);
        return;
    }
    if (vk)
        PostKey(vk, ScanCodeOf(key.sdlScancode), key.down, key.repeat, alt, key.control && vk != VK_CONTROL);
}

void MessageQueue::PostTextEditing(const std::string& utf8, int cursor)
{
    if (!m_ime.IsComposing() && !utf8.empty() && !m_posted.empty())
    {
        WindowMsg& last = m_posted.back();
        if (last.message == WM_KEYDOWN && last.wParam != VK_PROCESSKEY)
        {
            last.imeKey = last.wParam;
            last.wParam = VK_PROCESSKEY;
        }
    }
    PostImeMessages(m_ime.OnTextEditing(utf8, cursor));
}

void MessageQueue::PostTextInput(const std::string& utf8)
{
    if (m_ime.IsComposing())
    {
        PostImeMessages(m_ime.OnTextInput(utf8));
        return;
    }
    // Characters arrive as the code page's bytes, a double-byte character as two
    // messages (lead byte first). A character the page cannot hold comes as its default
    // character marked so, for the client to refuse rather than type.
    const std::u16string text = CodePage::Utf8ToUtf16(utf8);
    for (size_t i = 0; i < text.size(); ++i)
    {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        bool notHeld = false;
        const std::string bytes = CodePage::FromUtf16(std::u16string_view(text).substr(i, pair ? 2 : 1), m_codePage,
                                                      &notHeld);
        i += pair ? 1 : 0;
        for (unsigned char b : bytes)
            m_posted.push_back(Msg(WM_CHAR, b, notHeld ? 1u | kCharNotInCodePage : 1u));
    }
}

bool MessageQueue::Peek(WindowMsg& msg)
{
    if (m_posted.empty())
        PumpSdl();
    if (m_posted.empty())
        return false;
    msg = m_posted.front();
    m_posted.pop_front();
    m_imeKey = msg.message == WM_KEYDOWN && msg.wParam == VK_PROCESSKEY ? msg.imeKey : 0;
    FollowHeldKeys(msg);
    return true;
}

void MessageQueue::FollowHeldKeys(const WindowMsg& msg)
{
    // The held keys are those of the message being taken, not of the last event pumped:
    // a modifier pressed and released around a key within one frame is still held while
    // that key's message is handled, as the hotkey and editing code read it.
    switch (msg.message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        KeyboardState::SetDown(msg.wParam, true);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        KeyboardState::SetDown(msg.wParam, false);
        break;
    case WM_ACTIVATE:
        if ((msg.wParam & 0xFFFF) == WA_INACTIVE)
            KeyboardState::ReleaseAll();
        break;
    default:
        break;
    }
}

intptr_t MessageQueue::Dispatch(const WindowMsg& msg)
{
    return m_procedure ? m_procedure(msg) : 0;
}

} // namespace platform
