#include "windows/login/UIChangeNameWnd.h"

#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/text/UIBitmapEditCtrl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/CTagMgr.h"
#include "foundation/text/CTextFilter.h"
#include "foundation/text/MsgFormat.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowMgr.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

void ChangeNameBox(int msgId)
{
    g_windowMgr.ErrorMsg(MsgStr(msgId), 0, 1, 0, 0, nullptr, 280, 120);
}

// Names the service keeps for itself, refused without a word.
bool ChangeNameIsReserved(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t tag = lower.find("[gm");
    return name.find(platform::AcpLiteral("오르바넷")) != std::string::npos ||
           lower.find("orbanet") != std::string::npos || (tag != std::string::npos && tag < 3);
}

} // namespace

bool UIChangeNameWnd::IsNameWidthBelow(const std::string& name, int limit)
{
    // Columns of code page 949, byte by byte as the run-time classifies them: a printable
    // single byte takes one, a lead byte none and its trail byte two. A byte after a lead
    // byte that is no trail byte, a control byte and a lone lead byte at the end take none.
    const auto isTrail = [](uint8_t b)
    { return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE); };
    int width = 0;
    bool afterLead = false;
    for (const char c : name)
    {
        const auto b = static_cast<uint8_t>(c);
        if (afterLead)
        {
            afterLead = false;
            width += isTrail(b) ? 2 : 0;
            continue;
        }
        if (platform::CodePage::IsLeadByte(b, 949))
            afterLead = true;
        else if (b >= 0x20 && b < 0x7F)
            ++width;
    }
    return width < limit;
}

void UIChangeNameWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    UIDialogParts::AddButton(this, kOk, m_width - 93, m_height - 24, "btn_ok", "OK");
    UIDialogParts::AddButton(this, kCancel, m_width - 46, m_height - 24, "btn_cancel", "Cancel");
    m_name = new UIBitmapEditCtrl;
    m_name->Create(100, 18);
    m_name->SetBackBitmap(platform::AcpLiteral("유저인터페이스\\login_interface\\name-edit.bmp").c_str());
    m_name->Move(60, 44);
    m_name->m_maxLength = kNameBytes;
    m_name->m_id = kOk;
    AddChild(m_name);
    g_windowMgr.SetFocusEdit(m_name);
    m_defaultButtonId = kOk;
}

void UIChangeNameWnd::OnDraw()
{
    ClearDC(kTransparentKey);
    if (!DrawBitmap(0, 0,
                    GetUIBitmap(platform::AcpLiteral("유저인터페이스\\login_interface\\change_name.bmp")), 0))
        DrawFrameSkin(0, 0, 0, 0);
}

void UIChangeNameWnd::Request()
{
    const std::string name = m_name->GetText();
    // A refusal named by its message; some also empty the field.
    auto refuse = [this](int msgId, bool clear)
    {
        ChangeNameBox(msgId);
        if (clear)
            m_name->SetText("");
    };
    if (g_tagMgr && g_tagMgr->HasLinkTag(name))
        return refuse(2812, true);
    if (name.find('\n') != std::string::npos)
        return refuse(3334, true);
    if (g_serviceType == 1 && !CSessionMgr::IsAsciiText(name.c_str()))
        return refuse(2018, true);
    if (name.size() < 4)
        return refuse(21, false);
    if (!g_textFilter.IsCleanText(name.c_str()))
    {
        ChangeNameBox(20);
        if (CSessionMgr::IsBlankPadded(name.c_str()))
            ChangeNameBox(199);
        return;
    }
    if (CSessionMgr::IsBlankPadded(name.c_str()))
        return refuse(199, false);
    if (name.size() >= kNameBytes || !IsNameWidthBelow(name, kNameBytes))
        return refuse(531, true);
    if (!m_hasCharacter || ChangeNameIsReserved(name))
        return;
    char newName[kNameBytes] = {};
    std::memcpy(newName, name.data(), name.size());
    const std::string question = FormatMsgText(MsgStr(1213), {name});
    if (g_windowMgr.ErrorMsg(question.c_str(), 2, 0, 0, 0, nullptr, 280, 120) != 182)
        return;
    g_loginSession.renameCharId = m_character.charId;
    g_loginSession.renameNewName = name;
    if (CVelConnection* connection = InstanceCVelConnection())
    {
        uint8_t packet[2 + 4 + kNameBytes] = {0xFC, 0x08};
        const uint32_t id = m_character.charId;
        for (int i = 0; i < 4; ++i)
            packet[2 + i] = static_cast<uint8_t>(id >> (8 * i));
        std::memcpy(packet + 6, newName, sizeof newName);
        const int size = CVelConnection::GetPacketSize(0x08FC);
        if (size == static_cast<int>(sizeof packet))
            connection->SendPacket(size, packet);
    }
    g_windowMgr.RemoveWindow(this);
}

int64_t UIChangeNameWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                 intptr_t /*d*/)
{
    switch (msg)
    {
    case 0:
        SendMsg(this, 6, m_defaultButtonId);
        break;
    case 6:
        if (a == kOk)
            Request();
        else if (a == kCancel)
            g_windowMgr.RemoveWindow(this);
        break;
    case 34:
        if (const auto* record = reinterpret_cast<const CHARACTER_INFO2*>(a))
        {
            m_character = *record;
            m_hasCharacter = true;
            m_name->SetText(std::string(m_character.name, strnlen(m_character.name, kNameBytes)).c_str());
        }
        break;
    default:
        break;
    }
    return 0;
}
