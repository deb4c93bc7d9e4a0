#include "windows/chat/EmotionWindows.h"

#include "ui/UIWindowFactory.h"
#include "windows/chat/UIEmotionListWnd.h"
#include "windows/chat/UIEmotionWnd.h"

void EmotionWindows::RegisterWindowClasses()
{
    UIWindowFactory::Register(UIEmotionWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEmotionWnd; });
    UIWindowFactory::Register(UIEmotionListWnd::kWindowId,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIEmotionListWnd; });
}
