#pragma once

#include "platform/system/TestAccess.h"
#include "windows/events/UIMacroReporterWnd.h"

#include <cstddef>

template <> struct TestAccess<UIMacroReporterWnd>
{
    // A row's name button and its remove button, or null past the last row.
    static UITextButton* NameButton(const UIMacroReporterWnd* w, size_t row)
    {
        return row < w->m_rows.size() ? w->m_rows[row].name : nullptr;
    }
    static UIBitmapButton* RemoveButton(const UIMacroReporterWnd* w, size_t row)
    {
        return row < w->m_rows.size() ? w->m_rows[row].remove : nullptr;
    }
};
