#include "controls/text/UIString.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/common/ControlMode.h"
#include "foundation/data/ITEM_RECORD.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <cstdlib>

namespace UIStringText
{
const std::string kBlanks = " \t";

// The value between the first double quote at or after from and the next one, trimmed of
// blanks and quotes; *next is the index after the closing quote (the end when unclosed).
std::string QuotedValue(const std::string& body, size_t from, size_t* next)
{
    const size_t open = body.find('"', from);
    if (open == std::string::npos)
    {
        *next = body.size();
        return {};
    }
    const size_t close = body.find('"', open + 1);
    std::string value = body.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
    *next = close == std::string::npos ? body.size() : close + 1;
    UIString::TrimLeft(value, kBlanks);
    UIString::TrimRight(value, kBlanks);
    UIString::TrimLeft(value, "\"");
    UIString::TrimRight(value, "\"");
    return value;
}

// The run after the first blank at or after from up to the next blank; *next is the
// index after that closing blank (the end when there is none).
std::string BlankDelimitedValue(const std::string& body, size_t from, size_t* next)
{
    const int start = UIString::FindFirstOf(body, kBlanks, from);
    if (start < 0)
    {
        *next = body.size();
        return {};
    }
    const int end = UIString::FindFirstOf(body, kBlanks, static_cast<size_t>(start) + 1);
    if (end < 0)
    {
        *next = body.size();
        return body.substr(static_cast<size_t>(start) + 1);
    }
    *next = static_cast<size_t>(end) + 1;
    return body.substr(static_cast<size_t>(start) + 1, static_cast<size_t>(end - start - 1));
}

int32_t HexPair(const std::string& value, size_t at)
{
    if (at >= value.size())
        return 0;
    const std::string pair = value.substr(at, 2);
    return static_cast<int32_t>(std::strtol(pair.c_str(), nullptr, 16));
}

bool IsPlainItemId(const std::string& text)
{
    if (text.empty() || text.size() > 10)
        return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}
} // namespace UIStringText

int UIString::FindFirstOf(const std::string& text, const std::string& set, size_t pos)
{
    if (set.empty() || pos >= text.size())
        return -1;
    const size_t at = text.find_first_of(set, pos);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int UIString::FindFirstNotOf(const std::string& text, const std::string& set, size_t pos)
{
    if (pos >= text.size())
        return -1;
    const size_t at = text.find_first_not_of(set, pos);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void UIString::TrimRight(std::string& text, const std::string& set)
{
    if (text.empty())
        return;
    const size_t last = text.find_last_not_of(set);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void UIString::TrimLeft(std::string& text, const std::string& set)
{
    const int first = FindFirstNotOf(text, set, 0);
    text.erase(0, first < 0 ? std::string::npos : static_cast<size_t>(first));
}

void UIString::ParseTag(const std::string& input)
{
    std::string text = input;
    TrimLeft(text, UIStringText::kBlanks);
    if (text.empty() || text[0] != '<')
    {
        m_text = text;
        return;
    }
    const int s = FindFirstNotOf(text, "<", 0);
    if (s < 0)
    {
        // Nothing but "<": a tag without a body and without text.
        m_text.clear();
        return;
    }
    const size_t close = text.find('>', static_cast<size_t>(s));
    const std::string body =
        text.substr(static_cast<size_t>(s), close == std::string::npos ? std::string::npos : close - s);

    size_t p = 0;
    while (p < body.size())
    {
        const size_t eq = body.find('=', p);
        if (eq == std::string::npos || eq == p)
            break;
        std::string name = body.substr(p, eq - p);
        TrimLeft(name, UIStringText::kBlanks);
        TrimRight(name, UIStringText::kBlanks);
        size_t next = eq + 1;
        if (name == "image")
            m_itemImage = UIStringText::QuotedValue(body, eq, &next);
        else if (name == "link")
        {
            m_link = UIStringText::QuotedValue(body, eq, &next);
            m_colorR = 10;
            m_colorG = 10;
            m_colorB = 255;
        }
        else if (name == "font")
            m_fontName = UIStringText::QuotedValue(body, eq, &next);
        else if (name == "color")
        {
            const std::string value = UIStringText::BlankDelimitedValue(body, eq, &next);
            m_colorR = UIStringText::HexPair(value, 0);
            m_colorG = UIStringText::HexPair(value, 2);
            m_colorB = UIStringText::HexPair(value, 4);
        }
        else if (name == "size")
            m_fontSize = std::atoi(UIStringText::BlankDelimitedValue(body, eq, &next).c_str());
        p = next;
    }

    if (close == std::string::npos)
    {
        m_text.clear();
        return;
    }
    const size_t end = text.find('<', close + 1);
    m_text = text.substr(close + 1, end == std::string::npos ? std::string::npos : end - close - 1);
}

void UIString::SetText(int width, int height, const char* text)
{
    Create(width, height);
    const std::string input = text ? text : "";
    if (input == "\n")
    {
        Resize(5, 5);
        m_text.assign(1, '\n'); // GCC 12 takes the literal's copy here for an overlap (its bug 105329)
        return;
    }
    ParseTag(input);
    const int w = GetTextWidth(m_text.c_str(), 0, 0, 12, false, false);
    if (HasPicture())
        Resize(w + kPictureSize, kPictureSize);
    else
        Resize(w, GetTextHeight(m_text.c_str(), 0, 0, 12, false, false));
}

std::string UIString::PicturePath() const
{
    // The picture name comes from server text: only a plain item id is looked up, and the
    // item table's picture name may not climb out of the item picture folder.
    if (!UIStringText::IsPlainItemId(m_itemImage))
        return {};
    const std::string path = g_sessionMgr.GetItemBmpPathById(m_itemImage.c_str(), false);
    const std::string folder = UIPath("item\\");
    if (path.compare(0, folder.size(), folder) != 0)
        return {};
    const std::string name = path.substr(folder.size());
    if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos ||
        name == ".bmp")
        return {};
    return path;
}

void UIString::OnDraw()
{
    if (m_text.empty())
        return;
    uint32_t colour = Colour();
    if (HasPicture())
    {
        const std::string path = PicturePath();
        const CBitmapRes* picture = path.empty() ? nullptr : GetBitmapByName(path);
        if (!picture)
            return;
        DrawBitmap(0, 0, picture, 1);
        const char* end = m_text.c_str() + m_text.size();
        for (const char* p = FindNextColorCode(m_text.c_str(), end); p < end; p = FindNextColorCode(p + 1, end))
            ParseColorCode(p, &colour);
        TextOutWithColorCodes(24, 7, m_text.c_str(), 0, &colour, 0, 12, false);
        return;
    }
    TextOutWithColorCodes(0, 0, m_text.c_str(), 0, &colour, 0, 12, false);
}

void UIString::OnMouseShape(int /*x*/, int /*y*/)
{
    if (!m_link.empty() || !m_itemImage.empty())
        SetModeCursor(2);
}

void UIString::OnLBtnUp(int /*x*/, int /*y*/)
{
    if (!m_link.empty())
    {
        UIWindow* window = g_windowMgr.MakeWindow(kMonsterDisplayWindow);
        if (!window)
            return;
        window->SendMsg(nullptr, kMonsterDisplayMsg, reinterpret_cast<intptr_t>(m_link.c_str()), 1);
        // The labels with links stand in the quest window's viewer; without that window
        // the monster window stays where it opened.
        const UIWindow* quest = g_windowMgr.GetWindow(kQuestWindow);
        if (!quest)
            return;
        const int px = m_parent ? m_parent->m_x : 0;
        const int py = m_parent ? m_parent->m_y : 0;
        window->Move(quest->m_x + px + m_x + 100, quest->m_y + py + m_y - 60);
        return;
    }
    if (!m_itemImage.empty())
    {
        ITEM_RECORD item;
        item.itemIdText = m_itemImage;
        if (UIWindow* window = g_windowMgr.MakeWindow(kItemWindow))
            window->SendMsg(nullptr, kShowItemMsg, reinterpret_cast<intptr_t>(&item));
    }
}
