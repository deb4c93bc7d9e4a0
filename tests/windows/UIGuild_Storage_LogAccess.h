#pragma once

#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/guild/UIGuild_Storage_Log.h"

#include <array>
#include <cstddef>
#include <string>

template <> struct TestAccess<UIGuild_Storage_Log>
{
    // The four texts of a row of the page.
    static std::array<std::string, 4> RowTexts(const UIGuild_Storage_Log* w, int row)
    {
        std::array<std::string, 4> out;
        for (size_t c = 0; c < out.size(); ++c)
            out[c] = w->m_texts[c][static_cast<size_t>(row)]->m_fullText;
        return out;
    }
    // The row is printed in red.
    static bool RowRed(const UIGuild_Storage_Log* w, int row)
    {
        return w->m_texts[0][static_cast<size_t>(row)]->m_red == 255;
    }
};
