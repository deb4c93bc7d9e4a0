// Colour codes ("^RRGGBB") and display tags of UIWindow. None of these use window state.
#include "ui/UIWindow.h"

#include "3dlib/TextEscapes.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

// Each opening tag up to the next closing tag replaced by keep ? the content : nothing.
void ReplacePairs(std::string& out, const char* text, const char* open, const char* close, bool keep)
{
    out.clear();
    if (!text)
        return;
    const size_t openLen = std::strlen(open), closeLen = std::strlen(close);
    const char* p = text;
    for (;;)
    {
        const char* start = std::strstr(p, open);
        if (!start)
            break;
        const char* stop = std::strstr(start + openLen, close);
        // An opening tag without its closing tag stays as it is, with the rest.
        if (!stop)
            break;
        out.append(p, start);
        if (keep)
            out.append(start + openLen, stop);
        p = stop + closeLen;
    }
    out.append(p);
}

} // namespace

const char* UIWindow::FindNextColorCode(const char* text, const char* end)
{
    if (!text)
        return nullptr;
    const char* p = text;
    while (p < end)
    {
        if (IsColorCode(p, end))
            return p;
        // Whole characters: a second byte is never taken for a caret. Unbounded here, so
        // a character straddling end leaves the walk just past it.
        const char* next = NextChar(p, p + 2);
        p = next;
    }
    return p;
}

const char* UIWindow::ParseColorCode(const char* text, uint32_t* out)
{
    if (!text)
        return nullptr;
    if (!IsColorCode(text, text + std::strlen(text)))
        return text;
    // RRGGBB read as one number, its bytes turned round into a COLORREF.
    const auto rgb = static_cast<uint32_t>(std::strtoul(std::string(text + 1, 6).c_str(), nullptr, 16));
    if (out)
        *out = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    return text + 7;
}

void UIWindow::StripColorCodes(std::string& out, const char* text)
{
    out.clear();
    if (!text)
        return;
    const char* end = text + std::strlen(text);
    const char* p = text;
    while (p < end)
    {
        const char* code = FindNextColorCode(p, end);
        if (code > end)
            code = end;
        out.append(p, code);
        p = code < end ? code + 7 : end;
    }
}

void UIWindow::ConvertTagPair(std::string& out, const char* text, const char* open, const char* close)
{
    ReplacePairs(out, text, open, close, true);
}

void UIWindow::ConvertUrlTags(std::string& out, const char* text)
{
    ConvertTagPair(out, text, "<URL>", "</URL>");
}

void UIWindow::ConvertNaviTags(std::string& out, const char* text)
{
    ConvertTagPair(out, text, "<NAVI>", "</NAVI>");
}

void UIWindow::ConvertItemTags(std::string& out, const char* text)
{
    ConvertTagPair(out, text, "<ITEM>", "</ITEM>");
}

void UIWindow::ConvertQuestTags(std::string& out, const char* text)
{
    ConvertTagPair(out, text, "<QUEST>", "</QUEST>");
}

void UIWindow::ConvertTipboxTags(std::string& out, const char* text)
{
    ConvertTagPair(out, text, "<TIPBOX>", "</TIPBOX>");
}

void UIWindow::ConvertInfoTags(std::string& out, const char* text)
{
    ReplacePairs(out, text, "<INFO>", "</INFO>", false);
}

bool UIWindow::HasDisplayTags(const std::string& text)
{
    for (const char* tag : {"<URL>", "<ITEM>", "<TIPBOX>", "<NAVI>", "<ITEML>", "<QUEST>"})
        if (text.find(tag) != std::string::npos)
            return true;
    return false;
}
