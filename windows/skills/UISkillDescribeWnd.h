#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIBitmapButton;
class UITextViewer;

// A skill's description (46), asked from the scripts by the player's job and the skill,
// in a window sized to the text. Message 61 shows a skill (answers -1 when it is shown
// already); a hover keeps the close button out of sight, a click shows it.
class UISkillDescribeWnd : public UIFrameWnd
{
public:
    static constexpr int kShowMsg = 61;
    static constexpr int kClose = 196;
    static constexpr int kLineHeight = 18;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    bool HasBackdrop(RECT& rect) override;
    void DrawBackdrop() override {}
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int ShownSkill() const { return m_skill; }
    UITextViewer* Viewer() const { return m_viewer; }
    UIBitmapButton* CloseButton() const { return m_close; }

private:
    int ShowSkill(int skill, int upgradable, int level, int hover);

    UIBitmapButton* m_close = nullptr;
    UITextViewer* m_viewer = nullptr;
    int m_skill = -1;
};
