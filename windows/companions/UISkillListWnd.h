#pragma once

#include "platform/system/TestAccess.h"
#include "session/CSkillInfo.h"
#include "ui/UIFrameWnd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class UIBitmapButton;
class UIResizer;
class UIScrollBar;
struct UIRectInfo;

// The skill list of the player's companions: the homunculus's (114) or the mercenary's
// (126). Each row shows a skill's icon, name, level and cost, with a level-up button while
// the companion has points and arrows for the level a level-selectable skill is used at.
// Right after the list gains or loses a skill, level-ups go only to the skill raised last
// for a second, so that a click meant for a row that just moved is not sent.
class UISkillListWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kUseId = 179;
    static constexpr int kCloseId = 196;
    static constexpr int kLevelUpFirstId = 234;
    static constexpr int kUseLevelDownFirstId = 248;
    static constexpr int kUseLevelUpFirstId = 255;
    static constexpr int kRowButtons = 7;
    static constexpr int kRaiseSkillMsg = 67;
    static constexpr int kUseSkillMsg = 113;
    static constexpr uint32_t kGuardMs = 1000;

    explicit UISkillListWnd(int companion);

    // The skill points and the skills shown come from the session: redrawn at each update.
    bool WantsCharacterRefresh() override { return true; }
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    int HitTestSkill(int x, int y) const;
    CSkillInfo GetSkillAt(int listIndex) const;
    int Companion() const { return m_companion; }
    int Selected() const { return m_selected; }
    int VisibleRows() const { return m_visibleRows; }
    const std::vector<CSkillInfo>& Skills() const { return m_skillList; }
    int UseLevelOf(int skillId) const;

private:
    // The guard both windows share: the list's size changed at changeTime; until a second
    // has passed a level-up goes only to lastRaised.
    struct SkillListGuard
    {
        bool changed = false;
        uint8_t count = 0;
        uint32_t changeTime = 0;
        int lastRaised = 0;
    };
    static SkillListGuard& Guard();

    int WindowId() const { return m_companion ? 126 : 114; }
    int SkillPoints() const;
    void Rebuild();
    void UpdateScrollBar();
    void UpdateRowButtons();
    void ResizeByGrip(int width, int height);
    int Scroll(int rows);
    void ExpireGuard();
    void RaiseRow(int row);
    void StepUseLevel(int row, bool up);
    void SetUseLevel(int skillId, int level);
    void OpenMenu();
    void Select(int listIndex);

    UIResizer* m_resizeGrip = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    UIBitmapButton* m_useButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    std::array<UIBitmapButton*, kRowButtons> m_levelUpButtons{};
    std::array<UIBitmapButton*, kRowButtons> m_useLevelDownButtons{};
    std::array<UIBitmapButton*, kRowButtons> m_useLevelUpButtons{};
    int m_selected = -1;
    int m_firstRow = 0;
    int m_visibleRows = 2;
    int m_scrollable = 0;
    std::vector<CSkillInfo> m_skillList;
    UIRectInfo* m_windowInfo = nullptr;
    std::vector<std::pair<std::string, int>> m_menuEntries;
    int m_companion = 0;
};
