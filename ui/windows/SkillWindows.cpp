#include "ui/windows/SkillWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/windows/UIHotkeyGuideWnd.h"
#include "ui/windows/UINewSkillListWnd.h"

void SkillWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(UINewSkillListWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UINewSkillListWnd; });
    UIWindowFactory::Register(UIHotkeyGuideWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIHotkeyGuideWnd; });
}

void SkillWindows::UnregisterWindowClasses()
{
    UIWindowFactory::Unregister(UINewSkillListWnd::kWindowId);
    UIWindowFactory::Unregister(UIHotkeyGuideWnd::kWindowId);
}
