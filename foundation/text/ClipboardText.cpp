#include "foundation/text/ClipboardText.h"

#include "foundation/language/LanguageGlobals.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/text/CodePage.h"

bool CopyTextToClipboard(std::string text)
{
    if (text.empty())
        return false;
    return platform::Clipboard::SetText(platform::CodePage::ToUtf8(text, static_cast<uint32_t>(g_codePage)));
}
