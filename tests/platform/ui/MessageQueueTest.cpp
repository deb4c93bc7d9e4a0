// What the window layer makes of keys and typed text: the key messages, the control
// characters the edit controls delete and confirm with, and typed text in the code page
// or through the input method.
#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/KeyboardState.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using platform::MessageQueue;
using platform::WindowMsg;

std::vector<std::pair<uint32_t, uint32_t>> Drain(MessageQueue& queue)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    WindowMsg m;
    while (queue.Peek(m))
        out.emplace_back(m.message, m.wParam);
    return out;
}

std::vector<std::pair<uint32_t, uint32_t>> Pairs(const std::vector<WindowMsg>& messages)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const WindowMsg& m : messages)
        out.emplace_back(m.message, m.wParam);
    return out;
}

} // namespace

TEST(MessageQueueKeys, ControlKeysBringTheirCharacterAfterThePressOnly)
{
    using namespace platform;
    using P = std::pair<uint32_t, uint32_t>;
    struct Case
    {
        const char* what;
        uint32_t vk;
        bool down, repeat, alt, control;
        std::vector<P> messages;
    } cases[] = {
        {"Backspace deletes", VK_BACK, true, false, false, false, {{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}}},
        {"held Backspace goes on deleting", VK_BACK, true, true, false, false, {{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}}},
        {"its release is only a release", VK_BACK, false, false, false, false, {{WM_KEYUP, VK_BACK}}},
        {"Tab", VK_TAB, true, false, false, false, {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9}}},
        {"Enter", VK_RETURN, true, false, false, false, {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}}},
        {"Escape", VK_ESCAPE, true, false, false, false, {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}}},
        {"a letter's character comes as text", 'A', true, false, false, false, {{WM_KEYDOWN, 'A'}}},
        {"Ctrl+Backspace types nothing", VK_BACK, true, false, false, true, {{WM_KEYDOWN, VK_BACK}}},
        {"Alt+Backspace is a system key", VK_BACK, true, false, true, false, {{WM_SYSKEYDOWN, VK_BACK}}},
        {"Alt+Space opens the window menu", VK_SPACE, true, false, true, false, {{WM_SYSCOMMAND, SC_KEYMENU}}},
        {"Print Screen's press stays with the desktop", VK_SNAPSHOT, true, false, false, false, {}},
        {"Print Screen's release reaches the client", VK_SNAPSHOT, false, false, false, false, {{WM_KEYUP, VK_SNAPSHOT}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(MessageQueue::KeyMessages(c.vk, 0x0E, c.down, c.repeat, c.alt, c.control)), c.messages)
            << c.what;
}

TEST(MessageQueueKeys, KeyDataCarriesScanCodeRepeatAndRelease)
{
    using namespace platform;
    const uint32_t scan = MessageQueue::ScanCodeOf(24); // the U key's SDL scan code
    EXPECT_EQ(scan, 0x16u);
    const WindowMsg first = MessageQueue::KeyMessages('U', scan, true, false, false, false).front();
    EXPECT_EQ(first.lParam, 1u | (0x16u << 16));
    const WindowMsg again = MessageQueue::KeyMessages('U', scan, true, true, false, false).front();
    EXPECT_EQ(again.lParam & (1u << 30), 1u << 30);
    const WindowMsg up = MessageQueue::KeyMessages('U', scan, false, false, false, false).front();
    EXPECT_EQ(up.lParam >> 30, 3u);
}

TEST(MessageQueueText, TypedTextArrivesAsCodePageBytes)
{
    MessageQueue queue;
    queue.SetCodePage(949);
    queue.PostTextInput("d\xEA\xB0\x80"); // "d" and the Hangul syllable GA
    using P = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(Drain(queue), (std::vector<P>{{platform::WM_CHAR, 'd'}, {platform::WM_CHAR, 0xB0}, {platform::WM_CHAR, 0xA1}}));
}

// A letter the page has no bytes for (e with diaeresis, and a character beyond the basic
// plane, in 949) arrives as '?' marked as not held; the letters round it are plain.
TEST(MessageQueueText, ALetterThePageCannotHoldArrivesMarked)
{
    MessageQueue queue;
    queue.SetCodePage(949);
    queue.PostTextInput("o\xC3\xABm\xF0\x9F\x98\x80" "e");
    std::vector<std::pair<uint32_t, bool>> seen;
    WindowMsg m;
    while (queue.Peek(m))
        seen.emplace_back(m.wParam, (m.lParam & platform::kCharNotInCodePage) != 0);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, bool>>{{'o', false}, {'?', true}, {'m', false}, {'?', true},
                                                             {'e', false}}));
}

TEST(MessageQueueText, AComposedCharacterArrivesThroughTheInputMethodMessagesOnly)
{
    using namespace platform;
    MessageQueue queue;
    queue.SetCodePage(949);
    queue.PostTextEditing("\xE3\x84\xB1", 1); // the jamo G, being composed
    queue.PostTextEditing("\xEA\xB0\x80", 1);
    ASSERT_NE(InputContext::Get(), nullptr);
    EXPECT_EQ(InputContext::Get()->composition, u"\uAC00");
    queue.PostTextInput("\xEA\xB0\x80");
    using P = std::pair<uint32_t, uint32_t>;
    const std::vector<P> messages = Drain(queue);
    const std::vector<P> expected = {{WM_IME_STARTCOMPOSITION, 0}, {WM_IME_COMPOSITION, 0}, {WM_IME_COMPOSITION, 0},
                                     {WM_IME_COMPOSITION, 0},      {WM_IME_ENDCOMPOSITION, 0}};
    EXPECT_EQ(messages, expected) << "no character message doubles the composed one";
    EXPECT_EQ(InputContext::Get()->result, u"\uAC00");
    // After the composition, plain typing is characters again.
    queue.PostTextInput("x");
    EXPECT_EQ(Drain(queue), (std::vector<P>{{WM_CHAR, 'x'}}));
    InputContext::Get()->Cancel();
}

// The press that starts a composition and every press during it belong to the input
// method: each is one VK_PROCESSKEY key message holding the key, without a character; the
// key taken tells which key it held. Releases, Alt chords and presses after the
// composition stay plain keys.
TEST(MessageQueueKeys, PressesTheInputMethodTakesArriveAsProcessKeys)
{
    using namespace platform;
    MessageQueue queue;
    queue.SetCodePage(950);
    queue.PostKey('1', 0x02, true, false, false, false);
    queue.PostTextEditing("\xE3\x84\x85", 1); // the phonetic B, being composed
    queue.PostKey('1', 0x02, false, false, false, false);
    queue.PostKey(VK_BACK, 0x0E, true, false, false, false);
    queue.PostKey('U', 0x16, true, false, true, false); // with Alt: the program's
    queue.PostTextInput("\xE3\x84\x85");
    queue.PostKey('Q', 0x10, true, false, false, false);
    std::vector<std::pair<uint32_t, uint32_t>> keys; // (key message's key, the input method's key)
    std::vector<uint32_t> chars;
    WindowMsg m;
    while (queue.Peek(m))
    {
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_SYSKEYDOWN)
            keys.emplace_back(m.wParam, queue.ImeVirtualKey());
        else if (m.message == WM_CHAR)
            chars.push_back(m.wParam);
    }
    using K = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(keys, (std::vector<K>{{VK_PROCESSKEY, '1'}, {'1', 0}, {VK_PROCESSKEY, VK_BACK}, {'U', 0}, {'Q', 0}}));
    EXPECT_TRUE(chars.empty()) << "the held Backspace deletes nothing";
    InputContext::Get()->Cancel();
}

// A quick chord: the modifier's press, the key's press and release and the modifier's
// release all pumped within one frame. While each message is taken the keys are held as
// they were at that message, so the key sees its modifier held; a deactivation lets every
// held key go at its turn, after the keys before it.
TEST(MessageQueueKeys, HeldKeysFollowTheMessageBeingTaken)
{
    using namespace platform;
    KeyboardState::ReleaseAll();
    MessageQueue queue;
    const uint32_t grave = 192;
    const std::pair<uint32_t, bool> chord[] = {{VK_CONTROL, true}, {grave, true}, {grave, false}, {VK_CONTROL, false}};
    for (const auto& [vk, down] : chord)
        for (const WindowMsg& k : MessageQueue::KeyMessages(vk, 0, down, false, false, false))
            queue.Post(k);
    std::vector<std::pair<bool, bool>> held; // Ctrl and the key, as each message is taken
    WindowMsg m;
    while (queue.Peek(m))
        held.emplace_back(KeyboardState::IsDown(VK_CONTROL), KeyboardState::IsDown(grave));
    using H = std::pair<bool, bool>;
    EXPECT_EQ(held, (std::vector<H>{{true, false}, {true, true}, {true, false}, {false, false}}));

    // Alt held with a system key, then the window loses the focus with Shift still down.
    for (const WindowMsg& k : MessageQueue::KeyMessages(VK_MENU, 0, true, false, true, false))
        queue.Post(k);
    for (const WindowMsg& k : MessageQueue::KeyMessages(VK_SHIFT, 0, true, false, true, false))
        queue.Post(k);
    queue.Post(WindowMsg{WM_ACTIVATE, WA_INACTIVE, 0, 0, 0});
    std::vector<bool> shift;
    while (queue.Peek(m))
        shift.push_back(KeyboardState::IsDown(VK_SHIFT) && KeyboardState::IsDown(VK_MENU));
    EXPECT_EQ(shift, (std::vector<bool>{false, true, false}));
}

// A key pressed with Alt and the text the press made. The character AltGr makes (right
// Alt, or Control with Alt as some systems report it) is typed and the key posts nothing,
// so no Alt shortcut runs; the letter an Alt shortcut's key gives by itself is not typed.
TEST(MessageQueueKeys, ACharacterMadeWithAltGrIsTypedAndNoAltShortcut)
{
    using namespace platform;
    using P = std::pair<uint32_t, uint32_t>;
    using Key = MessageQueue::KeyEvent;
    const int e = 'e', eScan = 8; // SDL's key and scan code of the E key
    struct Case
    {
        const char* what;
        Key key;
        const char* text;
        std::vector<P> messages;
    } cases[] = {
        {"AltGr+E makes e with diaeresis", {e, eScan, true, false, false, true, false}, "\xC3\xAB", {{WM_CHAR, 0xEB}}},
        {"held, it goes on typing", {e, eScan, true, true, false, true, false}, "\xC3\xAB", {{WM_CHAR, 0xEB}}},
        {"AltGr reported as Control+Alt", {e, eScan, true, false, true, false, true}, "\xC3\xAB", {{WM_CHAR, 0xEB}}},
        {"Alt+E is the shortcut, its e not typed", {e, eScan, true, false, true, false, false}, "e", {{WM_SYSKEYDOWN, 'E'}}},
        {"Alt+Shift+E too", {e, eScan, true, false, true, false, false}, "E", {{WM_SYSKEYDOWN, 'E'}}},
        {"a right Alt that is Alt", {e, eScan, true, false, false, true, false}, "e", {{WM_SYSKEYDOWN, 'E'}}},
        {"left Alt with a shifted character", {'1', 30, true, false, true, false, false}, "!", {{WM_SYSKEYDOWN, '1'}}},
        {"AltGr with a key that makes nothing", {e, eScan, true, false, false, true, false}, "", {{WM_SYSKEYDOWN, 'E'}}},
        {"the release", {e, eScan, false, false, false, true, false}, "", {{WM_SYSKEYUP, 'E'}}},
        {"a plain E", {e, eScan, true, false, false, false, false}, "", {{WM_KEYDOWN, 'E'}}},
    };
    for (const Case& c : cases)
    {
        MessageQueue queue;
        queue.SetCodePage(1252);
        queue.PostKeyEvent(c.key, c.text);
        EXPECT_EQ(Drain(queue), c.messages) << c.what;
    }
}
