#include "controls/pictures/UIBasicSkillCtrl.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "controls/pictures/UIBasicItemCtrl.h"
#include "controls/text/SkillUseText.h"
#include "session/CSessionMgr.h"
#include "session/CSkillInfo.h"
#include "ui/UIDragInfo.h"

#include <string>

namespace
{

// The player's record of a skill, when the session knows the skill by that id.
bool FindSkill(int id, CSkillInfo* out)
{
    if (id <= 0)
        return false;
    *out = g_sessionMgr.GetSkillInfo(id);
    return out->skillId == id && !out->idName.empty();
}

} // namespace

void UIBasicSkillCtrl::OnDrop(int /*x*/, int /*y*/, UIDragInfo* drag)
{
    // A skill drag: the shortcut flag set, the skill id and the level it was dragged with.
    CSkillInfo skill;
    if (drag && drag->flag2 != 0 && FindSkill(drag->values[1], &skill))
    {
        m_skillId = skill.skillId;
        m_skillLevel = drag->value;
        if (UIWindow* root = GetRoot())
            root->Invalidate();
    }
    SendModeMsg(UIBasicItemCtrl::kDragEndedMsg);
}

std::string UIBasicSkillCtrl::PicturePath() const
{
    CSkillInfo skill;
    if (IsEmpty() || !FindSkill(m_skillId, &skill))
        return UIPath("basic_interface\\no_skill.bmp");
    return CSessionMgr::GetItemBmpPath(skill.idName.c_str());
}

void UIBasicSkillCtrl::OnDraw()
{
    DrawBitmap(0, 0, GetUIBitmap(PicturePath()), 1);
    if (IsEmpty() || m_skillLevel == 0)
        return;
    const std::string level = std::to_string(m_skillLevel);
    TextOutWithOutlineRightAligned(m_width - 1, m_height - 12, level.c_str(), static_cast<int>(level.size()), 0x000000,
                                   0xFFFFFF, 0, 11, false);
}

void UIBasicSkillCtrl::OnLBtnDblClk(int /*x*/, int /*y*/)
{
    if (IsEmpty())
        return;
    m_skillId = kEmpty;
    m_skillLevel = 0;
    Invalidate();
}

std::string UIBasicSkillCtrl::HoverText() const
{
    CSkillInfo skill;
    if (IsEmpty() || !FindSkill(m_skillId, &skill))
        return {};
    return SkillUseText(std::string(), skill, m_skillLevel, skill.spCost, skill.apCost, true);
}

void UIBasicSkillCtrl::OnMouseHover(int /*x*/, int /*y*/)
{
    const std::string text = HoverText();
    if (!text.empty())
        ShowModeBalloonAt(*this, 0, -20, text, 0xFFFFFFFF);
}
