#pragma once

#include "platform/text/CodePage.h"

#include <cstdint>

template <>
struct TestAccess<platform::CodePage>
{
    using CodePage = platform::CodePage;

    // The page that stands for "the system ANSI page".
    static uint32_t SystemAnsi() { return CodePage::Resolve(CodePage::kAnsi); }
    // True for the pages the layer converts (0, 3 and 65001 included).
    static bool IsSupported(uint32_t codePage)
    {
        return codePage == CodePage::kAnsi || codePage == CodePage::kThreadAnsi ||
               CodePage::Resolve(codePage) == codePage;
    }
    // Returns false (and changes nothing) for a page the layer cannot convert.
    static bool SetSystemAnsi(uint32_t codePage)
    {
        if (codePage == CodePage::kUtf8 || codePage == CodePage::kAnsi || codePage == CodePage::kThreadAnsi ||
            CodePage::Resolve(codePage) != codePage)
            return false;
        CodePage::s_systemAnsi.store(codePage, std::memory_order_relaxed);
        return true;
    }
};
