#pragma once

#include "ui/UIWindow.h"

#include <string>

// A slot the player fills by dragging a skill onto it: it keeps the skill's id and the
// level it was dragged with, shows the skill's picture with that level in its corner,
// explains the skill's use on hover and empties itself on a double click.
class UIBasicSkillCtrl : public UIWindow
{
public:
    static constexpr int kEmpty = -1;

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;

    bool IsEmpty() const { return m_skillId == kEmpty; }
    // The picture drawn: the skill's own, or the empty slot's.
    std::string PicturePath() const;
    // The hover text of the skill in the slot; empty when the slot is empty or the player
    // does not know the skill.
    std::string HoverText() const;

    int m_skillId = kEmpty;
    int m_skillLevel = 0;
};
