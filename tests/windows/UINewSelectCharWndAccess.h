#pragma once

#include "controls/buttons/UIBmpTextButton.h"
#include "controls/text/UIStaticText.h"
#include "platform/system/TestAccess.h"
#include "windows/login/UINewSelectCharWnd.h"

#include <cstddef>
#include <string>

template <> struct TestAccess<UINewSelectCharWnd>
{
    // The texts of the page label, of an information label and of a slot's name label.
    static const std::string& PageLabel(const UINewSelectCharWnd* w) { return w->m_pageLabel->m_fullText; }
    static const std::string& InfoLabel(const UINewSelectCharWnd* w, int k)
    {
        return w->m_info[static_cast<size_t>(k)]->m_fullText;
    }
    static const std::string& NameLabel(const UINewSelectCharWnd* w, int i)
    {
        return w->m_names[static_cast<size_t>(i)]->m_fullText;
    }
    // The start, reserve, cancel or delete button by its id, or null.
    static UIBmpTextButton* Button(const UINewSelectCharWnd* w, int id)
    {
        for (UIBmpTextButton* b : {w->m_start, w->m_reserve, w->m_cancel, w->m_delete})
            if (b && b->m_id == id)
                return b;
        return nullptr;
    }
};
