#pragma once

#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/login/UINoticeWnd.h"

#include <cstddef>
#include <string>

template <> struct TestAccess<UINoticeWnd>
{
    // The text of one of the window's shown lines.
    static const std::string& ShownLine(const UINoticeWnd* w, int k)
    {
        return w->m_text[static_cast<size_t>(k)]->m_fullText;
    }
};
