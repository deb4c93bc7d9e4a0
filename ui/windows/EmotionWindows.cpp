#include "ui/windows/EmotionWindows.h"

#include "ui/UIWindowFactory.h"
#include "ui/windows/UIEmotionListWnd.h"
#include "ui/windows/UIEmotionWnd.h"

void EmotionWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(UIEmotionWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEmotionWnd; });
    UIWindowFactory::Register(UIEmotionListWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEmotionListWnd; });
}

void EmotionWindows::UnregisterWindowClasses()
{
    UIWindowFactory::Unregister(UIEmotionWnd::kWindowId);
    UIWindowFactory::Unregister(UIEmotionListWnd::kWindowId);
}
