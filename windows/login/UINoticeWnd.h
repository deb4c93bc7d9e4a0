#pragma once

#include "platform/system/TestAccess.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class UIScrollBar;
class UIStaticText;

// The patch notice (93): "notice_patch.txt" beside the program in pages of 19 lines, a
// line holding '^' breaking the pages. "notice_check.txt" keeps the notice as last shown
// and "notice_read.txt" where reading stopped, so an unchanged notice read to the end is
// not shown again and an unchanged one half read resumes where it stopped; a changed
// notice starts from the top.
class UINoticeWnd : public UIFrameWnd
{
    template <class> friend struct ::TestAccess;

public:
    static constexpr int kShownLines = 19;
    static constexpr int kMaxPages = 10;
    static constexpr int kMaxLines = 2498;
    static constexpr int kOk = 179;
    static constexpr int kBack = 241;
    static constexpr int kNext = 213;
    // The read mark: the line to resume at, or kReadToEnd. It is kept in four bytes
    // (little-endian) so that no line number wraps; a one-byte mark (0, a line up to 254,
    // or 255 for the end) still reads.
    static constexpr uint32_t kReadToEnd = 0xFFFFFFFFu;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnMouseHover(int /*x*/, int /*y*/) override {}
    void OnWheel(int delta) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Whether the notice differs from the copy last shown: every byte and the length
    // count, except line ends and page-break marks. An empty old copy counts as changed.
    static bool IsChanged(std::string_view notice, std::string_view lastShown);
    // The mark as written by either width; 0 (from the top) for anything else.
    static uint32_t ReadMark(std::string_view bytes);

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int PageCount() const { return m_pageCount; }
    int CurrentPage() const { return m_page; }
    int TopLine() const { return m_top; }
    int PageStart(int page) const { return m_pageStarts[static_cast<size_t>(page)]; }
    int PageEnd(int page) const { return m_pageEnds[static_cast<size_t>(page)]; }
    UIScrollBar* ScrollBar() const { return m_scrollBar; }

private:
    void Open();
    void BuildPages(const std::string& notice);
    // The mark OK leaves: the end once the last screen of the last page was shown,
    // else the next screen (the next page's start once this page's end was shown).
    uint32_t NextMark() const;
    void ClampTop();
    void Refresh();
    int64_t Scroll(int lines);

    std::vector<UIStaticText*> m_text;
    std::vector<std::string> m_lines;
    int m_pageCount = 0; // index of the last page
    int m_page = 0;
    int m_pageStarts[kMaxPages] = {};
    int m_pageEnds[kMaxPages] = {}; // one past the page's last line
    int m_top = 0;
    UIScrollBar* m_scrollBar = nullptr;
};
