#pragma once

#include "windows/companions/UICompanionInfoWnd.h"

#include <cstdint>
#include <string>

class UIBarGraphPlayer;

// The mercenary information window (125): name, level, HP and SP, the combat values, the
// contract's end and three counters of the session's mercenary record; the skill list
// and the dismissal.
class UIMerInfoWnd : public UICompanionInfoWnd
{
public:
    static constexpr int kClose = 196;
    static constexpr int kSkill = 344;
    static constexpr int kDismiss = 345;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    // The title message of a mercenary job.
    static int TitleText(int job);
    // The contract's end as local time in the format text (at most 127 bytes; empty when
    // the format gives nothing).
    static std::string ContractEndText(uint32_t seconds, const char* format);

protected:
    void OnControl(UIWindow* sender, intptr_t id, intptr_t value) override;

private:
};
