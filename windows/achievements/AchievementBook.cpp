#include "windows/achievements/AchievementBook.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/common/ControlBitmaps.h"
#include "data/achievement/CAchievementMgr.h"
#include "ui/UIWindow.h"

#include <cstdio>

const CBitmapRes* AchievementBook::Picture(const std::string& name)
{
    return GetUIBitmap(UIPath(("achievement_re\\" + name).c_str()));
}

const CBitmapRes* AchievementBook::Icon(const std::string& iconName)
{
    return iconName.empty() ? nullptr : Picture("icon_" + iconName + ".bmp");
}

uint32_t AchievementBook::Fill(uint32_t colorref)
{
    return 0xFF000000u | UIWindow::TextColour(colorref & 0xFFFFFFu);
}

void AchievementBook::ShowBalloon(UIWindow* window, const std::string& text)
{
    CMode* mode = g_modeMgr.GetCurMode();
    if (!mode || !window || text.empty())
        return;
    int ax = 0, ay = 0;
    window->GetAbsolutePos(&ax, &ay);
    mode->ShowTransBalloon(text.c_str(), ax, ay - 20, 0xFFFFFFFF, 0, true);
}

std::string AchievementBook::DateText(int year, int month, int day)
{
    char text[48];
    std::snprintf(text, sizeof text, "%4d.%2d.%2d", year, month, day);
    return text;
}

CSessionMgr::ACHIEVE_STATE AchievementBook::State(int id)
{
    CSessionMgr::ACHIEVE_STATE state;
    g_sessionMgr.GetAchievementState(&state, id);
    return state;
}

bool AchievementBook::RewardUnclaimed(int id)
{
    const CSessionMgr::ACHIEVE_STATE state = State(id);
    return g_achievementMgr && g_achievementMgr->HasReward(id) && state.rewarded == 0;
}

int AchievementBook::Count(int top, int sub)
{
    return g_achievementMgr ? g_achievementMgr->CountAchievements(top, sub) : 0;
}

int AchievementBook::CompletedCount(int top, int sub)
{
    return g_achievementMgr
               ? g_achievementMgr->CountCompleted(top, sub, [](int id) { return IsCompleted(id); })
               : 0;
}
