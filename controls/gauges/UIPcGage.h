#pragma once

#include "controls/gauges/UIGage.h"

#include <cstdint>

// The hit-point bar over a character, with the spell-point bar under it once a maximum
// spell point value arrives. The owner sets the values; the gauge only paints them.
class UIPcGage : public UIGage
{
public:
    void OnDraw() override;

    void SetHp(int current, int maximum);
    // A maximum other than 0 shows the second bar and grows a gauge of 5 pixels or less to
    // 9 pixels.
    void SetSp(int current, int maximum);
    void SetSpVisible(int flag) { m_spShown = flag; }

    int32_t m_spShown = 0;
    int32_t m_curHp = 0;
    int32_t m_maxHp = 0;
    int32_t m_curSp = 0;
    int32_t m_maxSp = 0;

protected:
    // The filled width of a share of the whole width, less the frame.
    int ShareWidth(int percent) const;
};
