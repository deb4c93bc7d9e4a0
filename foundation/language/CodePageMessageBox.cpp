#include "foundation/language/CodePageMessageBox.h"

#include "foundation/language/LanguageGlobals.h"
#include "platform/text/CodePage.h"
#include "platform/ui/MessageBox.h"

int ShowCodePageMessageBox(const std::string& text, const std::string& caption, uint32_t flags)
{
    const uint32_t page = static_cast<uint32_t>(g_codePage);
    return platform::MessageBox::Show(platform::CodePage::ToUtf8(text, page), platform::CodePage::ToUtf8(caption, page),
                                      flags);
}
