#pragma once

#include "windows/posting/UIConnectTwitterWnd.h"

#include <utility>

template <> struct TestAccess<UIConnectTwitterWnd>
{
    // What saves the screen rectangle; an empty one puts back the renderer's back buffer.
    static void SetSaveRect(UIConnectTwitterWnd::SaveRect save)
    {
        UIConnectTwitterWnd::SaveRectHook() = std::move(save);
    }
};
