#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// What the windows ask of the replay recorder and player, which belong to the game mode
// above them. Empty entries: nothing records, nothing plays back.
struct UIReplayHooks
{
    // The recorder is recording with its UI records switched on.
    std::function<bool()> isRecording;
    // A replay is being played back.
    std::function<bool()> isPlaying;
    // Appends one UI record; stamped records carry the frame count and elapsed time.
    std::function<void(const std::vector<uint8_t>& record, bool stamped)> record;
    // The window flags the recorder kept: the basic window shown, the messenger shown,
    // and the chat window and shortcut bar shown during playback.
    std::function<bool()> recordedBasicWindowShown;
    std::function<bool()> recordedMessengerShown;
    std::function<bool()> showChatWindow;
    std::function<bool()> showShortcutBar;
    // The playback's view options (0 to 8) that let hotkeys through, and its mode.
    std::function<bool(int option)> viewOption;
    std::function<int()> playbackMode;
};

extern UIReplayHooks g_uiReplayHooks;

// The hooks asked, false when empty.
bool UIReplayRecording();
bool UIReplayPlaying();
// A replay plays back and its recording keeps the chat window hidden: chat lines, the
// chat window's messages and its showing are all held back. Without the recorder's
// answer the chat window counts as shown, as it is by default.
bool UIReplayHidesChat();
