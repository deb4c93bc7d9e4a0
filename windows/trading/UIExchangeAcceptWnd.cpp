#include "windows/trading/UIExchangeAcceptWnd.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "controls/text/UITextViewer.h"
#include "foundation/data/TaggedBlock.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"
#include "windows/npc/NpcDialogWindows.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace
{

// What sets a prompt apart: its set-up message, the first tag of its replay state, the
// message its text ends with, and whether its button presses are recorded.
struct PromptKind
{
    int windowId;
    int setupMsg;
    uint16_t stateBegin;
    int textMsg;
    bool recorded;
};

constexpr PromptKind kPromptKinds[] = {
    {32, 50, 21650, 93, true},     {35, 56, 21750, 94, true},    {70, 73, 21800, 377, true},
    {104, 90, 21650, 737, false},  {105, 91, 21500, 794, true},  {109, 95, 21600, 818, true},
    {110, 91, 21550, 2965, true},  {119, 91, 21700, 1028, true}, {138, 91, 21650, 1327, false},
    {163, 91, 21650, 1584, false},
};

// Prompts outside the table (the alliance prompt, whose own class answers its messages)
// keep the trade prompt's replay state.
const PromptKind& KindOf(int windowId)
{
    for (const PromptKind& kind : kPromptKinds)
        if (kind.windowId == windowId)
            return kind;
    return kPromptKinds[0];
}

// The digit letters of the trade prompt's identity line.
constexpr char kPromptDigitLetters[] = "KXMBRTLDVZ";

constexpr int kPromptPacketEquip = 0x0998;

std::string Text(intptr_t pointer)
{
    const char* text = reinterpret_cast<const char*>(pointer);
    return text ? std::string(text) : std::string();
}

CMode* Mode()
{
    return g_modeMgr.GetCurMode();
}

void Close(std::initializer_list<int> ids)
{
    for (int id : ids)
        g_windowMgr.DeleteWindow(id);
}

} // namespace

const std::vector<int>& UIExchangeAcceptWnd::WindowIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (const PromptKind& kind : kPromptKinds)
            out.push_back(kind.windowId);
        return out;
    }();
    return ids;
}

std::string UIExchangeAcceptWnd::IdentityLine(int partnerId, int level)
{
    if (partnerId <= 0 || level < 1 || level > 99)
        return {};
    std::string line = "PN : ";
    // The hundred-millions part may be 10 or more: it starts the digits but adds nothing.
    const int lead = partnerId / 100000000;
    bool started = lead != 0;
    if (lead > 0 && lead < 10)
        line += kPromptDigitLetters[lead];
    for (int place = 10000000; place >= 1; place /= 10)
    {
        const int digit = partnerId / place % 10;
        if (!started && digit == 0)
            continue;
        started = true;
        line += kPromptDigitLetters[digit];
    }
    if (g_serviceType == 6)
        line.clear();
    char levelText[32];
    std::snprintf(levelText, sizeof levelText, "%s%d", g_serviceType == 12 ? "     Nv." : "     Lv.", level);
    return line + levelText;
}

void UIExchangeAcceptWnd::SaveInfo()
{
    NpcDialogWindows::SaveRect(*this, m_info);
}

void UIExchangeAcceptWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddButton(this, kOkId, 189, 96, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancelId, 234, 96, "btn_cancel", "Cancel");
    m_defaultButtonId = kOkId;
    m_viewer = UIDialogParts::AddViewer(this);
    UIDialogParts::SetViewerText(m_viewer, "deal");
}

int64_t UIExchangeAcceptWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    const PromptKind& kind = KindOf(m_windowId);
    if (msg == kind.setupMsg)
    {
        SetUp(a, b, c);
        return 0;
    }
    switch (msg)
    {
    case 6:
        Answer(static_cast<int>(a), b, c, d);
        return 0;
    case 34:
        if (m_windowId == 32)
        {
            m_info = NpcDialogWindows::PlaceByRecord(*this, a, {200, 200, 280, 120});
            return 0;
        }
        break;
    case 123:
        Restore(reinterpret_cast<const uint8_t*>(a), static_cast<size_t>(b));
        return 0;
    default:
        break;
    }
    // The prompts share the deal question's look, not its answers.
    return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
}

void UIExchangeAcceptWnd::SetUp(intptr_t a, intptr_t b, intptr_t c)
{
    switch (m_windowId)
    {
    case 32:
        m_name = Text(a);
        m_request = static_cast<int32_t>(b);
        m_second = static_cast<int32_t>(c);
        break;
    case 35:
    case 70:
    case 104:
    case 105:
        m_request = static_cast<int32_t>(a);
        m_name = Text(b);
        break;
    case 109:
        m_request = static_cast<int32_t>(a);
        m_second = static_cast<int32_t>(b);
        m_name = Text(c);
        break;
    case 119:
        m_mapKind = static_cast<int8_t>(a);
        break;
    case 138:
        m_itemIndex = static_cast<uint16_t>(a);
        m_equipLocation = static_cast<uint32_t>(b);
        break;
    default:
        m_request = static_cast<int32_t>(a);
        break;
    }
    ShowText();
}

void UIExchangeAcceptWnd::ShowText()
{
    const PromptKind& kind = KindOf(m_windowId);
    std::string text;
    switch (m_windowId)
    {
    case 109:
        text = CSessionMgr::FormatMsg(818, m_name.c_str());
        break;
    case 110:
    case 138:
    case 163:
        text = MsgStr(kind.textMsg);
        break;
    case 119:
        text = MsgStr(m_mapKind == 10 ? 1263 : 1028);
        break;
    default:
        text = "(" + m_name + ")" + MsgStr(kind.textMsg);
        break;
    }
    if (m_windowId == 32 && m_viewer)
    {
        // The trade prompt's lines are added in the viewer's raw-line form.
        m_viewer->ClearItems();
        UIDialogParts::AddViewerRawLines(m_viewer, text);
        const std::string identity = IdentityLine(m_request, m_second);
        if (!identity.empty())
            UIDialogParts::AddViewerRawLines(m_viewer, identity);
    }
    else
        UIDialogParts::SetViewerText(m_viewer, text);
    Invalidate();
}

void UIExchangeAcceptWnd::Answer(int id, intptr_t b, intptr_t c, intptr_t d)
{
    if (id != kOkId && id != kCancelId)
        return;
    if (KindOf(m_windowId).recorded)
        RecordUIEvent(id, static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
    const bool ok = id == kOkId;
    const int yes = ok ? 1 : 0;
    CMode* mode = Mode();
    switch (m_windowId)
    {
    case 32:
        Close({32});
        if (mode)
            mode->SendMsg(50, ok ? 3 : 4);
        break;
    case 35:
        Close({35});
        if (mode)
            mode->SendMsg(60, m_request, yes);
        break;
    case 70:
        if (ok)
            Close({70, 214, 213, 212});
        else
            Close({70});
        if (mode)
            mode->SendMsg(114, m_request, yes, 0, 0);
        break;
    case 104:
        Close({104});
        if (mode)
            mode->SendMsg(167, m_request, yes);
        break;
    case 105:
        Close({105});
        if (ok)
        {
            if (UIWindow* second = g_windowMgr.MakeWindow(110))
                second->SendMsg(this, 91, kOkId);
        }
        else if (mode)
            mode->SendMsg(173, m_request, 0);
        break;
    case 110:
        Close({110});
        if (mode)
            mode->SendMsg(173, m_request, yes);
        break;
    case 109:
        Close({109});
        if (mode)
            mode->SendMsg(175, m_request, m_second, yes);
        break;
    case 119:
        Close({119});
        if (ok && mode)
            mode->SendMsg(190, m_mapKind);
        break;
    case 138:
        if (ok)
            if (CVelConnection* connection = InstanceCVelConnection())
            {
                uint8_t packet[8] = {kPromptPacketEquip & 0xFF, kPromptPacketEquip >> 8, static_cast<uint8_t>(m_itemIndex),
                                     static_cast<uint8_t>(m_itemIndex >> 8)};
                for (int i = 0; i < 4; ++i)
                    packet[4 + i] = static_cast<uint8_t>(m_equipLocation >> (8 * i));
                const int size = connection->GetPacketSize(kPromptPacketEquip);
                connection->SendPacket(size > 0 && size <= 8 ? size : 8, packet);
            }
        Close({138});
        break;
    case 163:
        if (ok)
        {
            Close({160, 161});
            if (mode)
                mode->SendMsg(266, 0);
            Close({163});
            g_sessionMgr.ClearNpcShopLists();
        }
        else
            Close({163});
        break;
    default:
        break;
    }
}

std::vector<uint8_t> UIExchangeAcceptWnd::GetReplayState()
{
    const PromptKind& kind = KindOf(m_windowId);
    std::vector<uint8_t> out;
    AppendTaggedMarker(out, kind.stateBegin);
    if (m_windowId == 119)
        AppendTaggedBlock(out, static_cast<uint16_t>(kind.stateBegin + 2), &m_mapKind, 1);
    else if (m_windowId != 110)
        AppendTaggedBlock(out, static_cast<uint16_t>(kind.stateBegin + 2), m_name.data(), m_name.size());
    AppendTaggedMarker(out, static_cast<uint16_t>(kind.stateBegin + 1));
    return out;
}

void UIExchangeAcceptWnd::Restore(const uint8_t* state, size_t size)
{
    const PromptKind& kind = KindOf(m_windowId);
    std::vector<TaggedRecord> records;
    if (!state || ParseTaggedGroup(state, size, kind.stateBegin, &records) < 0)
        return;
    for (const TaggedRecord& r : records)
    {
        if (r.tag != kind.stateBegin + 2)
            continue;
        if (m_windowId == 119)
        {
            if (r.length >= 1)
                SetUp(static_cast<int8_t>(r.data[0]), 0, 0);
            continue;
        }
        const std::string name = TaggedText(r, r.length);
        const auto text = reinterpret_cast<intptr_t>(name.c_str());
        if (m_windowId == 32)
        {
            SetUp(text, 0, 0);
            // The trade window takes the partner's name from the game mode once it opens.
            if (auto* game = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode()))
                game->m_items.exchangePartner = name;
        }
        else if (m_windowId == 109)
            SetUp(0, 0, text);
        else if (m_windowId == 138)
            SetUp(0, 0, 0); // its set-up takes no name: the slot and the place stay 0
        else
            SetUp(0, text, 0);
    }
}
