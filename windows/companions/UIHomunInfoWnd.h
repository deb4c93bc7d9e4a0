#pragma once

#include "windows/companions/UICompanionInfoWnd.h"

class UIBarGraph4;
class UIBarGraphHomun;
class UICheckBox;
class UIINT64BarGraph;

// The homunculus information window (113): name, level, HP and SP, experience, hunger,
// intimacy and the combat values of the session's homunculus record; renaming, feeding,
// the automatic-feeding switch, the skill list and the release.
class UIHomunInfoWnd : public UICompanionInfoWnd
{
public:
    static constexpr int kRename = 179;
    static constexpr int kClose = 196;
    static constexpr int kAutoFeed = 208;
    static constexpr int kSkill = 284;
    static constexpr int kFeed = 285;
    static constexpr int kRelease = 286;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;

    // The message shown for an intimacy.
    static int IntimacyText(int intimacy);

    UIBarGraph4* HungerBar() const { return m_hungerBar; }
    UIINT64BarGraph* ExpBar() const { return m_expBar; }
    UICheckBox* AutoFeedBox() const { return m_autoFeedBox; }

protected:
    // The bars and the switch take the record's values again.
    void Refresh() override;
    void OnControl(UIWindow* sender, intptr_t id, intptr_t value) override;

private:
    UIINT64BarGraph* m_expBar = nullptr;
    UIBarGraph4* m_hungerBar = nullptr;
    UICheckBox* m_autoFeedBox = nullptr;
};
