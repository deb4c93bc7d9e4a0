#include "windows/login/UINoticeWnd.h"

#include "app/CSoundMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/ClientText.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/Path.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{

constexpr const char* kNoticePatchFile = "notice_patch.txt";
constexpr const char* kNoticeCheckFile = "notice_check.txt";
constexpr const char* kNoticeReadFile = "notice_read.txt";

std::string NoticeHostPath(const char* name)
{
    return platform::Path::ToHost(name);
}

std::string NoticeReadFile(const char* name)
{
    std::ifstream in(NoticeHostPath(name), std::ios::binary);
    if (!in)
        return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void NoticeWriteFile(const char* name, std::string_view bytes)
{
    const std::string path = NoticeHostPath(name);
    if (!path.empty())
        platform::ReplacementFile::WriteWhole(path, bytes);
}

void NoticeWriteMark(uint32_t mark)
{
    const char bytes[4] = {static_cast<char>(mark & 0xFF), static_cast<char>((mark >> 8) & 0xFF),
                           static_cast<char>((mark >> 16) & 0xFF), static_cast<char>((mark >> 24) & 0xFF)};
    NoticeWriteFile(kNoticeReadFile, std::string_view(bytes, sizeof bytes));
}

bool NoticeIsSkipped(char c)
{
    return c == '\n' || c == '\r' || c == '^';
}

} // namespace

bool UINoticeWnd::IsChanged(std::string_view notice, std::string_view lastShown)
{
    if (lastShown.empty())
        return true;
    size_t i = 0, j = 0;
    for (;;)
    {
        while (i < notice.size() && NoticeIsSkipped(notice[i]))
            ++i;
        while (j < lastShown.size() && NoticeIsSkipped(lastShown[j]))
            ++j;
        if (i == notice.size() || j == lastShown.size())
            return i != notice.size() || j != lastShown.size();
        if (notice[i++] != lastShown[j++])
            return true;
    }
}

uint32_t UINoticeWnd::ReadMark(std::string_view bytes)
{
    if (bytes.size() == 1)
    {
        const auto b = static_cast<uint8_t>(bytes[0]);
        return b == 255 ? kReadToEnd : b;
    }
    if (bytes.size() == 4)
    {
        uint32_t mark = 0;
        for (int i = 3; i >= 0; --i)
            mark = (mark << 8) | static_cast<uint8_t>(bytes[static_cast<size_t>(i)]);
        return mark;
    }
    return 0;
}

void UINoticeWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddButton(this, kOk, 534, 376, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kBack, 244, 376, "btn_back", "<");
    UIDialogParts::AddButton(this, kNext, 294, 376, "btn_next", ">");
    m_defaultButtonId = kOk;
    g_windowMgr.SetFocusEdit(this);
    for (int k = 0; k < kShownLines; ++k)
    {
        auto* line = new UIStaticText;
        line->Create(540, 16);
        line->Move(30, 22 + 18 * k);
        line->SetFont(0, 16, false, false);
        AddChild(line);
        m_text.push_back(line);
    }
    m_scrollBar = new UIScrollBar;
    m_scrollBar->Create(583, 18, UIScrollBar::VERTICAL, m_height - 48);
    AddChild(m_scrollBar);
    Open();
}

void UINoticeWnd::Open()
{
    bool removed = false;
    if (!platform::FileSystem::Exists(kNoticePatchFile))
    {
        // Without a notice the placeholder stands in for it and nothing is shown.
        NoticeWriteFile(kNoticePatchFile, ClientText::Get(ClientText::NoNoticeFile));
        g_windowMgr.RemoveWindow(this);
        removed = true;
    }
    if (!platform::FileSystem::Exists(kNoticeCheckFile))
        NoticeWriteFile(kNoticeCheckFile, platform::AcpLiteral("없으니만들자"));
    if (!platform::FileSystem::Exists(kNoticeReadFile))
        NoticeWriteFile(kNoticeReadFile, std::string_view("\0", 1));
    const std::string notice = NoticeReadFile(kNoticePatchFile);
    const std::string lastShown = NoticeReadFile(kNoticeCheckFile);
    const bool changed = IsChanged(notice, lastShown);
    BuildPages(notice);
    uint32_t mark = 0;
    if (changed)
        NoticeWriteMark(0);
    else
    {
        mark = ReadMark(NoticeReadFile(kNoticeReadFile));
        if (mark == kReadToEnd && !removed)
            g_windowMgr.RemoveWindow(this);
    }
    NoticeWriteFile(kNoticeCheckFile, notice);
    m_page = 0;
    m_top = 0;
    if (!changed && mark != kReadToEnd)
    {
        m_top = static_cast<int>(std::min<uint32_t>(mark, kMaxLines));
        // The page holding the line read to.
        while (m_page < m_pageCount && m_top >= PageEnd(m_page))
            ++m_page;
    }
    ClampTop();
    Refresh();
}

void UINoticeWnd::BuildPages(const std::string& notice)
{
    m_lines.clear();
    m_pageCount = 0;
    m_pageStarts[0] = 0;
    std::string line;
    bool stopped = false;
    // A break line ends its page and is not shown; the next page starts after it.
    auto finish = [&](bool last) {
        if (stopped || static_cast<int>(m_lines.size()) >= kMaxLines)
        {
            stopped = true;
            return;
        }
        if (line.find('^') != std::string::npos)
        {
            if (m_pageCount + 1 >= kMaxPages)
            {
                // No room for another page: the notice ends here.
                stopped = true;
                return;
            }
            m_pageEnds[m_pageCount] = static_cast<int>(m_lines.size());
            m_lines.push_back(line);
            ++m_pageCount;
            m_pageStarts[m_pageCount] = static_cast<int>(m_lines.size());
        }
        else if (!last || !line.empty())
            m_lines.push_back(line);
        line.clear();
    };
    for (char c : notice)
    {
        if (c == '\r')
            continue;
        if (c == '\n')
            finish(false);
        else
            line.push_back(c);
        if (stopped)
            break;
    }
    finish(true);
    m_pageEnds[m_pageCount] = static_cast<int>(m_lines.size());
}

void UINoticeWnd::ClampTop()
{
    m_top = std::min(m_top, PageEnd(m_page) - kShownLines);
    m_top = std::max(m_top, PageStart(m_page));
}

void UINoticeWnd::Refresh()
{
    const int start = PageStart(m_page);
    const int end = PageEnd(m_page);
    const int length = end - start;
    if (length < kShownLines)
        m_scrollBar->SetRange(0, kShownLines, kShownLines);
    else
        m_scrollBar->SetRange(length - kShownLines, kShownLines, length);
    m_scrollBar->SetPos(m_top - start);
    for (int k = 0; k < kShownLines; ++k)
    {
        const int n = m_top + k;
        m_text[static_cast<size_t>(k)]->SetText(n < end ? m_lines[static_cast<size_t>(n)].c_str() : "", 0);
    }
    Invalidate();
}

int64_t UINoticeWnd::Scroll(int lines)
{
    const int before = m_top;
    m_top += lines;
    ClampTop();
    Refresh();
    return m_top - before;
}

uint32_t UINoticeWnd::NextMark() const
{
    const int lastScreen = PageEnd(m_page) - kShownLines;
    if (m_top >= lastScreen)
        return m_page >= m_pageCount ? kReadToEnd : static_cast<uint32_t>(PageStart(m_page + 1));
    return static_cast<uint32_t>(std::min(m_top + kShownLines, lastScreen));
}

void UINoticeWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    UIDialogParts::DrawDialogFrame(this, false, "", false, false);
    const int rows = (m_height - 38 + 7) / 8;
    const CBitmapRes* left = GetUIBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\itemwin_left.bmp"));
    const CBitmapRes* right = GetUIBitmap(platform::AcpLiteral("유저인터페이스\\basic_interface\\itemwin_right.bmp"));
    for (int i = 0; i < rows; ++i)
    {
        if (left)
            DrawBitmap(0, 17 + 8 * i, left, 0);
        if (right)
            DrawBitmap(m_width - right->GetWidth(), 17 + 8 * i, right, 0);
    }
    const uint32_t chip = SkinColorChip(2, 2);
    const int inside = m_height - 38;
    FillRect(20, 17, m_width - 40, inside, chip);
    FillRect(20, 17 + 32 * (inside / 32), m_width - 24, inside % 32, chip);
    DrawButtonBar(2, 0, 1);
}

void UINoticeWnd::OnWheel(int delta)
{
    SendMsg(m_scrollBar, 7, delta < 0 ? 6 : -6);
}

int64_t UINoticeWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kOk)
        {
            if (g_soundMgr)
                g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0);
            NoticeWriteMark(NextMark());
            g_windowMgr.DeleteWindow(WID_NOTICE);
        }
        else if (a == kNext || a == kBack)
        {
            const int page = m_page + (a == kNext ? 1 : -1);
            if (page < 0 || page > m_pageCount)
                return 0;
            m_page = page;
            m_top = PageStart(page);
            Refresh();
        }
        else
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        return 0;
    case 7:
        return Scroll(static_cast<int>(a));
    case 9:
        return Scroll(-1);
    case 10:
        return Scroll(1);
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}
