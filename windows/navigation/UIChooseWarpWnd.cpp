#include "windows/navigation/UIChooseWarpWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIStaticText.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <cstring>

namespace
{

constexpr uint16_t kWarpStateBegin = 21950;
constexpr uint16_t kWarpStateEnd = 21951;
constexpr uint16_t kWarpStateLine = 21953;
constexpr int kWarpWindowId = 39;
constexpr int kWarpAnswerMsg = 74;
constexpr int kWarpCaptionMsg = 213;
constexpr int kWarpRandomMsg = 212;
constexpr int kWarpCancelMsg = 218;
constexpr const char* kWarpCancel = "cancel";
// A restored line is read as the fixed buffer the state was made for would hold it.
constexpr size_t kWarpRestoreLineMax = 259;

} // namespace

void UIChooseWarpWnd::OnCreate(int cx, int /*cy*/)
{
    auto* caption = new UIStaticText;
    caption->Create(cx - 30, 15);
    caption->Move(12, 9);
    caption->SetFont(0, 12, false, false);
    caption->SetText(MsgStr(kWarpCaptionMsg), 0);
    AddChild(caption);
    m_list = UIDialogParts::AddChoiceList(this, kOkId, kCancelId);
}

void UIChooseWarpWnd::OnDraw()
{
    DrawFrameSkin(0, 0, 0, 0);
}

int64_t UIChooseWarpWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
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
        AddDestination(reinterpret_cast<const char*>(a));
        return 0;
    case 59:
        m_skillId = static_cast<int>(a);
        return 0;
    case 123:
        Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    }
}

std::string UIChooseWarpWnd::ShownName(const char* name)
{
    if (std::strcmp(name, "Random") == 0)
        return MsgStr(kWarpRandomMsg);
    if (std::strcmp(name, kWarpCancel) == 0)
        return MsgStr(kWarpCancelMsg);
    const char* shown = g_sessionMgr.GetMapDisplayName(CSessionMgr::ToRswName(name));
    return shown ? shown : name;
}

void UIChooseWarpWnd::AddDestination(const char* name)
{
    if (!name)
        return;
    const std::string shown = ShownName(name);
    if (m_list)
        m_list->AddItem(shown.c_str());
    m_names.emplace_back(name);
}

void UIChooseWarpWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    const char* answer = nullptr;
    if (id == kOkId)
    {
        const int line = m_list ? m_list->m_selected : -1;
        if (line < 0 || line >= static_cast<int>(m_names.size()))
            return;
        answer = m_names[static_cast<size_t>(line)].c_str();
    }
    else if (id == kCancelId)
        answer = kWarpCancel;
    else
        return;
    // The answer is copied: deleting the window frees the names.
    const std::string sent = answer;
    if (CMode* mode = g_modeMgr.GetCurMode())
        mode->SendMsg(kWarpAnswerMsg, reinterpret_cast<intptr_t>(sent.c_str()), m_skillId);
    g_windowMgr.DeleteWindow(kWarpWindowId);
}

std::vector<uint8_t> UIChooseWarpWnd::GetReplayState()
{
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kWarpStateBegin);
    if (m_list)
        for (const std::string& line : m_list->m_lines)
            AppendTaggedBlock(out, kWarpStateLine, line.data(), line.size());
    AppendTaggedMarker(out, kWarpStateEnd);
    return out;
}

void UIChooseWarpWnd::Restore(const uint8_t* state, size_t size)
{
    std::vector<TaggedRecord> records;
    const int used = state ? ParseTaggedGroup(state, size, kWarpStateBegin, &records) : -1;
    if (used < 0)
        return;
    for (const TaggedRecord& r : records)
        if (r.tag == kWarpStateLine)
            AddDestination(TaggedText(r, kWarpRestoreLineMax).c_str());
    if (TaggedGroupEnded(used, records))
        SendMsg(this, 27, reinterpret_cast<intptr_t>(kWarpCancel));
}
