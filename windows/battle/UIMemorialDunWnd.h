#pragma once

#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>

class UIBasicButton;

// The memorial dungeon window (137): while the party waits for its dungeon, the dungeon's
// name and the place in the queue; once the dungeon exists, its times. The party leader
// gets a command button while the dungeon runs with a time limit. It reads the dungeon's
// state and lays itself out again on message 60 whenever a packet changed it.
class UIMemorialDunWnd : public UIFrameWnd
{
public:
    static constexpr int kCommandButton = 206;
    static constexpr int kCloseButton = 196;
    static constexpr int kOutsideCommand = 180;
    static constexpr int kMsgLayout = 60;
    static constexpr int kMsgCommand = 306;
    static constexpr int kLeaderButtonX = 41;
    static constexpr int kLeaderButtonY = 115;
    static constexpr int kDefaultY = 310;
    static constexpr uint32_t kBorderColour = 0x8E8E8E;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void Move(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Hides the command button, then shows it at its place in phase 1 for the leader.
    void UpdateButtons();
    UIBasicButton* CommandButton() const { return m_command; }

    // A time (seconds since 1970) in local time with a format of the message table; empty
    // when the format gives nothing.
    static std::string FormatLocalTime(uint32_t seconds, const std::string& format);
    // The headline: the message of the phase with the name in royal blue between brackets.
    static std::string Headline(int phase, const std::string& name);
    // Where a line with colour codes starts to stand centred: only the shown characters
    // count, the codes take no room.
    int CentredX(const std::string& text);

private:
    void DrawPhaseText();
    void DrawBorder();

    UIBasicButton* m_command = nullptr;
};
