#include "windows/skills/SkillWindows.h"

#include "ui/UIWindowFactory.h"
#include "windows/skills/UIHotkeyGuideWnd.h"
#include "windows/skills/UINewSkillListWnd.h"

void SkillWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(UINewSkillListWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewSkillListWnd; });
    UIWindowFactory::Register(UIHotkeyGuideWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIHotkeyGuideWnd; });
}
