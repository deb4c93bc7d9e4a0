#pragma once

#include "actor/SGroundSkillOrder.h"
#include "ui/UIFrameWnd.h"

#include <string>

class UIEditCtrl;

// Asks for the text of a talk-box trap (84): the player object hands it the pending
// ground skill, and OK sends that skill with the typed text through the game mode.
class UITalkboxTrapInputWnd : public UIFrameWnd
{
public:
    static constexpr int kMsgPendingSkill = 68;
    static constexpr int kMsgUseTextSkill = 131;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* TextField() const { return m_text; }

protected:
    // The most bytes the text may hold.
    virtual int TextBytes() const { return 78; }

private:
    SGroundSkillOrder m_pending;
    UIEditCtrl* m_text = nullptr;
};
