#include "foundation/text/CodePageText.h"

#include "platform/text/CodePage.h"

#include <string_view>

namespace
{

uint32_t CodePageTextPage(int codePage)
{
    return codePage < 0 ? platform::CodePage::kAnsi : static_cast<uint32_t>(codePage);
}

} // namespace

std::u16string* MultiByteToWide(std::u16string* out, const std::string& text, int codePage)
{
    if (out)
        *out =
            text.empty() ? std::u16string() : platform::CodePage::ToUtf16(text, CodePageTextPage(codePage));
    return out;
}

std::string* WideToMultiByte(std::string* out, int codePage, const std::u16string& text)
{
    if (!out)
        return out;
    std::u16string_view view(text);
    view = view.substr(0, view.find(u'\0'));
    *out = platform::CodePage::FromUtf16(view, CodePageTextPage(codePage));
    return out;
}

std::string* Utf8ToMultiByte(std::string* out, const char* utf8, int codePage)
{
    if (out)
        *out = utf8 ? platform::CodePage::FromUtf8(utf8, CodePageTextPage(codePage)) : std::string();
    return out;
}

std::string* MultiByteToUtf8(std::string* out, const std::string& text, int codePage)
{
    if (out)
        *out = platform::CodePage::ToUtf8(text, CodePageTextPage(codePage));
    return out;
}
