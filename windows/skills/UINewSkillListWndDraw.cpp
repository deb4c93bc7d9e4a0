// The painting of the skill window: frame, title and points, the list rows of the simple
// view, the tree cells and the player's figure of the tree view.
#include "windows/skills/UINewSkillListWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UITabControl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CBitmapRes.h"
#include "session/CSessionMgr.h"
#include "world/CLookLayerActor.h"
#include "world/FuncDrawWNDChar.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace UINewSkillListWndDrawParts
{

// Colours as the text and fill services take them: red in the lowest byte.
constexpr uint32_t SkillRgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | g << 8 | b << 16;
}
constexpr uint32_t kSkillWhite = SkillRgb(255, 255, 255);
constexpr uint32_t kFrameGrey = SkillRgb(195, 195, 195);
constexpr uint32_t kSkillRed = SkillRgb(255, 0, 0);
constexpr uint32_t kSkillBlue = SkillRgb(0, 0, 255);
constexpr uint32_t kSkillKey = 0xFFFF00FF;
constexpr int kFigureAction = 23;
constexpr uint32_t kFigureFrameMs = 300;
constexpr int kFigureRounds = 3;
constexpr int kBarStep = 5;

std::string Printf(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The use level a level-selectable skill shows: the one the player chose, or the skill's
// level while none is chosen or the choice lies above the level.
int ShownUseLevel(const CSkillInfo& skill)
{
    const int use = g_sessionMgr.GetSkillUseLevel(skill.skillId);
    return use < 1 || use > skill.level ? skill.level : use;
}

const CBitmapRes* Basic(const char* name)
{
    return GetUIBitmap(UIPath((std::string("basic_interface\\") + name).c_str()));
}

// A bar of left end, right end and middle tiles 5 pixels apart across (t, y) .. width; the
// tiles are counted by the room divided by countWidth, rounded up.
void DrawBar(UIWindow& w, int t, int y, const char* left, const char* mid, const char* right, int countWidth)
{
    const CBitmapRes* l = Basic(left);
    const CBitmapRes* m = Basic(mid);
    const CBitmapRes* r = Basic(right);
    const int tiles = countWidth > 0 ? (w.m_width - t - 24 + countWidth - 1) / countWidth : 0;
    for (int i = 0; i < tiles; ++i)
        w.DrawBitmap(t + 12 + i * kBarStep, y, m, 0);
    w.DrawBitmap(t, y, l, 0);
    if (r)
        w.DrawBitmap(w.m_width - static_cast<int>(r->GetWidth()), y, r, 0);
}

} // namespace UINewSkillListWndDrawParts

using namespace UINewSkillListWndDrawParts;

void UINewSkillListWnd::DrawSkillIcon(int x, int y, const CSkillInfo& skill, int tint)
{
    const CBitmapRes* icon = GetUIBitmap(CSessionMgr::GetItemBmpPath(skill.idName.c_str()));
    if (!icon)
        icon = GetUIBitmap(UIPath("item\\am_berserkpitcher.bmp"));
    if (!icon)
        return;
    if (tint == 0)
        DrawBitmap(x, y, icon, 1);
    else
        DrawBitmapTinted(tint, x, y, const_cast<CBitmapRes*>(icon), 1, true);
}

void UINewSkillListWnd::OnDraw()
{
    ClearDC(kSkillKey);
    const int t = m_tabs ? m_tabs->m_width : 0;
    FillRect(t, kTitleHeight, m_width - t, m_height - kBottomHeight - kTitleHeight, kSkillWhite);
    DrawRoundRect(t, 0, m_width - t, m_height, kFrameGrey);
    DrawRoundRect(t + 2, 2, m_width - t - 4, m_height - 4, kFrameGrey);
    DrawBar(*this, t, 0, "skill_upbar_left.bmp", "skill_upbar_mid.bmp", "skill_upbar_right.bmp", kBarStep);
    // The bottom bar counts its tiles by the tile's own width but still steps them 5 apart.
    const CBitmapRes* bottom = Basic("skill_botbar_mid.bmp");
    DrawBar(*this, t, m_height - (bottom ? static_cast<int>(bottom->GetHeight()) : kBottomHeight),
            "skill_botbar_left.bmp", "skill_botbar_mid.bmp", "skill_botbar_right.bmp",
            bottom ? static_cast<int>(bottom->GetWidth()) : 0);
    const char* title = MsgStr(283);
    TextOutA(41, 6, title, 0, 0, 12, kSkillWhite, false, false);
    TextOutA(40, 5, title, 0, 0, 12, 0, false, false);

    const int points = g_sessionMgr.m_plainParams[12];
    if (Simple())
    {
        const std::string line = FormatMsgText(MsgStr(284), {std::to_string(m_pointsLeft)});
        TextOutA(30, m_height - 23, line.c_str(), 0, 0, 12, 0, false, false);
        DrawList();
    }
    else
    {
        char line[256];
        if (m_pointsLeft < points)
            std::snprintf(line, sizeof line, "%s^0000ff%d^000000(^ff0000%d^000000) / %d", MsgStr(2343),
                          m_pointsLeft, points - m_pointsLeft, points);
        else
            std::snprintf(line, sizeof line, "%s%d", MsgStr(2343), points);
        uint32_t colour = 0;
        TextOutWithColorCodes(80, m_height - 23, line, 0, &colour, 0, 12, false);
        DrawTree();
        DrawCharacter();
    }
}

void UINewSkillListWnd::DrawList()
{
    std::vector<CSkillInfo>& list = CurrentList();
    const size_t first = static_cast<size_t>(m_columns * m_scrollRow);
    for (int v = 0; v < m_visibleRows * m_columns; ++v)
    {
        const size_t index = first + static_cast<size_t>(v);
        if (index >= list.size())
            break;
        const CSkillInfo& skill = list[index];
        const int y = kRowHeight * v;
        if (static_cast<int>(index) == m_selected)
        {
            const int chipX = skill.level == 0 ? 10 : (skill.spCost == 0 ? 14 : 6);
            FillRect(104, y + 32, 164, 28, SkinColorChip(chipX, 2));
        }
        DrawSkillIcon(44, y + 34, skill, skill.level == 0 ? 1 : 0);
        const uint32_t text = skill.level == 0 ? SkillRgb(120, 120, 120) : 0;
        TextOutA(112, y + 35, skill.GetSkillName().c_str(), 0, 0, 12, text, false, false);
        if (skill.level > 0)
        {
            const CSkillInfo* live = LiveSkill(skill.skillId);
            const bool raised = live && skill.level > live->level;
            const uint32_t levelColour = raised ? kSkillBlue : text;
            const bool levelUse = g_sessionMgr.IsLevelUseSkill(skill.skillId);
            const char* label = g_serviceType == 12 ? "Nv :" : "Lv :";
            if (levelUse)
            {
                const int use = ShownUseLevel(skill);
                TextOutA(m_pending ? 113 : 124, y + 47, label, 0, 0, 12, text, false, false);
                const int at = 112 + (m_pending ? 25 : 37);
                TextOutA(at, y + 47, Printf("%2d", use).c_str(), 0, 0, 12,
                         use != skill.level ? kSkillRed : text, false, false);
                const int after = at + GetTextWidth(Printf("%2d", use).c_str(), 0, 0, 12, false, false);
                TextOutA(after, y + 47, "/ ", 0, 0, 12, text, false, false);
                TextOutA(after + GetTextWidth("/ ", 0, 0, 12, false, false), y + 47,
                         Printf("%2d", skill.level).c_str(), 0, 0, 12, levelColour, false, false);
            }
            else
            {
                TextOutA(113, y + 47, label, 0, 0, 12, text, false, false);
                TextOutA(137, y + 47, Printf("%d", skill.level).c_str(), 0, 0, 12, levelColour, false, false);
            }
            std::string sp;
            if (skill.type == 0)
                sp = MsgStr(286);
            else
            {
                int amount = skill.GetLevelUseSpAmount(skill.level);
                if (levelUse && live && live->level > 0)
                {
                    const int use = g_sessionMgr.GetSkillUseLevel(skill.skillId);
                    const int atUse = use > 0 ? skill.GetLevelUseSpAmount(use) : 0;
                    amount = atUse != 0 && skill.level >= use ? atUse : skill.spCost;
                }
                const int ap = skill.GetLevelUseApAmount(skill.level);
                const bool percent = CSessionMgr::IsSpPercentSkill(skill.skillId);
                char line[64];
                if (ap > 0)
                    std::snprintf(line, sizeof line, percent ? "Sp : %d%%, Ap : %d" : "Sp : %d, Ap : %d",
                                  amount, ap);
                else
                    std::snprintf(line, sizeof line, percent ? "Sp : %d%%" : "Sp : %d", amount);
                sp = line;
            }
            TextOutA(212, y + 47, sp.c_str(), 0, 0, 12, text, false, false);
        }
    }
}

void UINewSkillListWnd::DrawTree()
{
    const CBitmapRes* empty = Basic("no_skill.bmp");
    for (int c = 0; c < kCells; ++c)
        DrawBitmap((c % kColumns) * kCellWidth + 76, (c / kColumns) * kCellHeight + 44, empty, 1);
    const bool otherTab = OnOtherTab();
    for (const CSkillInfo& skill : CurrentList())
    {
        const int c = skill.treePos - kColumns * m_scrollRow;
        if (skill.treePos < 0 || c < 0 || c >= kCells)
            continue;
        const int x = (c % kColumns) * kCellWidth, y = (c / kColumns) * kCellHeight;
        const auto mark =
            std::find_if(m_marks.begin(), m_marks.end(),
                         [&skill](const Mark& m) { return m.first == skill.skillId && m.second > 0; });
        const bool marked = !otherTab && mark != m_marks.end();
        const bool raisable = m_pointsLeft > 0 && skill.valid && skill.upgradable;
        if (marked)
        {
            FillRect(x + 75, y + 43, 26, 26, SkillRgb(255, 192, 204));
            DrawRoundRect(x + 74, y + 42, 28, 28, SkillRgb(255, 182, 193));
        }
        else if (raisable)
        {
            FillRect(x + 75, y + 43, 26, 26, SkillRgb(175, 196, 240));
            DrawRoundRect(x + 74, y + 42, 28, 28, SkillRgb(175, 196, 240));
        }
        else
            FillRect(x + 75, y + 43, 26, 26, kSkillWhite);
        const int learned = skill.baseLevel;
        uint32_t grey = SkillRgb(102, 102, 102);
        if (marked)
        {
            DrawSkillIcon(x + 76, y + 44, skill, 2);
            TextOutWithOutline(x + 102, y + 58, Printf("%d", mark->second).c_str(), 0, kSkillWhite, 0, 0, 11,
                               true, false);
        }
        else if (raisable)
            DrawSkillIcon(x + 76, y + 44, skill, 4);
        else if (skill.level > 0)
            DrawSkillIcon(x + 76, y + 44, skill, 0);
        else
        {
            DrawSkillIcon(x + 76, y + 44, skill, 1);
            grey = SkillRgb(120, 120, 120);
        }
        const int target = PendingTarget(skill.skillId);
        if (target - learned > 0)
            TextOutA(x + 102, y + 44, Printf("+%d", target - learned).c_str(), 0, 0, 11, kSkillRed, false,
                     false);
        const CSkillInfo* live = LiveSkill(skill.skillId);
        const uint32_t levelColour = live && skill.level > live->level ? SkillRgb(127, 60, 255) : grey;
        std::string level;
        if (g_sessionMgr.IsLevelUseSkill(skill.skillId))
        {
            const int use = ShownUseLevel(skill);
            // The highest of the level aimed at, the tree's level and the server's list's.
            const CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
            const int top = std::max(
                {target, bundle.GetTreeSkillLevel(skill.skillId), bundle.GetSkillInfo(skill.skillId).level});
            const std::string useText = Printf("%d", use);
            const std::string rest = " / " + Printf("%d", top);
            const int width = GetTextWidth((useText + rest).c_str(), 0, 0, 11, true, false);
            const int left = x + 76 + (24 - width) / 2;
            TextOutWithOutline(left, y + 70, useText.c_str(), 0,
                               use != skill.level ? SkillRgb(255, 60, 127) : levelColour, kSkillWhite, 0, 11,
                               true, false);
            TextOutWithOutline(left + GetTextWidth(useText.c_str(), 0, 0, 11, true, false), y + 70,
                               rest.c_str(), 0, levelColour, kSkillWhite, 0, 11, true, false);
        }
        else
            TextOutWithOutlineCentered(x + 76, y + 70, Printf("%d", skill.level).c_str(), 24, 0, levelColour,
                                       kSkillWhite, 0, 11, true);
        std::string name;
        GetEllipsisTextEx(name, 48, skill.GetSkillName().c_str(), 0, 11, false);
        TextOutCentered(x + 64, y + 30, name.c_str(), 48, 0, 11, grey, false);
        if (g_sessionMgr.m_playerSkills.IsAboveBaseLevel(skill.skillId))
            DrawBitmap(x + 80, y + 58, Basic("item_skill.bmp"), 1);
    }
}

void UINewSkillListWnd::DrawCharacter()
{
    const uint32_t now = platform::Clock::Milliseconds();
    int x = 48, y = m_height - 25;
    const int job = g_sessionMgr.GetMountedJob();
    if (CSessionMgr::IsDoramJob(job))
        if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; lua && lua->IsOpen())
        {
            int dx = 0, dy = 0;
            if (lua->CallFunc("OffsetItemPos_GetOffsetForDoram", "ddd>dd", g_sessionMgr.GetSex(),
                              kFigureAction, 0, &dx, &dy))
                x += dx, y += dy;
        }
    const auto figureAt = [&](UIWindow* window, int frame) {
        // The frame is given whole: the figure's own clock stands at now.
        return FuncDrawWNDChar(window, x, y, g_sessionMgr.GetSex(), job, job, 0, g_sessionMgr.m_headStyle, 0, 0,
                               0, 0, 0, 0, g_sessionMgr.m_bodyPalette, g_sessionMgr.m_headPalette, kFigureAction,
                               frame, now);
    };
    FuncDrawWNDChar measure = figureAt(nullptr, 0);
    measure.Draw(false);
    const CLookLayerActor* body = measure.GetFigure();
    const uint32_t motions = static_cast<uint32_t>(body ? std::max(1, body->GetBodyMotionCount(kFigureAction)) : 1);
    // The frame is the number of 300 ms steps over the pose's motions; from the third on
    // the clock starts again at frame 0.
    int frame = static_cast<int>((now - m_animStart) / kFigureFrameMs / motions);
    if (frame >= kFigureRounds)
    {
        m_animStart = now;
        frame = 0;
    }
    FuncDrawWNDChar figure = figureAt(this, frame);
    figure.Draw(false);
}
