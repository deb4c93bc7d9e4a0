#include "windows/npc/UIChooseWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/lists/UIListBox.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/npc/NpcDialogWindows.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr uint16_t kChooseStateBegin = 21900;
constexpr uint16_t kChooseStateEnd = 21901;
constexpr uint16_t kChooseStateLine = 21903;
constexpr int kChooseWidth = 280;
constexpr int kChooseHeight = 120;
constexpr const char* kChooseItemCodeTag = "^nItemID^";
// An item code is one to nine hexadecimal characters; a longer run is no item code.
constexpr size_t kChooseMaxItemCode = 9;

} // namespace

void UIChooseWnd::SaveInfo()
{
    NpcDialogWindows::SaveRect(*this, m_info);
}

void UIChooseWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    m_list = UIDialogParts::AddChoiceList(this, kOkId, kCancelId);
}

void UIChooseWnd::OnDraw()
{
    // The skin's pieces need not cover every pixel: what a removed button left there goes.
    ClearDC(kTransparentKey);
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UIChooseWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    if (NpcDialogWindows::BlockedByMail())
        return 0;
    switch (msg)
    {
    case 6:
        Answer(static_cast<int>(a), b, c, d);
        return 0;
    case 18:
    case 19:
        if (m_list)
            m_list->SendMsg(this, msg);
        return 0;
    case 27:
        AddEntry(reinterpret_cast<const char*>(a));
        return 0;
    case 28:
        m_npcId = static_cast<uint32_t>(a);
        return 0;
    case 34:
        m_info = NpcDialogWindows::PlaceByRecord(*this, a, {200, 300, kChooseWidth, kChooseHeight});
        return 0;
    case 123:
        Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    case 166:
        if (CMode* game = g_modeMgr.GetGameMode())
            game->SendMsg(23, -1, static_cast<intptr_t>(m_npcId));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

std::string UIChooseWnd::EntryLine(const char* text)
{
    const size_t tagLength = std::strlen(kChooseItemCodeTag);
    if (std::strncmp(text, kChooseItemCodeTag, tagLength) != 0)
        return text;
    const char* code = text + tagLength;
    size_t run = 0;
    while (code[run] && std::isxdigit(static_cast<unsigned char>(code[run])))
        ++run;
    if (run == 0 || run > kChooseMaxItemCode)
        return text;
    // The id is the decimal value of the code, read up to its first non-digit.
    const int itemId = std::atoi(std::string(code, run).c_str());
    if (itemId == 0)
        return {};
    ITEM_RECORD item;
    item.SetItemId(itemId);
    return item.GetItemName();
}

void UIChooseWnd::AddEntry(const char* text)
{
    if (!text)
        return;
    ++m_entryCounter;
    // An entry carrying the hidden-choice marker keeps its number but shows no line. A
    // table without a text for the marker hides nothing (every text holds the empty one).
    const char* marker = MsgStr(666);
    if (*marker && std::strstr(text, marker))
        return;
    const std::string line = EntryLine(text);
    if (m_list)
        m_list->AddItem(line.c_str());
    m_indexTable.push_back(m_entryCounter);
}

void UIChooseWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    if (id == kOkId)
    {
        if (!g_sessionMgr.TakeNpcAnswerClick(platform::Clock::Milliseconds()))
            return;
        if (m_indexTable.empty())
        {
            SendMsg(this, 6, kCancelId);
            return;
        }
        const int line = m_list ? m_list->m_selected : -1;
        if (line < 0 || line >= static_cast<int>(m_indexTable.size()))
            return;
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(23, m_indexTable[static_cast<size_t>(line)] + 1, static_cast<intptr_t>(m_npcId));
        g_windowMgr.DeleteWindow(WID_CHOOSE);
        return;
    }
    if (id == kCancelId)
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(40);
}

std::vector<uint8_t> UIChooseWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kChooseStateBegin);
    if (m_list)
        for (const std::string& line : m_list->m_lines)
            AppendTaggedBlock(out, kChooseStateLine, line.data(), line.size());
    AppendTaggedMarker(out, kChooseStateEnd);
    return out;
}

void UIChooseWnd::Restore(const uint8_t* state, size_t size)
{
    std::vector<TaggedRecord> records;
    if (!state || ParseTaggedGroup(state, size, kChooseStateBegin, &records) < 0)
        return;
    for (const TaggedRecord& r : records)
        if (r.tag == kChooseStateLine)
            AddEntry(TaggedText(r, r.length).c_str());
    if (UIWindow* say = g_windowMgr.GetWindow(WID_SAY_DIALOG))
        say->SendMsg(this, 32);
}
