#include "windows/items/UIBookWnd.h"

#include "app/CClientConfig.h"
#include "controls/balloons/UITransBalloonText.h"
#include "controls/buttons/UISpriteButton.h"
#include "controls/text/UITextViewer.h"
#include "data/item/ItemTables.h"
#include "foundation/file/CByteReader.h"
#include "foundation/file/CFile.h"
#include "foundation/file/CRegistryKey.h"
#include "foundation/language/BookFilePath.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/registry/Registry.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>

namespace
{
constexpr int kCloseId = UIFrameWnd::kCloseButtonId;
constexpr int kViewerWrap = 100;
constexpr int kBalloonY = 81;

struct ButtonSpec
{
    const char* name;
    int id, tooltip;
};
constexpr ButtonSpec kBookButtons[] = {
    {"책갈피", UIBookWnd::kBookmarkId, 1296},
    {"책왼쪽", UIBookWnd::kPreviousId, 1297},
    {"책오른쪽", UIBookWnd::kNextId, 1298},
    {"책닫기", kCloseId, 1299},
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

UIBookWnd::UIBookWnd() = default;

UIBookWnd::~UIBookWnd()
{
    RemoveBalloon();
}

void UIBookWnd::OnCreate(int cx, int cy)
{
    m_viewer = new UITextViewer;
    m_viewer->Create(30, 45, cx - 60, cy - 60, 0);
    AddChild(m_viewer);
    const int places[][2] = {{10, 25}, {cx - 57, 25}, {cx - 35, 25}, {cx - 25, cy - 25}};
    for (size_t i = 0; i < std::size(kBookButtons); ++i)
    {
        auto* b = new UISpriteButton;
        const std::string sprite = "book\\" + platform::AcpLiteral(kBookButtons[i].name);
        b->SetSprite((sprite + ".spr").c_str());
        b->SetActName((sprite + ".act").c_str());
        b->Create(std::max(16, b->GetSpriteWidth(0, 0)), std::max(16, b->GetSpriteHeight(0, 0)));
        b->Move(places[i][0], places[i][1]);
        b->m_id = kBookButtons[i].id;
        b->SetToolTip(MsgStr(kBookButtons[i].tooltip));
        AddChild(b);
    }
    const uint32_t chip = SkinColorChip(2, 2);
    m_red = static_cast<int>(chip & 0xFF);
    m_green = static_cast<int>((chip >> 8) & 0xFF);
    m_blue = static_cast<int>((chip >> 16) & 0xFF);
}

uint32_t UIBookWnd::BookColour() const
{
    return static_cast<uint32_t>(m_red) | static_cast<uint32_t>(m_green) << 8 | static_cast<uint32_t>(m_blue) << 16;
}

std::string UIBookWnd::EscapeKeyPart(const std::string& part)
{
    std::string out;
    for (unsigned char ch : part)
    {
        if (ch < 0x20 || ch == 0x7F || ch == '\\' || ch == '/' || ch == '.' || ch == '%' || ch == ':')
        {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", ch);
            out += code;
        }
        else
            out += static_cast<char>(ch);
    }
    // An empty part would leave an empty key between two separators.
    return out.empty() ? std::string("%") : out;
}

std::string UIBookWnd::BookmarkKey()
{
    return g_clientConfig.registryKey + "\\BookMark\\" + EscapeKeyPart(g_sessionMgr.m_selectedServerName) + "\\" +
           EscapeKeyPart(g_sessionMgr.GetCharName() ? g_sessionMgr.GetCharName() : "");
}

int UIBookWnd::GetBookmark(const std::string& title)
{
    CRegistryKey key;
    if (!key.Open(platform::kHiveLocalMachine, BookmarkKey().c_str()))
        return 1;
    uint32_t size = 0;
    uint8_t bytes[4];
    uint32_t page = 0;
    if (!key.QuerySize(title.c_str(), &size) || size != 4 ||
        !key.QueryTyped(title.c_str(), platform::kRegDword, bytes, sizeof bytes) ||
        !CByteReader(bytes, sizeof bytes).U32At(0, page))
        return 1;
    return static_cast<int>(page);
}

void UIBookWnd::SetBookmark(const std::string& title, int page)
{
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, BookmarkKey().c_str()))
        return;
    const uint32_t v = static_cast<uint32_t>(page);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 24)};
    key.SetValue(title.c_str(), platform::kRegDword, bytes, sizeof bytes);
}

bool UIBookWnd::ParseBookColour(const std::string& text, uint32_t* colour)
{
    if (text.size() < 7 || text[0] != '%')
        return false;
    int channel[3];
    for (int i = 0; i < 3; ++i)
    {
        const int hi = HexDigit(text[static_cast<size_t>(1 + 2 * i)]);
        const int lo = HexDigit(text[static_cast<size_t>(2 + 2 * i)]);
        if (hi < 0 || lo < 0)
            return false;
        channel[i] = hi * 16 + lo;
    }
    *colour = static_cast<uint32_t>(channel[0]) | static_cast<uint32_t>(channel[1]) << 8 |
              static_cast<uint32_t>(channel[2]) << 16;
    return true;
}

int UIBookWnd::ClampPage(int page) const
{
    if (page == 0)
        page = GetBookmark(m_title);
    return std::clamp(page, 1, std::max(1, m_pageCount));
}

void UIBookWnd::RemoveBalloon()
{
    if (!m_balloon)
        return;
    g_windowMgr.RemoveWindow(m_balloon);
    m_balloon = nullptr;
}

void UIBookWnd::Close()
{
    RemoveBalloon();
    g_windowMgr.DeleteWindow(WID_BOOK);
}

void UIBookWnd::Open(const char* idText, int mode, int page)
{
    const std::string id = idText ? idText : "";
    const ITEM_DESC* desc = GetItemDesc(std::atoi(id.c_str()));
    std::string title = desc && desc->identifiedDisplayName ? desc->identifiedDisplayName : "";
    if (title.size() > kMaxTitleBytes)
        title.resize(kMaxTitleBytes);
    if (title == m_title)
    {
        if (!m_autoRead && mode == kOpenMode)
            return;
        page = m_page;
    }
    m_title = title;
    CFile file;
    if (!file.Open(BookFilePath(id).c_str(), CFile::kModeRead, true, false))
        return;
    const std::string text(file.GetBuffer() ? file.GetBuffer() : "", file.GetSize());
    file.Close();

    m_lines.clear();
    std::list<std::string> wrapped;
    WrapText(text.c_str(), &wrapped, (m_viewer ? m_viewer->m_width : m_width) - 10);
    m_lines.assign(wrapped.begin(), wrapped.end());
    uint32_t colour = 0;
    if (ParseBookColour(text, &colour))
    {
        if (!m_lines.empty())
            m_lines.erase(m_lines.begin());
    }
    else
        colour = SkinColorChip(2, 2);
    m_red = static_cast<int>(colour & 0xFF);
    m_green = static_cast<int>((colour >> 8) & 0xFF);
    m_blue = static_cast<int>((colour >> 16) & 0xFF);
    m_lineCount = static_cast<int>(m_lines.size());
    m_pageCount = m_lineCount / kLinesPerPage + (m_lineCount % kLinesPerPage ? 1 : 0);
    if (mode == kOpenMode)
        SendMsg(this, kMsgShowPage, page);
    else
        SendMsg(this, kMsgAutoRead, page);
}

void UIBookWnd::ShowPage(int page)
{
    m_autoRead = 0;
    SetShow(1);
    RemoveBalloon();
    m_page = ClampPage(page);
    if (m_viewer)
    {
        m_viewer->ClearItems();
        const char* tag = g_language ? g_language->GetCharsetTag(true) : "";
        const int first = (m_page - 1) * kLinesPerPage;
        for (int i = first; i < first + kLinesPerPage && i < m_lineCount; ++i)
        {
            std::string line = std::string(tag ? tag : "") + m_lines[static_cast<size_t>(i)];
            m_viewer->SendMsg(this, UITextViewer::kAddTextMsg, reinterpret_cast<intptr_t>(line.data()), kViewerWrap);
        }
    }
    Invalidate();
    g_windowMgr.BringToTop(this);
}

void UIBookWnd::ToggleAutoRead(int page)
{
    m_autoRead = m_autoRead ? 0 : 1;
    SetShow(0);
    if (!m_autoRead)
    {
        Close();
        return;
    }
    m_lastStep = platform::Clock::Milliseconds() - kStepMs;
    m_stepping = true;
    m_page = ClampPage(page);
    m_nextLine = m_page * kLinesPerPage - kLinesPerPage;
    if (m_nextLine > m_lineCount)
        m_nextLine = 0;
}

std::string UIBookWnd::StripLineColours(const std::string& line) const
{
    std::string plain;
    StripColorCodes(plain, line.c_str());
    const char* tag = g_language ? g_language->GetCharsetTag(true) : "";
    return std::string(tag ? tag : "") + plain;
}

void UIBookWnd::OnProcess()
{
    if (!m_autoRead || !m_stepping)
        return;
    const uint32_t now = platform::Clock::Milliseconds();
    if (now - m_lastStep <= kStepMs)
        return;
    if (m_nextLine < 0 || m_nextLine >= m_lineCount)
    {
        m_stepping = false;
        Close();
        return;
    }
    auto blank = [](const std::string& s) { return s.empty() || s == " "; };
    if (blank(m_lines[static_cast<size_t>(m_nextLine)]) && m_nextLine + 1 < m_lineCount)
        ++m_nextLine;
    const std::string line = StripLineColours(m_lines[static_cast<size_t>(m_nextLine)]);
    g_windowMgr.SendMsg(3);
    g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(line.c_str()), kReadColour);
    if (!m_balloon)
    {
        m_balloon = new UITransBalloonText;
        m_balloon->Create(8, 8);
        g_windowMgr.AddWindow(m_balloon);
    }
    m_balloon->SetText(line.c_str(), kViewerWrap);
    m_balloon->Move((g_windowMgr.m_screenWidth - 640) / 2 - m_balloon->m_width / 2 + 320, kBalloonY);
    m_balloon->m_textColor = kReadColour;
    m_balloon->m_shadowColor = 0;
    ++m_nextLine;
    m_lastStep = now;
}

void UIBookWnd::OnDraw()
{
    const int titleHeight = DrawTitleBar(false, "", m_width);
    DrawBody(titleHeight, m_width, nullptr);
    char title[160];
    std::snprintf(title, sizeof title, "%s ( %d / %d )", m_title.c_str(), m_page, m_pageCount);
    TextOutA(m_width / 2 - 72, 2, title, static_cast<int>(std::strlen(title)), 0, 12, 0, false, false);
    FillRect(1, titleHeight, m_width - 2, m_height - 18, BookColour() | 0xFF000000u);
    if (m_viewer)
    {
        m_viewer->m_bgRed = m_red;
        m_viewer->m_bgGreen = m_green;
        m_viewer->m_bgBlue = m_blue;
        m_viewer->m_bgColor = 0xFF000000u | BookColour();
        m_viewer->m_transparent = 0;
        m_viewer->Invalidate();
    }
}

void UIBookWnd::OnLBtnDown(int x, int y)
{
    if (y <= 16)
        UIFrameWnd::OnLBtnDown(x, y);
}

int64_t UIBookWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t /*d*/)
{
    switch (msg)
    {
    case kMsgControl:
        switch (a)
        {
        case kCloseId:
            SendMsg(this, kMsgControl, kBookmarkId);
            Close();
            break;
        case kPreviousId:
            if (!m_autoRead)
                SendMsg(this, kMsgShowPage, m_page == 1 ? 1 : m_page - 1);
            break;
        case kNextId:
            if (!m_autoRead)
                SendMsg(this, kMsgShowPage, m_page >= m_pageCount ? m_page : m_page + 1);
            break;
        case kBookmarkId:
            SetBookmark(m_title, m_page);
            break;
        default:
            break;
        }
        return 0;
    case kMsgPrevious:
        return SendMsg(this, kMsgControl, kPreviousId);
    case kMsgNext:
        return SendMsg(this, kMsgControl, kNextId);
    case kMsgShowPage:
        ShowPage(static_cast<int>(a));
        return 0;
    case kMsgAutoRead:
        ToggleAutoRead(static_cast<int>(a));
        return 0;
    case kMsgOpen:
        Open(reinterpret_cast<const char*>(a), static_cast<int>(b), static_cast<int>(c));
        return 0;
    case kMsgClose:
        Close();
        return 0;
    default:
        return 0;
    }
}
