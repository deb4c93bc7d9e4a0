#include "windows/skills/UINewSkillListWnd.h"

#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITabControl.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace UINewSkillListWndParts
{

constexpr int kSkillPointsParam = 12;
constexpr int kOtherTabName = 1093;
constexpr int kApplyQuestion = 1377;
constexpr int kDescriptionLabel = 1376;
constexpr int kNotLearnable = 3531;
constexpr int kApplyYes = 182;
constexpr int kDescribeWindow = 46;
constexpr int kDescribeMsg = 61;
constexpr int kArrowStateEntry = 7;
constexpr int kUseBlockEntry = 5;
constexpr int kSpecialUseEntry = 4;
constexpr int kSpecialUseSkill = 2036;
constexpr int kSkillDragKind = 8;
constexpr int32_t kPrerequisiteTabColour = 0xE1E7FC; // red 252, green 231, blue 225 as a COLORREF

// The jobs of each job line, listed by the first job the tab names are asked for.
struct JobLine
{
    int first;
    std::initializer_list<int> jobs;
};
const JobLine kJobLines[] = {
    {0, {4001, 4023}},
    {1, {4002, 4024}},
    {2, {4003, 4025}},
    {3, {4004, 4026}},
    {4, {4005, 4027}},
    {5, {4006, 4028}},
    {6, {4007, 4029}},
    {7, {4008, 4030, 4054, 4060, 4096, 4252}},
    {8, {4009, 4031, 4057, 4063, 4099, 4256}},
    {9, {4010, 4032, 4055, 4061, 4097, 4255}},
    {10, {4011, 4033, 4058, 4064, 4100, 4253}},
    {11, {4012, 4034, 4056, 4062, 4098, 4257}},
    {12, {4013, 4035, 4059, 4065, 4101, 4254}},
    {14, {4015, 4037, 4066, 4073, 4102, 4258}},
    {15, {4016, 4038, 4070, 4077, 4106, 4262}},
    {16, {4017, 4039, 4067, 4074, 4103, 4261}},
    {17, {4018, 4040, 4072, 4079, 4108, 4260}},
    {18, {4019, 4041, 4071, 4078, 4107, 4259}},
    {19, {4020, 4042, 4068, 4075, 4104, 4263}},
    {20, {4021, 4043, 4069, 4076, 4105, 4264}},
    {23, {4045, 4190, 4191, 4307}},
    {24, {4215, 4228, 4229, 4306}},
    {25, {4211, 4212, 4222, 4223, 4224, 4304, 4305}},
    {4046, {4225}},
    {4047, {4226, 4239, 4241, 4302}},
    {4049, {4227, 4240, 4242, 4303}},
    {4218, {4220, 4308}},
};

CLuaBridge* SessionLua()
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    return lua && lua->IsOpen() ? lua : nullptr;
}

UIBitmapButton* MakeBitmapButton(UIWindow* parent, int id, const std::string& normal, const std::string& over,
                                 const std::string& pressed)
{
    auto* b = new UIBitmapButton;
    const bool loaded = b->SetBitmapName(normal.c_str(), UIBitmapButton::NORMAL, true);
    b->SetBitmapName(over.c_str(), UIBitmapButton::OVER, false);
    b->SetBitmapName(pressed.c_str(), UIBitmapButton::PRESSED, false);
    b->Create(loaded ? b->m_bitmapWidth : 12, loaded ? b->m_bitmapHeight : 12);
    b->m_id = id;
    b->Move(-200, -200);
    parent->AddChild(b);
    return b;
}

std::string BasicPicture(const char* name)
{
    return UIPath((std::string("basic_interface\\") + name).c_str());
}

} // namespace UINewSkillListWndParts

using namespace UINewSkillListWndParts;

int UINewSkillListWnd::FirstJobOf(int job)
{
    for (const JobLine& line : kJobLines)
        if (std::find(line.jobs.begin(), line.jobs.end(), job) != line.jobs.end())
            return line.first;
    return job;
}

int UINewSkillListWnd::PrerequisiteTab(int skillId)
{
    const auto in = [skillId](int lo, int hi) { return skillId >= lo && skillId <= hi; };
    if (in(1, 54) || in(142, 157) || in(411, 444) || in(500, 544))
        return 0;
    if (in(2000, 2532))
        return 2;
    return 1;
}

int UINewSkillListWnd::SnapSimpleHeight(int height, int minimum)
{
    height = std::clamp(height, minimum, kTreeHeight);
    // The heights allowed are 400, 368, 336 ...: the nearest of them not below the request.
    const int steps = (kTreeHeight - height) / kRowHeight;
    return kTreeHeight - kRowHeight * steps;
}

bool UINewSkillListWnd::Simple() const
{
    return g_sessionMgr.m_isSimpleSkillWnd != 0;
}

int UINewSkillListWnd::BundleTabOf(int stripTab) const
{
    if (stripTab < 0 || stripTab >= static_cast<int>(m_tabBundle.size()))
        return -1;
    return m_tabBundle[static_cast<size_t>(stripTab)];
}

bool UINewSkillListWnd::OnOtherTab() const
{
    return BundleTabOf(m_curTab) < 0;
}

std::vector<CSkillInfo>& UINewSkillListWnd::CurrentList()
{
    const int tab = BundleTabOf(m_curTab);
    return tab < 0 ? m_other : m_work[static_cast<size_t>(tab)];
}

CSkillInfo* UINewSkillListWnd::SkillAt(int viewIndex)
{
    std::vector<CSkillInfo>& list = CurrentList();
    if (viewIndex < 0)
        return nullptr;
    if (Simple())
        return viewIndex < static_cast<int>(list.size()) ? &list[static_cast<size_t>(viewIndex)] : nullptr;
    for (CSkillInfo& skill : list)
        if (skill.treePos == viewIndex)
            return &skill;
    return nullptr;
}

const CSkillInfo* UINewSkillListWnd::LiveSkill(int skillId) const
{
    const int tab = BundleTabOf(m_curTab);
    CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
    const std::list<CSkillInfo>& list = tab < 0 ? bundle.extraSkills : bundle.GetTabSkills(tab);
    for (const CSkillInfo& skill : list)
        if (skill.skillId == skillId)
            return &skill;
    return nullptr;
}

int UINewSkillListWnd::PendingTarget(int skillId) const
{
    for (const Mark& raise : m_pendingRaises)
        if (raise.first == skillId)
            return raise.second;
    return 0;
}

void UINewSkillListWnd::OnCreate(int cx, int cy)
{
    m_tabs = new UITabControl;
    m_tabs->Create(17, cy - 6);
    m_tabs->Setup(UITabControl::LEFT, 17, 15, false, false, false, 0, 0, 0, 0, 0, 0);
    m_tabs->Move(0, 6);
    AddChild(m_tabs);

    m_systemButton = AddSystemButton();
    if (m_systemButton)
        m_systemButton->Move(22, 5);
    m_miniButton = AddMiniButton("", cx);
    m_closeButton = AddCloseButton("Alt+S", cx);

    m_scroll = new UIScrollBar;
    m_scroll->Create(cx - 15, kTitleHeight, UIScrollBar::VERTICAL, cy - 52);
    AddChild(m_scroll);

    for (int i = 0; i < kSkillUpRows; ++i)
        m_skillUp[static_cast<size_t>(i)] =
            MakeBitmapButton(this, kSkillUpFirst + i, BasicPicture("skill_up_a.bmp"),
                             BasicPicture("skill_up_b.bmp"), BasicPicture("skill_up_c.bmp"));
    for (int i = 0; i < kCells; ++i)
    {
        const std::string left = BasicPicture("arw_left.bmp"), right = BasicPicture("arw_right.bmp");
        m_leftArrows[static_cast<size_t>(i)] = MakeBitmapButton(this, kLeftArrowFirst + i, left, left, left);
        m_rightArrows[static_cast<size_t>(i)] =
            MakeBitmapButton(this, kRightArrowFirst + i, right, right, right);
    }
    m_apply = MakeBitmapButton(this, kApply, UIPath("btn_apply.bmp"), UIPath("btn_apply_a.bmp"),
                               UIPath("btn_apply_b.bmp"));
    m_reset = MakeBitmapButton(this, kReset, UIPath("btn_reset.bmp"), UIPath("btn_reset_a.bmp"),
                               UIPath("btn_reset_b.bmp"));
    m_apply->Move(cx - 100, cy - 27);
    m_reset->Move(cx - 50, cy - 27);
    m_apply->m_disabled = m_reset->m_disabled = true;

    m_description = new UICheckBox;
    m_description->Create(95, 12);
    m_description->SetBitmapsAndLabel(UIPath("checkbox_1.bmp").c_str(), UIPath("checkbox_0.bmp").c_str(),
                                      MsgStr(kDescriptionLabel));
    m_description->m_id = kDescriptionBox;
    m_description->Move(cx - 130, 5);
    m_description->SetCheckNoNotify(g_sessionMgr.m_bShowSkillDescript ? 1 : 0);
    AddChild(m_description);

    m_resizer = new UIResizer;
    m_resizer->Create(16, 16);
    m_resizer->SetResizeMode(UIResizer::BOTTOM);
    m_resizer->SetBitmap(UIPath("btn_resize.bmp").c_str());
    m_resizer->SetColors(0xFFFF00FF, 0xFFFF00FF);
    m_resizer->Move(cx - 15, cy - 15);
    AddChild(m_resizer);

    m_animStart = platform::Clock::Milliseconds();
    RebuildTabs();
    SendMsg(this, kRefreshMsg);
}

void UINewSkillListWnd::SaveInfo()
{
    if (!m_record)
        return;
    m_record->x = m_x;
    m_record->y = m_y;
    m_record->width = m_width;
    m_record->height = m_height;
}

void UINewSkillListWnd::RebuildTabs()
{
    // The four generic names, then the job line's own where the scripts have them.
    std::array<std::string, 4> generic, own;
    if (CLuaBridge* lua = SessionLua())
    {
        const char* n[4] = {};
        if (lua->CallFunc("JobSkillTab_GetTabName", "d>ssss", 0, &n[0], &n[1], &n[2], &n[3]))
            for (size_t i = 0; i < 4; ++i)
                generic[i] = n[i] ? n[i] : "";
        const char* m[4] = {};
        const int job = FirstJobOf(CSessionMgr::GetBaseJobOfMount(g_sessionMgr.GetMountedJob()));
        if (lua->CallFunc("JobSkillTab_GetTabName", "d>ssss", job, &m[0], &m[1], &m[2], &m[3]))
            for (size_t i = 0; i < 4; ++i)
                own[i] = m[i] ? m[i] : "";
    }
    // The strip is built anew, so a refresh after a job change never leaves the other
    // skills' tab in the middle of the job tabs.
    while (m_tabs->GetTabCount() > 0)
        m_tabs->RemoveTab(m_tabs->GetTabCount() - 1);
    m_tabBundle.clear();
    m_curTab = 0;
    for (int tab = 0; tab < 4; ++tab)
    {
        if (g_sessionMgr.m_playerSkills.GetTabSkillCount(tab) == 0)
            continue;
        const std::string& name = own[static_cast<size_t>(tab)].empty() ? generic[static_cast<size_t>(tab)]
                                                                        : own[static_cast<size_t>(tab)];
        m_tabs->AddTab(name.c_str(), "");
        m_tabBundle.push_back(tab);
        m_curTab = static_cast<int>(m_tabBundle.size()) - 1;
    }
    m_tabs->AddTab(MsgStr(kOtherTabName), "");
    m_tabBundle.push_back(-1);
    m_tabs->m_curTab = m_curTab;
    if (!g_sessionMgr.m_playerSkills.extraSkillIds.empty())
        m_tabs->SetTabFlag(m_tabs->GetTabCount() - 1, true);
    m_tabs->Invalidate();
}

void UINewSkillListWnd::ResetWorkingCopies()
{
    m_pending = false;
    m_pointsLeft = g_sessionMgr.m_plainParams[kSkillPointsParam];
    CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
    for (int tab = 0; tab < 4; ++tab)
    {
        const std::list<CSkillInfo>& live = bundle.GetTabSkills(tab);
        m_work[static_cast<size_t>(tab)].assign(live.begin(), live.end());
    }
    m_other.assign(bundle.extraSkills.begin(), bundle.extraSkills.end());
    m_pendingRaises.clear();
    // The bundle's level-change entries carry no mark of having been shown, so a reset
    // leaves them as they are: they retire themselves when the server's levels arrive.
}

bool UINewSkillListWnd::RaiseSkill(int skillId)
{
    if (m_pointsLeft < 1 || m_pinned)
        return false;
    if (!Simple())
        return RaiseInTree(skillId);
    if (OnOtherTab())
        return false;
    for (CSkillInfo& skill : CurrentList())
    {
        if (skill.skillId != skillId)
            continue;
        if (skill.level >= skill.maxLevel)
            return false;
        ++skill.level;
        --m_pointsLeft;
        return true;
    }
    return false;
}

bool UINewSkillListWnd::RaiseInTree(int skillId)
{
    // Every mark is checked on copies first: a prerequisite that cannot be learned found
    // after others were raised must not leave points spent with nothing to apply.
    int points = m_pointsLeft;
    std::vector<Mark> raises = m_pendingRaises;
    const auto targetOf = [&raises](int id)
    {
        for (const Mark& r : raises)
            if (r.first == id)
                return r.second;
        return 0;
    };
    for (const Mark& mark : m_marks)
    {
        if (points < 1)
            break;
        const CSkillInfo* tree = g_sessionMgr.m_playerSkills.FindTreeSkill(mark.first);
        if (!tree || !tree->valid)
            continue;
        const bool clicked = mark.first == skillId;
        const int current = std::max(targetOf(mark.first), static_cast<int>(tree->baseLevel));
        const int target = clicked ? current + 1 : mark.second;
        if (clicked && tree->baseLevel >= tree->maxLevel)
            return false;
        if (tree->maxLevel < target || current >= target)
            continue;
        if (tree->raisable < 1)
        {
            const std::string text = FormatMsgText(MsgStr(kNotLearnable), {tree->GetSkillName()});
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(text.c_str()), 0x0000FF, 0, 0);
            return false;
        }
        const int n = std::min(points, target - current);
        points -= n;
        auto it = std::find_if(raises.begin(), raises.end(),
                               [&mark](const Mark& r) { return r.first == mark.first; });
        if (it != raises.end())
            it->second = current + n;
        else
            raises.emplace_back(mark.first, current + n);
    }
    if (points == m_pointsLeft)
        return false;
    m_pointsLeft = points;
    m_pendingRaises = std::move(raises);
    return true;
}

void UINewSkillListWnd::ApplyRaises()
{
    if (Simple())
    {
        const int tab = BundleTabOf(m_curTab);
        if (tab >= 0)
        {
            const std::list<CSkillInfo>& live = g_sessionMgr.m_playerSkills.GetTabSkills(tab);
            auto liveIt = live.begin();
            for (const CSkillInfo& skill : m_work[static_cast<size_t>(tab)])
            {
                if (liveIt == live.end())
                    break;
                if (skill.valid)
                    for (int n = liveIt->level; n < skill.level; ++n)
                        UIShortcutSlots::ModeMsg(kRaiseModeMsg, skill.skillId);
                ++liveIt;
            }
        }
    }
    else
    {
        for (const Mark& raise : m_pendingRaises)
        {
            const CSkillInfo* tree = g_sessionMgr.m_playerSkills.FindTreeSkill(raise.first);
            if (!tree || !tree->valid || raise.second < tree->baseLevel + 1)
                continue;
            for (int n = tree->baseLevel; n < raise.second; ++n)
                UIShortcutSlots::ModeMsg(kRaiseModeMsg, raise.first);
        }
        m_pendingRaises.clear();
    }
    m_pending = false;
    PlaceControls();
}

void UINewSkillListWnd::ResetTabHighlights()
{
    if (!m_tabs)
        return;
    std::fill(m_tabs->m_tabColors.begin(), m_tabs->m_tabColors.end(), -1);
    m_tabs->Invalidate();
}

void UINewSkillListWnd::BuildPrerequisiteMarks()
{
    m_marks.clear();
    ResetTabHighlights();
    if (m_selected < m_columns * m_scrollRow)
        return;
    CSkillInfo* skill = nullptr;
    for (CSkillInfo& s : CurrentList())
        if (s.treePos == m_selected)
        {
            skill = &s;
            break;
        }
    if (!skill)
        return;
    m_marks.insert(m_marks.begin(), Mark{skill->skillId, 0});
    for (CSkillInfo::NeedSkill& need : skill->needSkills)
    {
        const int tab = PrerequisiteTab(need.skillId);
        if (tab != BundleTabOf(m_curTab))
        {
            const auto strip = std::find(m_tabBundle.begin(), m_tabBundle.end(), tab);
            if (strip != m_tabBundle.end())
                m_tabs->m_tabColors[static_cast<size_t>(strip - m_tabBundle.begin())] =
                    kPrerequisiteTabColour;
        }
        int required = need.level;
        auto old = std::find_if(m_marks.begin(), m_marks.end(),
                                [&need](const Mark& m) { return m.first == need.skillId; });
        if (old != m_marks.end())
        {
            required = std::max(required, old->second);
            m_marks.erase(old);
        }
        need.level = required;
        m_marks.insert(m_marks.begin(), Mark{need.skillId, required});
    }
}

void UINewSkillListWnd::UpdateScrollRange()
{
    m_columns = Simple() ? 1 : kColumns;
    m_visibleRows = Simple() ? (m_height - kRowHeight - 30) / kRowHeight : kTreeRows;
    m_scroll->Move(m_width - 15, kTitleHeight);
    const std::vector<CSkillInfo>& list = CurrentList();
    int rows = 0;
    if (Simple())
        rows = (static_cast<int>(list.size()) + m_columns - 1) / m_columns;
    else
    {
        int largest = -1;
        for (const CSkillInfo& s : list)
            largest = std::max(largest, s.treePos);
        rows = (largest + 1 + kColumns - 1) / kColumns;
    }
    const int maximum = std::max(0, rows - m_visibleRows);
    m_canScroll = maximum > 0;
    if (m_canScroll)
    {
        m_scroll->SetRange(maximum, m_visibleRows, rows);
        m_scrollRow = std::clamp(m_scrollRow, 0, rows - m_visibleRows);
        m_scroll->SetPos(m_scrollRow);
    }
    else
    {
        m_scrollRow = 0;
        m_scroll->SetRange(0, m_visibleRows, rows);
    }
}

void UINewSkillListWnd::PlaceControls()
{
    const bool simple = Simple();
    if (simple)
    {
        m_selected = -1;
        m_resizer->Move(m_width - 15, m_height - 15);
    }
    else
        m_resizer->Move(-100, -100);
    if (m_miniButton)
        m_miniButton->Move(m_width - 30, 5);
    if (m_closeButton)
        m_closeButton->Move(m_width - 16, 5);
    m_description->Move(m_width - 130, 5);
    const int e = simple ? 15 : 0;
    m_apply->Move(m_width - e - 100, m_height - 27);
    m_reset->Move(m_width - e - 50, m_height - 27);
    m_apply->m_disabled = m_reset->m_disabled = !m_pending;
    if (!m_pending)
    {
        m_apply->SetButtonState(0);
        m_reset->SetButtonState(0);
    }
    for (UIBitmapButton* b : m_skillUp)
        b->Move(-200, -200);
    for (int i = 0; i < kCells; ++i)
    {
        m_leftArrows[static_cast<size_t>(i)]->Move(-200, -200);
        m_rightArrows[static_cast<size_t>(i)]->Move(-200, -200);
    }
    std::vector<CSkillInfo>& list = CurrentList();
    if (simple)
    {
        for (int i = 0; i < std::min(m_visibleRows, kSkillUpRows); ++i)
        {
            const int index = m_columns * m_scrollRow + i;
            if (index >= static_cast<int>(list.size()))
                break;
            const CSkillInfo& skill = list[static_cast<size_t>(index)];
            const int y = 48 + kRowHeight * i;
            if (!OnOtherTab() && skill.level < skill.maxLevel && m_pointsLeft > 0 && skill.valid &&
                skill.upgradable)
                m_skillUp[static_cast<size_t>(i)]->Move(78, y - 14);
            if (!m_pending && skill.valid && skill.level > 0 && g_sessionMgr.IsLevelUseSkill(skill.skillId))
            {
                m_leftArrows[static_cast<size_t>(i)]->Move(112, y);
                m_rightArrows[static_cast<size_t>(i)]->Move(192, y);
            }
        }
        return;
    }
    if (m_pending)
        return;
    for (const CSkillInfo& skill : list)
    {
        if (!skill.valid || skill.level <= 0 || skill.treePos < 0 ||
            !g_sessionMgr.IsLevelUseSkill(skill.skillId))
            continue;
        const int c = skill.treePos - m_columns * m_scrollRow;
        if (c < 0 || c >= kCells)
            continue;
        const int y = (c / kColumns) * kCellHeight + 70;
        m_leftArrows[static_cast<size_t>(c)]->Move((c % kColumns) * kCellWidth + 56, y);
        m_rightArrows[static_cast<size_t>(c)]->Move((c % kColumns) * kCellWidth + 111, y);
    }
}

bool UINewSkillListWnd::IsInSkillArea(int x, int y) const
{
    const bool simple = Simple();
    if (y < kTitleHeight)
        return false;
    if (y >= m_visibleRows * (simple ? kRowHeight : kCellHeight) + (simple ? 34 : 44))
        return false;
    if (x < (simple ? 40 : 76))
        return false;
    return simple || x <= 504;
}

int UINewSkillListWnd::HitTestSkill(int x, int y) const
{
    if (!IsInSkillArea(x, y))
        return -1;
    // The band between the title and the first row counts as the first row: the
    // divisions cut toward zero.
    if (Simple())
        return (m_scrollRow + (y - 34) / kRowHeight) * m_columns;
    const int c = (x - 76) / kCellWidth, r = (y - 44) / kCellHeight;
    if (x > kCellWidth * c + 100 || y > kCellHeight * r + 58)
        return -1;
    return (m_scrollRow + r) * kColumns + c;
}

void UINewSkillListWnd::ResizeTo(int width, int height)
{
    if (Simple())
        height = SnapSimpleHeight(height, (m_tabs ? 17 : 0) + 12);
    if (width != m_width || height != m_height)
    {
        Resize(width, height);
        m_scroll->Resize(m_scroll->m_width, height - 52);
        UpdateScrollRange();
        PlaceControls();
        Invalidate();
    }
    if (m_record)
        Move(m_record->x, m_record->y);
    g_windowMgr.StoreWindowRect(this);
}

void UINewSkillListWnd::ApplyViewSize()
{
    if (Simple())
        ResizeTo(kSimpleWidth, m_record ? m_record->height : kTreeHeight);
    else
        ResizeTo(kTreeWidth, kTreeHeight);
}

void UINewSkillListWnd::ChangeTab(int index)
{
    const int bundleTab = BundleTabOf(index);
    if (index < 0 || index >= static_cast<int>(m_tabBundle.size()) ||
        (bundleTab >= 0 && m_work[static_cast<size_t>(bundleTab)].empty()))
    {
        m_tabs->m_curTab = m_curTab;
        m_tabs->Invalidate();
        return;
    }
    if (index != m_curTab)
    {
        m_selected = -1;
        m_curTab = index;
        if (bundleTab < 0)
        {
            m_tabs->SetTabFlag(index, false);
            g_sessionMgr.m_playerSkills.extraSkillIds.clear();
        }
    }
    UpdateScrollRange();
    PlaceControls();
    Invalidate();
}

void UINewSkillListWnd::PressUseArrow(int id)
{
    g_sessionMgr.m_stateTable[kArrowStateEntry].value = 1;
    const bool left = id < kRightArrowFirst;
    const int row = left ? id : id - kRightArrowFirst;
    CSkillInfo* skill = SkillAt(m_columns * m_scrollRow + row);
    if (!skill || !skill->valid)
        return;
    int level = g_sessionMgr.GetSkillUseLevel(skill->skillId) + (left ? -1 : 1);
    level = std::min(std::max(level, 1), skill->level);
    g_sessionMgr.m_playerSkills.SetUseSkillLevel(skill->skillId, level);
    Invalidate();
}

void UINewSkillListWnd::ShowDescription(int x, int y)
{
    CSkillInfo* skill = SkillAt(m_selected);
    if (!g_sessionMgr.m_bShowSkillDescript || !skill || !skill->valid)
    {
        if (UIWindow* describe = g_windowMgr.GetWindow(kDescribeWindow); describe && describe->m_show)
            describe->SetShow(0);
        return;
    }
    UIWindow* describe = g_windowMgr.MakeWindow(kDescribeWindow);
    if (!describe)
        return;
    describe->SendMsg(this, kDescribeMsg, skill->skillId, skill->upgradable, skill->level, 1);
    const int sx = m_x + x, sy = m_y + y;
    int px = sx + 24;
    if (px + describe->m_width > g_windowMgr.m_screenWidth)
        px = sx - 48 - describe->m_width;
    int py = sy;
    if (py + describe->m_height > g_windowMgr.m_screenHeight)
        py = std::max(0, py - describe->m_height);
    describe->Move(px, py);
    describe->SetShow(1);
}

void UINewSkillListWnd::OnLBtnDown(int x, int y)
{
    if (y < kTitleHeight)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int index = HitTestSkill(x, y);
    if (index != m_selected)
    {
        m_selected = index;
        Invalidate();
    }
    if (index < 0 || m_pending || UIReplayPlaying())
        return;
    CSkillInfo* skill = SkillAt(index);
    if (!skill || !skill->valid || skill->level <= 0 || skill->type == 0)
        return;
    if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetCurMode()))
    {
        const int useLevel = g_sessionMgr.GetSkillUseLevel(skill->skillId);
        game->StartShortcutItemDrag(kSkillDragKind, skill->skillId, skill->idName,
                                    useLevel > 0 ? useLevel : skill->level, -1);
    }
}

void UINewSkillListWnd::OnLBtnUp(int x, int y)
{
    if (y < kTitleHeight)
    {
        UIFrameWnd::OnLBtnUp(x, y);
        SaveInfo();
        return;
    }
    if (Simple() || !IsInSkillArea(x, y))
        return;
    CSkillInfo* skill = SkillAt(m_selected);
    if (!skill || !skill->valid || skill->raisable < 1)
        return;
    // A click without a hover first still raises the prerequisites of the skill clicked.
    if (!m_pinned && (m_marks.empty() || m_marks.back().first != skill->skillId))
        BuildPrerequisiteMarks();
    if (RaiseSkill(skill->skillId))
    {
        m_pending = true;
        PlaceControls();
        Invalidate();
    }
}

void UINewSkillListWnd::OnLBtnDblClk(int x, int y)
{
    if (g_sessionMgr.m_stateTable[kUseBlockEntry].value > 0)
        return;
    if (y < kTitleHeight)
    {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    CSkillInfo* skill = SkillAt(m_selected);
    if (!skill || !skill->valid || skill->level <= 0)
        return;
    if (skill->skillId == kSpecialUseSkill)
        ++g_sessionMgr.m_stateTable[kSpecialUseEntry].value;
    else
        g_sessionMgr.StopToggledSkill();
    SendMsg(this, kUseSkillMsg, reinterpret_cast<intptr_t>(skill));
}

void UINewSkillListWnd::OnMouseHover(int x, int y)
{
    if (!IsInSkillArea(x, y) || (Simple() && x > 96))
    {
        if (UIWindow* describe = g_windowMgr.GetWindow(kDescribeWindow); describe && describe->m_show)
            describe->SetShow(0);
        return;
    }
    const int index = HitTestSkill(x, y);
    if (index != m_selected)
    {
        m_selected = index;
        if (!m_pinned)
            BuildPrerequisiteMarks();
        Invalidate();
    }
    ShowDescription(x, y);
}

void UINewSkillListWnd::OnRBtnUp(int x, int y)
{
    const int index = HitTestSkill(x, y);
    m_selected = index;
    if (index < 0 || !SkillAt(index))
    {
        m_pinned = false;
        m_pinnedIndex = -1;
        m_marks.clear();
        ResetTabHighlights();
    }
    else if (index == m_pinnedIndex)
        m_pinned = !m_pinned;
    else
    {
        m_pinned = true;
        m_pinnedIndex = index;
        BuildPrerequisiteMarks();
    }
    if (m_pinned)
        m_selected = m_pinnedIndex;
    Invalidate();
}

void UINewSkillListWnd::OnWheel(int delta)
{
    if (!m_canScroll)
        return;
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(m_scroll, UIScrollBar::kScrollVMsg, delta < 0 ? step : -step);
}

int64_t UINewSkillListWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case UIButton::kClickMsg:
    {
        const int id = static_cast<int>(a);
        switch (id)
        {
        case kCloseButtonId:
            g_windowMgr.DeleteWindow(kWindowId);
            return 0;
        case kMiniButtonId:
            SaveInfo();
            g_sessionMgr.m_isSimpleSkillWnd = Simple() ? 0 : 1;
            ApplyViewSize();
            UpdateScrollRange();
            PlaceControls();
            Invalidate();
            return 0;
        case kDescriptionBox:
            g_sessionMgr.m_bShowSkillDescript = g_sessionMgr.m_bShowSkillDescript ? 0 : 1;
            return 0;
        case kTabKey:
        {
            const int count = m_tabs->GetTabCount();
            if (count > 0)
            {
                // Job tabs without skills are passed over on the way round.
                int next = m_curTab;
                for (int tries = 0; tries < count; ++tries)
                {
                    next = (next + 1) % count;
                    const int bundleTab = BundleTabOf(next);
                    if (bundleTab < 0 || !m_work[static_cast<size_t>(bundleTab)].empty())
                        break;
                }
                m_tabs->SetCurTab(next);
            }
            return 0;
        }
        case kApply:
            if (g_windowMgr.ErrorMsg(MsgStr(kApplyQuestion), 2, 0, 0, 0,
                                     platform::AcpLiteral("메시지").c_str(), 280, 120) == kApplyYes)
            {
                ApplyRaises();
                SendMsg(this, kRefreshMsg);
                if (g_windowMgr.GetWindow(WID_NEW_CHAT))
                    g_windowMgr.FocusChatInput();
            }
            return 0;
        case kReset:
            ResetWorkingCopies();
            SendMsg(this, kRefreshMsg);
            return 0;
        default:
            break;
        }
        if (id >= kSkillUpFirst && id < kSkillUpFirst + kSkillUpRows)
        {
            if (m_pointsLeft <= 0)
                return 0;
            CSkillInfo* skill = SkillAt(m_columns * m_scrollRow + id - kSkillUpFirst);
            if (skill && skill->valid && skill->upgradable && RaiseSkill(skill->skillId))
            {
                m_pending = true;
                PlaceControls();
                Invalidate();
            }
            return 0;
        }
        if (id >= kLeftArrowFirst && id < kRightArrowFirst + kCells)
            PressUseArrow(id);
        return 0;
    }
    case UIScrollBar::kScrollVMsg:
    case UIScrollBar::kPageUpMsg:
    case UIScrollBar::kPageDownMsg:
    {
        int delta = static_cast<int>(a);
        if (msg == UIScrollBar::kPageUpMsg)
            delta = -(m_visibleRows - 1);
        else if (msg == UIScrollBar::kPageDownMsg)
            delta = m_visibleRows - 1;
        const int before = m_scrollRow;
        const int maximum = std::max(0, m_scroll->m_maxPos);
        m_scrollRow = std::clamp(m_scrollRow + delta, 0, maximum);
        if (m_scrollRow != before)
        {
            UpdateScrollRange();
            PlaceControls();
            Invalidate();
        }
        return m_scrollRow - before;
    }
    case UIResizer::kResizeMsg:
        if (a == UIResizer::BOTTOM)
            ResizeTo(static_cast<int>(b), static_cast<int>(c));
        return 0;
    case UITabControl::kTabChangedMsg:
        ChangeTab(static_cast<int>(a));
        return 0;
    case kRefreshMsg:
        ResetWorkingCopies();
        g_sessionMgr.m_playerSkills.NumberExtraSkills();
        m_other.assign(g_sessionMgr.m_playerSkills.extraSkills.begin(),
                       g_sessionMgr.m_playerSkills.extraSkills.end());
        UpdateScrollRange();
        PlaceControls();
        Invalidate();
        return 0;
    case 34:
        m_record = g_windowMgr.LayoutAt(a);
        if (m_record && !m_record->IsValid())
            m_record->SetDefault();
        ApplyViewSize();
        UpdateScrollRange();
        PlaceControls();
        return 0;
    case kUseSkillMsg:
    {
        const auto* skill = reinterpret_cast<const CSkillInfo*>(a);
        if (skill && skill->level != 0)
            UIShortcutSlots::ModeMsg(kUseModeMsg, reinterpret_cast<intptr_t>(skill),
                                     g_sessionMgr.GetSkillUseLevel(skill->skillId));
        return 0;
    }
    case kRebuildTabsMsg:
        RebuildTabs();
        SendMsg(this, kRefreshMsg);
        return 0;
    case kOtherNewsMsg:
        if (!OnOtherTab())
        {
            m_tabs->SetTabFlag(m_tabs->GetTabCount() - 1, !g_sessionMgr.m_playerSkills.extraSkillIds.empty());
            m_tabs->Invalidate();
        }
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
