#pragma once

#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>

class UIBarGraph4;
class UIReplayButton;
class UIStaticText;

// The replay playback bar (187) at the bottom right: play and pause (one of the pair
// shows), stop, end, faster and slower, a progress bar over the play time, the position
// and total time, the speed and the player's location. It asks the game mode for every
// change and reads the replay stream for what it shows.
class UIReplayControlWnd : public UIFrameWnd
{
public:
    static constexpr int kPlay = 396;
    static constexpr int kPause = 397;
    static constexpr int kStop = 398;
    static constexpr int kEnd = 399;
    static constexpr int kFaster = 400;
    static constexpr int kSlower = 401;
    static constexpr int kMsgSwap = 35;
    static constexpr int kMsgUpdate = 60;

    bool WantsCharacterRefresh() override { return true; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The texts of the position and total time (ms and the stream's hour, minute and
    // second word) and of a speed index.
    static std::string TimeText(uint32_t positionMs, uint32_t totalHms);
    // Hours, minutes and seconds of a position in milliseconds.
    static std::array<int, 3> PositionParts(uint32_t positionMs);
    static std::string SpeedText(int speedIndex);
    bool Playing() const { return m_playing; }
    UIReplayButton* PlayButton() const { return m_play; }
    UIReplayButton* PauseButton() const { return m_pause; }
    UIStaticText* Line(int n) const { return m_lines[static_cast<size_t>(n)]; }

private:
    void UpdateTexts();

    UIReplayButton* m_play = nullptr;
    UIReplayButton* m_pause = nullptr;
    bool m_playing = false;
    UIBarGraph4* m_progress = nullptr;
    std::array<UIStaticText*, 4> m_lines{};
    int32_t m_position = 0;
    int32_t m_total = 0;
};
