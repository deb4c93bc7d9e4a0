#pragma once

#include "session/CSkillInfo.h"
#include "windows/guild/UIGuildWnd.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class UIBitmapButton;

// The guild skill tab (window 63): the guild skills learned or learnable, seven a page,
// with icon, name, level and SP cost or the passive mark. The master raises a skill with
// its row's level-up button while the guild has skill points; any member uses an active
// skill with the use button, drags it to a shortcut slot (not while a replay plays) or
// opens its description from the menu.
class UIGuildSkillWnd : public UIGuildWnd
{
public:
    static constexpr int kRows = 7;
    static constexpr int kRowHeight = 34;
    static constexpr int kFirstLevelUpId = 234;
    static constexpr int kUseId = 179;
    static constexpr int kSkillDragKind = 8;
    static constexpr int kGameMsgLevelUp = 67;
    static constexpr int kGameMsgUseSkill = 113;

    int GetTabIndex() const override { return 3; }
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int HitTestRow(int x, int y) const;
    CSkillInfo GetSkill(int index) const;
    CSkillInfo GetVisibleSkill(int row) const { return GetSkill(m_paging.first + row); }
    // Shows the level-up button of each row that the master may raise now.
    void PlaceRowButtons();

    const std::vector<CSkillInfo>& Skills() const { return m_skills; }
    int Selected() const { return m_selected; }
    UIBitmapButton* LevelUpButton(int row) const { return m_levelUp[static_cast<size_t>(row)]; }

private:
    void Rebuild();
    void UpdateScrollBar() { UpdatePaging(static_cast<int>(m_skills.size())); }
    void Select(int index);

    std::vector<CSkillInfo> m_skills;
    int m_selected = -1;
    std::array<UIBitmapButton*, kRows> m_levelUp{};
    std::vector<std::pair<std::string, int>> m_menuEntries;
};
