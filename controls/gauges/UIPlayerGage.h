#pragma once

#include "controls/gauges/UIGage.h"

#include <array>
#include <cstdint>
#include <functional>

// The thin bars over actors the player owns: up to three 3-pixel bars whose values the
// gauge asks of its owner every time it draws. The display mode picks the bars.
class UIPlayerGage : public UIGage
{
public:
    using Getter = std::function<int64_t()>;
    struct Source
    {
        Getter current;
        Getter maximum;
        bool IsSet() const { return current && maximum; }
    };
    enum SourceIndex
    {
        SOURCE_A = 0, // first bar (hit points)
        SOURCE_B = 1, // second bar (spell points)
        SOURCE_C = 2, // third bar
        SOURCE_D = 3, // fourth bar
    };

    ~UIPlayerGage() override;

    // The window manager redraws the gauge whenever the player's items change.
    bool WantsCharacterRefresh() override { return true; }
    void OnDraw() override;

    void SetSourceA(Getter current, Getter maximum) { SetSource(SOURCE_A, std::move(current), std::move(maximum)); }
    void SetSourceB(Getter current, Getter maximum) { SetSource(SOURCE_B, std::move(current), std::move(maximum)); }
    void SetSourceC(Getter current, Getter maximum) { SetSource(SOURCE_C, std::move(current), std::move(maximum)); }
    void SetSourceD(Getter current, Getter maximum) { SetSource(SOURCE_D, std::move(current), std::move(maximum)); }
    void SetSource(int index, Getter current, Getter maximum);

    int32_t m_mode = 0;
    std::array<Source, 4> m_sources;

private:
    enum BarColours
    {
        BAR_HP,
        BAR_SP,
        BAR_THIRD,
        BAR_FOURTH,
    };
    // One 3-pixel row: the share of current in the largest of current, maximum and 1.
    void DrawBar(int y, const Source& source, BarColours colours);
};
