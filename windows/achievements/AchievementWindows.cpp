#include "windows/achievements/AchievementWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "windows/achievements/UIAchTracingWnd.h"
#include "windows/achievements/UIAchievementWnd.h"
#include "windows/quests/UIReputeWnd.h"

void AchievementWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(WID_ACHIEVEMENT,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAchievementWnd; });
    UIWindowFactory::Register(WID_ACH_TRACING,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIAchTracingWnd; });
    UIWindowFactory::Register(WID_REPUTE, [](const UIWindowIdRow&) -> UIWindow* { return new UIReputeWnd; });
}
