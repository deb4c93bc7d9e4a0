#include "controls/text/UITextViewEX.h"

#include "controls/lists/ListBoxBars.h"
#include "controls/lists/ListBoxMessages.h"
#include "controls/text/UIString.h"

#include <algorithm>
#include <cctype>

namespace UITextViewEXText
{
const char* const kBlanks = " \t";
const std::string kEndMarker = "<\\end>";

std::string TrimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool IsColourCodeAt(const std::string& text, size_t at)
{
    if (at + 7 > text.size() || text[at] != '^')
        return false;
    for (size_t i = at + 1; i < at + 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool IsLineFeedSegment(const UIWindow* segment)
{
    return static_cast<const UIString*>(segment)->m_text.find('\n') != std::string::npos;
}
} // namespace UITextViewEXText

void UITextViewEX::Create(int x, int y, int width, int height, int transparent)
{
    UITextViewer::Create(x, y, width, height, transparent);
    m_lineHeight = 21;
}

void UITextViewEX::DeleteSegments()
{
    for (UIWindow* segment : m_segments)
        RemoveChild(segment, true);
    m_segments.clear();
    m_rows.clear();
}

void UITextViewEX::ClearItems()
{
    DeleteSegments();
    UITextViewer::ClearItems();
}

void UITextViewEX::UpdateScrollBar()
{
    m_canScroll = UpdateListRange(m_vScrollBar, RowCount(), VisibleRows(), m_reservedLines);
}

int UITextViewEX::ScrollRows(int64_t line)
{
    return ListBoxMsgs::ScrollTo(*this, RowCount(), line, false);
}

int64_t UITextViewEX::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const int visible = VisibleRows();
    switch (msg)
    {
    case 7: return ScrollRows(m_firstLine + static_cast<int64_t>(a));
    case 9: return ScrollRows(static_cast<int64_t>(m_firstLine) - visible + 1);
    case 10: return ScrollRows(static_cast<int64_t>(m_firstLine) + visible - 1);
    case 18:
    case 19: return UITextViewer::SendMsg(sender, msg, a, b, c, d); // one row through 7
    case kAddTextMsg:
        DeleteSegments();
        if (const char* text = reinterpret_cast<const char*>(a))
            AddWrappedText(text);
        Invalidate();
        return 0;
    default: return UIListBox::SendMsg(sender, msg, a, b, c, d);
    }
}

UIString* UITextViewEX::AddLabel(const std::string& text)
{
    auto* label = new UIString;
    label->SetShow(0);
    label->SetText(100, 100, text.c_str());
    AddChild(label);
    m_segments.push_back(label);
    return label;
}

bool UITextViewEX::AddWords(const std::string& input, bool joined, uint32_t colour)
{
    const std::string run = UITextViewEXText::TrimBlanks(input);
    size_t pos = 0;
    while (pos < run.size())
    {
        const size_t stop = run.find_first_of(" \t\n", pos);
        std::string word;
        if (stop == pos)
        {
            // A delimiter at the start of a piece makes no word, except a line feed, which
            // then stands for a line break of its own.
            pos = stop + 1;
            if (run[stop] != '\n')
                continue;
            word = "\n";
        }
        else
        {
            word = run.substr(pos, stop == std::string::npos ? std::string::npos : stop - pos);
            pos = stop == std::string::npos ? run.size() : stop + 1;
        }
        if (word.find('\r') != std::string::npos)
            continue;
        UIString* label = AddLabel(word);
        label->m_colorR = static_cast<int32_t>(colour & 0xFF);
        label->m_colorG = static_cast<int32_t>(colour >> 8 & 0xFF);
        label->m_colorB = static_cast<int32_t>(colour >> 16 & 0xFF);
        label->m_joined = joined ? 1 : 0;
        joined = false;
    }
    return joined;
}

void UITextViewEX::AddStretch(const std::string& input)
{
    using UITextViewEXText::IsColourCodeAt;
    bool joined = !input.empty() && input[0] != ' ' && input[0] != '\t';
    const std::string stretch = UITextViewEXText::TrimBlanks(input);
    size_t runStart = 0;
    size_t i = 0;
    while (i < stretch.size())
    {
        if (!IsColourCodeAt(stretch, i))
        {
            ++i;
            continue;
        }
        joined = AddWords(stretch.substr(runStart, i - runStart), joined, 0);
        uint32_t colour = 0;
        ParseColorCode(stretch.c_str() + i, &colour);
        // A coloured run ends at the next "^"; the closing code's seven characters are
        // dropped (what is left of a short one too). Without a closing code the run takes
        // the rest of the stretch.
        const size_t close = stretch.find('^', i + 7);
        const size_t end = close == std::string::npos ? stretch.size() : close;
        joined = AddWords(stretch.substr(i + 7, end - i - 7), joined, colour);
        i = std::min(stretch.size(), end == stretch.size() ? end : end + 7);
        runStart = i;
    }
    if (runStart < stretch.size())
        AddWords(stretch.substr(runStart), joined, 0);
}

void UITextViewEX::AddWrappedText(const std::string& text)
{
    using UITextViewEXText::kEndMarker;
    size_t pos = 0;
    while (pos <= text.size())
    {
        const size_t open = text.find('<', pos);
        AddStretch(text.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
        if (open == std::string::npos)
            break;
        const size_t marker = text.find(kEndMarker, open);
        AddLabel(text.substr(open, marker == std::string::npos ? std::string::npos : marker - open));
        if (marker == std::string::npos)
            break;
        pos = marker + kEndMarker.size();
    }
    LayoutRows();
}

void UITextViewEX::LayoutRows()
{
    m_rows.clear();
    std::vector<UIWindow*> row;
    int x = 0;
    for (UIWindow* segment : m_segments)
    {
        x += segment->m_width + kGap;
        const bool lineFeed = UITextViewEXText::IsLineFeedSegment(segment);
        if (m_width < x + 15 || lineFeed)
        {
            m_rows.push_back(std::move(row));
            row = {segment};
            x = lineFeed ? 0 : segment->m_width + kGap;
            continue;
        }
        row.push_back(segment);
    }
    m_rows.push_back(std::move(row));
    UpdateScrollBar();
}

void UITextViewEX::OnDraw()
{
    DrawBackground(m_transparent != 0);
    const int first = std::clamp(m_firstLine, 0, RowCount());
    for (int r = 0; r < first; ++r)
        for (UIWindow* segment : m_rows[static_cast<size_t>(r)])
            segment->SetShow(0);
    int y = 7;
    for (int r = first; r < RowCount(); ++r, y += kRowPitch)
    {
        int x = 0;
        for (UIWindow* segment : m_rows[static_cast<size_t>(r)])
        {
            const auto* label = static_cast<const UIString*>(segment);
            if (UITextViewEXText::IsLineFeedSegment(segment))
                continue;
            segment->SetShow(1);
            const int left = std::max(label->m_joined ? x - kGap : x, 0);
            segment->Move(left, label->HasPicture() ? y - 7 : y);
            x = left + segment->m_width + kGap;
        }
    }
    UpdateScrollBar();
}
