#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class UIButton;

// The place of one key on the keyboard picture: its corner, size and how its label sits
// (0 left after the inset, 2 right before the inset, 6 centred).
struct SKeyCap
{
    bool visible = false;
    int x = 0;
    int y = 0;
    uint8_t align = 6;
    uint8_t width = 36;
    uint8_t inset = 0;
    uint8_t height = 36;
};

// One key of the picture: its label and up to two caps (Enter and Shift appear twice).
struct SGuideKey
{
    std::string label;
    std::array<SKeyCap, 2> caps{};
};

// One key of the keyboard picture as the guide lays it out: its virtual-key code, its
// label (UTF-8; null: message 3147), the word shown where the face cannot draw a symbol
// label, and its caps.
struct SKeyboardKey
{
    int code = 0;
    const char* label = nullptr;
    const char* standIn = nullptr;
    std::array<SKeyCap, 2> caps{};
};

// One function line: its name's message id (also its button's id) and the key and
// modifier the player assigned to it (0 none).
struct SGuideEntry
{
    int msgId = 0;
    int key = 0;
    int modifier = 0;
};

// The hotkey guide (303): a keyboard picture with every key's label, 18 function buttons
// with the key combination assigned to each, the combination's caps raised while its
// button is held, and a button to the hotkey settings. The combinations are read when
// the window is made.
class UIHotkeyGuideWnd : public UIFrameWnd
{
public:
    static constexpr int kWindowId = 303;
    static constexpr int kNoneHeld = 4103;
    static constexpr int kSettingsButton = 337;
    static constexpr int kOptionMsg = 265;

    // The keys of the keyboard picture, the rows of square keys first, then the wider
    // keys; a picture of the keyboard draws its keys where their caps are.
    static std::vector<SKeyboardKey> Keyboard();

    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The text printed beside a line: "Non", the key's label, or "modifier + key".
    std::string EntryText(const SGuideEntry& entry) const;
    // Where a label is printed on a cap.
    int LabelX(const SKeyCap& cap, int textWidth) const;

    std::map<int, SGuideKey> keys;
    std::vector<SGuideEntry> entries;
    std::vector<UIButton*> buttons;
    int pressedId = kNoneHeld;
    std::vector<int> highlightKeys;

private:
    void DrawKeyCap(const SKeyCap& cap);
    void DrawKeyLabel(const std::string& label, const SKeyCap& cap);
};
