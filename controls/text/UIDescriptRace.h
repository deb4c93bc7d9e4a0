#pragma once

#include "controls/buttons/UIBitmapButton.h"
#include "platform/time/Clock.h"

#include <array>
#include <cstdint>
#include <string>

// A race choice of the character creation window (race 0 human, 1 Doram): its picture
// on or off, the race's title and description, and a preview of the race's base
// character that walks through its motions while the race is chosen. A press asks the
// creation window to choose the race. The Doram choice exists only while the session
// lets that race be made.
class UIDescriptRace : public UIBitmapButton
{
public:
    static constexpr int kSelectMsg = 13;
    static constexpr int kMakeCharWnd = 278;
    static constexpr int kChooseRaceValue = 199;
    static constexpr uint32_t kMotionMs = 60;

    struct Description
    {
        int32_t word1 = 0;
        int32_t word2 = 0;
        std::array<std::string, 5> first;
        std::array<std::string, 5> second;
        int32_t word3 = 0;
        int32_t word4 = 0;
        std::array<std::string, 3> texts;
    };

    explicit UIDescriptRace(int race)
        : m_race(race), m_lastMotionTime(platform::Clock::Milliseconds()), m_selected(race == 0 ? 1 : 0)
    {
    }

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The title, the description and the preview.
    void DrawDescription();
    // The race can be chosen: always the human one, the Doram one while the session allows it.
    bool Available() const;

    int32_t m_race;
    Description m_description;
    int32_t m_shownEntries = 0;
    uint32_t m_lastMotionTime;
    uint8_t m_selected;
    int32_t m_motion = 0;

private:
    void DrawPreview();
    // Moves the motion on once kMotionMs have passed since the last step.
    void AdvanceMotion(int motionCount);
};
