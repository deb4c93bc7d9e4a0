#pragma once

#include "ui/UIFrameWnd.h"

#include <string>

class UIEditCtrl;

// The skill rename window (55): the skill's current name to edit. No request exists for
// a new name, so OK says the rename is not supported and closes; an empty name or no
// skill only closes.
class UISkillNameChangeWnd : public UIFrameWnd
{
public:
    static constexpr int kLoadMsg = 68;
    static constexpr int kOk = 179;
    static constexpr int kNameBytes = 29;
    static constexpr uint32_t kNoticeColour = 0x0000FF;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    UIEditCtrl* NameEdit() const { return m_edit; }
    int Skill() const { return m_skill; }
    // The chat line OK gives while no request carries a new skill name.
    static constexpr const char* kNotSupported = "Renaming a skill is not supported.";

private:
    UIEditCtrl* m_edit = nullptr;
    int m_skill = -1;
    std::string m_name;
};
