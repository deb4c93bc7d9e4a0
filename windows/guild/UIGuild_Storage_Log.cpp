#include "windows/guild/UIGuild_Storage_Log.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIStaticText.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/ItemSessionValues.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <cstdio>
#include <string>

namespace UIGuildStorageLogParts
{
constexpr int kLogFirstRowY = 60, kLogRowStep = 15;
constexpr int kLogColumnX[4] = {50, 150, 190, 280};
constexpr int kLogColumnWidth[4] = {100, 20, 80, 130};
constexpr int kLogTabMsgs[3] = {2544, 2545, 2546};
constexpr int kLogHeaderMsgs[5] = {2542, 2538, 2539, 2540, 2541};
constexpr int kLogHeaderX[5] = {6, 70, 150, 200, 320};
constexpr int kLogTitleMsg = 2547, kLogLatestMsg = 2548;
// Colours as the text calls take them: red in the low byte.
constexpr uint32_t kLogRed = 0x0000FF, kLogBlack = 0x000000;
constexpr int kLogTabColour = 0xC89623;

UIBitmapButton* AddLogButton(UIWindow* parent, int id, int x, int y, const char* base)
{
    auto* button = UIDialogParts::AddLookButton(parent, id);
    const std::string normal = std::string(base) + ".bmp", over = std::string(base) + "_a.bmp",
                      pressed = std::string(base) + "_b.bmp";
    UIDialogParts::SetButtonLook(button, "basic_interface\\", normal.c_str(), over.c_str(), pressed.c_str(), 0);
    button->Move(x, y);
    return button;
}

} // namespace UIGuildStorageLogParts

using namespace UIGuildStorageLogParts;

UIGuild_Storage_Log::~UIGuild_Storage_Log()
{
    g_itemSession.guildLog.clear();
    g_itemSession.guildLogKind1.clear();
    g_itemSession.guildLogOther.clear();
}

void UIGuild_Storage_Log::OnCreate(int /*cx*/, int /*cy*/)
{
    for (int r = 0; r < kRowsPerPage; ++r)
        for (int c = 0; c < 4; ++c)
        {
            auto* text = new UIStaticText;
            text->Create(kLogColumnWidth[c], 15);
            text->Move(kLogColumnX[c], kLogFirstRowY + kLogRowStep * r);
            AddChild(text);
            m_texts[static_cast<size_t>(c)][static_cast<size_t>(r)] = text;
        }
    AddLogButton(this, kPrevId, 160, 229, "stickon");
    AddLogButton(this, kNextId, 215, 229, "stickoff");
    AddLogButton(this, kCloseId, 350, 225, "btn_close");
    m_tabs = new UITabControl;
    m_tabs->Create(m_width, 20);
    AddChild(m_tabs);
    m_tabs->Setup(UITabControl::TOP, 20, 50, true, false, false, 0, 0, 0, 0, 0, 0);
    m_tabs->Move(0, 17);
    for (int msg : kLogTabMsgs)
        m_tabs->AddTab(MsgStr(msg), "");
}

void UIGuild_Storage_Log::OnMouseHover(int /*x*/, int /*y*/) {}

const std::vector<GuildStorageLogRow>& UIGuild_Storage_Log::List() const
{
    return m_tab == 1 ? g_itemSession.guildLogKind1 : m_tab == 2 ? g_itemSession.guildLogOther : g_itemSession.guildLog;
}

int UIGuild_Storage_Log::EntryCount() const
{
    return static_cast<int>(List().size());
}

int UIGuild_Storage_Log::PageCount() const
{
    return (EntryCount() + kRowsPerPage - 1) / kRowsPerPage;
}

std::string UIGuild_Storage_Log::PageText() const
{
    char text[32];
    const int pages = PageCount();
    if (m_tab != 0 && pages == 0)
        std::snprintf(text, sizeof text, "%02d / 01", m_page);
    else
        std::snprintf(text, sizeof text, "%02d / %02d", m_page, pages);
    return text;
}

void UIGuild_Storage_Log::StartPage()
{
    m_nextRow = 1;
    m_rowDirections.clear();
    SendMsg(this, kClearMsg);
}

void UIGuild_Storage_Log::FillPage()
{
    const std::vector<GuildStorageLogRow>& list = List();
    while (m_nextRow <= kRowsPerPage && m_nextEntry >= 0 && m_nextEntry < static_cast<int>(list.size()))
    {
        const GuildStorageLogRow& entry = list[static_cast<size_t>(m_nextEntry)];
        m_rowDirections.push_back(entry.kind);
        const std::string texts[4] = {entry.displayName, std::to_string(entry.value2), entry.text1, entry.text2};
        const uint32_t colour = entry.lastByte == 1 ? kLogRed : kLogBlack;
        for (int c = 0; c < 4; ++c)
        {
            UIStaticText* text = m_texts[static_cast<size_t>(c)][static_cast<size_t>(m_nextRow - 1)];
            text->SetTextColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                               static_cast<int>((colour >> 16) & 0xFF));
            text->SetTextEllipsis(texts[c].c_str());
        }
        ++m_nextRow;
        ++m_nextEntry;
    }
}

int64_t UIGuild_Storage_Log::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    switch (msg)
    {
    case 6:
        if (a == kCloseId)
        {
            g_windowMgr.DeleteWindow(WID_GUILD_STORAGE_LOG);
        }
        else if (a == kNextId && m_page < PageCount())
        {
            ++m_page;
            StartPage();
        }
        else if (a == kPrevId && m_page > 1)
        {
            // Back to the first entry of the page before, from a full page or a part one.
            m_nextEntry = m_nextRow > kRowsPerPage ? m_nextEntry - 2 * kRowsPerPage
                                                   : m_nextEntry - m_nextEntry % kRowsPerPage - kRowsPerPage;
            if (m_nextEntry < 0)
                m_nextEntry = 0;
            --m_page;
            StartPage();
        }
        return 0;
    case UITabControl::kTabChangedMsg:
        m_tab = a >= 0 && a <= 2 ? static_cast<int>(a) : 0;
        m_page = 1;
        m_nextEntry = 0;
        StartPage();
        return 0;
    case kClearMsg:
        for (auto& column : m_texts)
            for (UIStaticText* text : column)
                if (text)
                    text->SetText("", 0);
        Invalidate();
        return 0;
    default:
        return UIWindow::SendMsg(sender, msg, a, b, c, d);
    }
}

void UIGuild_Storage_Log::OnDraw()
{
    DrawTitleBar(true, MsgStr(kLogTitleMsg), 0);
    DrawBody(17, m_width, nullptr);
    DrawButtonBar(2, 0, 1);
    if (m_tabs)
    {
        m_tabs->m_tabColors.assign(static_cast<size_t>(m_tabs->GetTabCount()), -1);
        if (m_tab < m_tabs->GetTabCount())
            m_tabs->m_tabColors[static_cast<size_t>(m_tab)] = kLogTabColour;
        m_tabs->Invalidate();
    }
    const char* latest = MsgStr(kLogLatestMsg);
    TextOutA(234, 23, latest, 0, 0, 11, kLogRed, false, false);
    for (int i = 0; i < 5; ++i)
        TextOutA(kLogHeaderX[i], 47, MsgStr(kLogHeaderMsgs[i]), 0, 0, 12, kLogBlack, false, false);
    const std::string page = PageText();
    TextOutA(175, 228, page.c_str(), static_cast<int>(page.size()), 0, 12, kLogBlack, false, false);
    FillPage();
    for (size_t k = 0; k < m_rowDirections.size(); ++k)
        DrawBitmap(6, kLogFirstRowY + kLogRowStep * static_cast<int>(k),
                   GetUIBitmap(UIPath(m_rowDirections[k] == 1 ? "basic_interface\\in.bmp" : "basic_interface\\out.bmp")),
                   1);
}
