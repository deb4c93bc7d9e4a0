#pragma once

#include "windows/navigation/UIBookingFrameWnd.h"

#include <array>
#include <cstdint>
#include <vector>

class UICheckBox;

// The wanted jobs of the player's own booking (170) as check boxes: unticking the jobs
// that were filled and pressing OK sends the reduced list (0x0808).
class UIJobListWnd : public UIBookingFrameWnd
{
public:
    static constexpr int kOkId = 179;

    // The 14-byte job change request 0x0808.
    static std::vector<uint8_t> MakeJobsPacket(const std::array<int16_t, 6>& jobs);

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Rebuilds the boxes from the registered-job set.
    void FillJobs();
    UICheckBox* Slot(int i) const { return i >= 0 && i < 6 ? m_slots[static_cast<size_t>(i)] : nullptr; }

private:
    void Confirm();

    std::array<UICheckBox*, 6> m_slots{};
};
