#pragma once

#include "controls/text/UIStaticText.h"

#include <cstdint>
#include <string>

// The notice strip under the refining window: a standing line (what the current choice
// means) and timed lines (why an input was refused) that fall back to the standing one
// when their time is up. Warnings are red, the rest blue.
class UIRefining_Notice : public UIStaticText
{
public:
    // A duration of 0 sets the standing line as well; a timed line shows a hidden strip
    // and hides it again when it expires.
    void SetNotice(const std::string& text, int durationMs, bool warning);
    // Both lines empty, no warning.
    void Clear();
    void OnProcess() override;
    void OnDraw() override;

    const std::string& ShownText() const { return m_shown; }
    bool ShownWarning() const { return m_shownWarning; }
    const std::string& StandingText() const { return m_standing; }

private:
    std::string m_shown;
    bool m_shownWarning = false;
    std::string m_standing;
    bool m_standingWarning = false;
    uint32_t m_expiry = 0;
    bool m_hideOnExpiry = false;
};
