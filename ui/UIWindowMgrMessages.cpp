// The manager's message entry: chat lines and the messages that go on to one window.
#include "ui/UIWindowMgr.h"

#include "3dlib/CDCBitmap.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/CSoundMgr.h"
#include "app/net/CVelConnection.h"
#include "foundation/language/CLanguage.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/IUIChatWindow.h"
#include "ui/IUIEditText.h"
#include "ui/IUIWhisperWindow.h"
#include "ui/UICandidateWnd.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Chat lines kept while no chat window exists are cut at whole characters.
constexpr size_t kPendingLineBytes = 94;

} // namespace

int UIWindowMgr::SendMsg(int msg, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4)
{
    const char* text = reinterpret_cast<const char*>(p1);
    auto forward = [this](int id, int windowMsg, intptr_t a, intptr_t b)
    {
        if (UIWindow* w = GetWindow(id))
            w->SendMsg(nullptr, windowMsg, a, b);
    };
    switch (msg)
    {
    case 1:
    case 19:
    {
        if (!text)
            return 0;
        if (UIReplayHidesChat())
            return 0;
        const auto colour = static_cast<uint32_t>(p2 == 0 ? 0xFFFFFF : p2);
        if (UIWindow* chat = GetWindow(WID_NEW_CHAT))
        {
            if (std::strcmp(text, "No Msg") != 0 && std::strcmp(text, "NO MSG") != 0)
                chat->SendMsg(nullptr, msg == 1 ? 37 : 115, p1, static_cast<intptr_t>(colour), p3, p4);
            return 0;
        }
        const char* end = text + std::strlen(text);
        for (const char* p = text; p < end;)
        {
            const char* stop = p;
            while (stop < end)
            {
                const char* next = UIWindow::NextChar(stop, end);
                if (static_cast<size_t>(next - p) > kPendingLineBytes)
                    break;
                stop = next;
            }
            if (stop == p)
                stop = UIWindow::NextChar(p, end);
            m_pendingChatLines.emplace_back(std::string(p, stop), colour);
            p = stop;
        }
        while (m_pendingChatLines.size() > kMaxPendingChatLines)
            m_pendingChatLines.pop_front();
        return 0;
    }
    case 2:
        forward(WID_NEW_CHAT, 15, p1, 0);
        return 0;
    case 3:
        if (!UIReplayHidesChat())
        {
            m_switches.chatWndShow = 1;
            if (UIWindow* chat = GetWindow(WID_NEW_CHAT) ? GetWindow(WID_NEW_CHAT) : MakeWindow(WID_NEW_CHAT))
            {
                chat->SetShow(1);
                BringToTop(chat);
            }
        }
        forward(WID_NEW_CHAT, 16, 0, 0);
        return 0;
    case 4:
        forward(WID_LOADING, 17, p1, 0);
        return 0;
    case 5:
        forward(WID_CHAT_ROOM, 37, p1, p2);
        return 0;
    case 6:
        if (IUIChatWindow* chat = dynamic_cast<IUIChatWindow*>(GetWindow(WID_NEW_CHAT)))
            chat->SaveHistory();
        return 0;
    case 7:
        forward(WID_CHAT_ROOM, 7, 0, 0);
        return 0;
    case 18:
        forward(WID_CHAT_ROOM, 18, 0, 0);
        return 0;
    case 14:
        return OpenWhisperWindow(text, reinterpret_cast<const char*>(p2), reinterpret_cast<const char*>(p3));
    case 8:
    case 9:
        if (UIWindow* candidates = MakeWindow(WID_CANDIDATE))
            candidates->SendMsg(nullptr, 65, p1, p2);
        return 0;
    case 10:
        DeleteWindow(WID_CANDIDATE);
        return 0;
    case 154:
        for (UIWindow* w : m_windowList)
            if (w->m_id == WID_WHISPER)
                w->SendMsg(nullptr, 154, p1);
        return 0;
    default:
        return 0;
    }
}

// ---- Whisper windows -----------------------------------------------------------------

namespace
{

constexpr int kCascade = 17;
constexpr const char* kNewWhisperSound = "..\\..\\BGM\\Msg_NewMsg.wav";
constexpr int kLikeFriendText = 917;
constexpr int kLikeGuildMemberText = 919;
constexpr uint32_t kWhisperWarningColour = 0xFFFF;

IUIChatWindow* MessagesChatOf(UIWindow* w)
{
    return dynamic_cast<IUIChatWindow*>(w);
}

const CSessionOptions* Options()
{
    return g_sessionMgr.Options();
}

} // namespace

int UIWindowMgr::OpenWhisperWindow(const char* name, const char* label, const char* displayCode)
{
    if (!name || m_whisperWndByName.count(name))
        return 0;
    int previous = 0;
    for (const UIWindow* w : m_windowList)
        previous += w->m_id == WID_WHISPER;
    UIWindowIdRow row{};
    row.id = WID_WHISPER;
    row.name = "WID_WHISPER";
    row.className = "UIWhisperWnd";
    row.constructorArg = -1;
    row.layout = LAYOUT_WHISPER;
    UIWindow* w = UIWindowFactory::Construct(row);
    w->Create(280, 120);
    AddWindow(w);
    UIRectInfo& layout = m_layouts[LAYOUT_WHISPER];
    w->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(&layout));
    w->SetShow(1);
    w->SetId(WID_WHISPER);
    if (auto* whisper = dynamic_cast<IUIWhisperWindow*>(w))
    {
        whisper->SetPartner(name);
        std::string title = name;
        if (label && *label)
            title += std::string("  (") + label + ")  *^_^*";
        whisper->SetTitle(title);
        if (displayCode)
            whisper->SetDisplayCode(displayCode);
    }
    // Each new whisper window stands 17 pixels further right and down, while it fits.
    if (previous > 0)
    {
        const int u = kCascade * previous;
        const int x = layout.x + u, y = layout.y + u;
        const int limitW = m_screenWidth - kCascade, limitH = m_screenHeight - kCascade;
        if (x > 0 && y > 0 && x + layout.width < limitW && y + layout.height < limitH)
            w->Move(x, y);
        else if (u + layout.width < limitW && u + layout.height < limitH)
            w->Move(u, u);
    }
    AddWhisperWindow(name, w);
    AddWhisperName(name);
    return 1;
}

bool UIWindowMgr::WantsWhisperWindow(bool isFriend) const
{
    const CSessionOptions* o = Options();
    if (!o)
        return true;
    return (isFriend ? o->isShowWhisperWndFriend : o->isShowWhisperWnd) != 0;
}

bool UIWindowMgr::IsFriendName(const char* name) const
{
    return name && g_sessionMgr.IsFriendName(name);
}

int UIWindowMgr::OnWhisperReceived(const char* name, const char* message, uint32_t colour, int charId)
{
    if (!name)
        return 0;
    const bool isFriend = IsFriendName(name);
    int opened = 0;
    if (WantsWhisperWindow(isFriend))
    {
        std::string label;
        if (isFriend)
            label = MsgStr(102);
        else if (g_sessionMgr.IsGuildMemberByCharId(charId))
            label = "GuildMember";
        // A stranger whose name is close to a friend's or a guild member's is pointed out
        // before the window opens.
        else if (g_sessionMgr.IsLikeFriendName(name))
            SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(kLikeFriendText)), kWhisperWarningColour);
        else if (g_sessionMgr.IsLikeGuildMemberName(name))
            SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(kLikeGuildMemberText)), kWhisperWarningColour);
        std::string code;
        CSessionMgr::MakeDisplayCode(&code, charId);
        opened = SendMsg(14, reinterpret_cast<intptr_t>(name), reinterpret_cast<intptr_t>(label.c_str()),
                         reinterpret_cast<intptr_t>(code.c_str()));
        if (opened && g_soundMgr)
        {
            CResMgr* res = CResMgr::GetInstance();
            const CSessionOptions* o = Options();
            if (res && res->IsExist(kNewWhisperSound))
                g_soundMgr->PlayWave(kNewWhisperSound, 0, 0, 0, 250, 40, 1.0f);
            else if (o && o->isPlayWhisperOpenSound)
                g_soundMgr->PlayWave(platform::AcpLiteral("버튼소리.wav").c_str(), 0, 0, 0, 250, 40, 1.0f);
        }
    }
    if (const char* own = g_sessionMgr.GetCharName(); own && std::strcmp(own, name) == 0)
        return 0;
    if (opened && WantsWhisperWindow(false))
        AddWhisperName(name);
    UIWindow* window = GetWhisperWindow(name);
    if (!window)
        return 0;
    window->SendMsg(nullptr, 37, reinterpret_cast<intptr_t>(message), static_cast<intptr_t>(colour), 2);
    BringToTop(window);
    return 1;
}

void UIWindowMgr::SetWhisperTarget(const char* name)
{
    IUIChatWindow* chat = MessagesChatOf(GetWindow(WID_NEW_CHAT));
    if (!chat || !name)
        return;
    std::vector<std::string>& names = chat->WhisperNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end())
        it = names.insert(names.end(), name);
    chat->WhisperIndex() = static_cast<int>(it - names.begin());
    GetWindow(WID_NEW_CHAT)->SendMsg(chat->WhisperNameBox(), 39, static_cast<intptr_t>(chat->WhisperIndex()));
}

void UIWindowMgr::AddWhisperName(const char* name)
{
    IUIChatWindow* chat = MessagesChatOf(GetWindow(WID_NEW_CHAT));
    if (!chat || !name)
        return;
    std::vector<std::string>& names = chat->WhisperNames();
    if (std::find(names.begin(), names.end(), name) != names.end())
        return;
    names.push_back(name);
    // The current index follows onto the new last entry; it never points past the end.
    int& index = chat->WhisperIndex();
    const auto last = static_cast<int>(names.size() - 1);
    if (index >= last)
        index = last;
}

void UIWindowMgr::ForgetWhisperWindow(const std::string& name)
{
    m_whisperWndByName.erase(name);
}

void UIWindowMgr::AddWhisperWindow(const std::string& name, UIWindow* window)
{
    m_whisperWndByName.emplace(name, window);
}

UIWindow* UIWindowMgr::GetWhisperWindow(const char* name) const
{
    if (!name)
        return nullptr;
    auto it = m_whisperWndByName.find(name);
    return it == m_whisperWndByName.end() ? nullptr : it->second;
}

void UIWindowMgr::NotifyWhisperWindow(const char* name)
{
    if (UIWindow* w = GetWhisperWindow(name))
        w->SendMsg(nullptr, 48);
}

// ---- Game-facing operations --------------------------------------------------------

std::array<uint8_t, 26> UIWindowMgr::MakeFriendRequest(const char* name)
{
    // The name field is always 24 bytes of its own: the name, cut there, and zeros.
    std::array<uint8_t, 26> packet{0x02, 0x02};
    if (name)
        std::memcpy(packet.data() + 2, name, strnlen(name, 24));
    return packet;
}

void UIWindowMgr::SendFriendRequest(const char* name)
{
    if (CVelConnection* c = InstanceCVelConnection())
    {
        std::array<uint8_t, 26> packet = MakeFriendRequest(name);
        c->SendPacket(static_cast<int>(packet.size()), packet.data());
    }
}

void UIWindowMgr::SendToOpen(std::initializer_list<int> ids, int msg)
{
    for (int id : ids)
        if (UIWindow* w = GetWindow(id))
            w->SendMsg(nullptr, msg);
}

void UIWindowMgr::RefreshItemWindows()
{
    SendToOpen({WID_ITEM, WID_SHORT_CUT, WID_QUIK_SLOT, WID_BARTERMARKET}, 23);
}

void UIWindowMgr::RefreshGuildWindows()
{
    for (int id = WID_GUILD_INFO_MANAGE; id <= WID_GUILD_TOTAL_INFO; ++id)
        SendToOpen({id}, 60);
}

void UIWindowMgr::RefreshClanWindow()
{
    SendToOpen({WID_CLAN_INFO_MANAGE}, 60);
}

void UIWindowMgr::RefreshRouletteWindow()
{
    SendToOpen({WID_ROULLETTE}, 60);
}

UIWindow* UIWindowMgr::GetOpenGuildWindow()
{
    for (int id = WID_GUILD_INFO_MANAGE; id <= WID_GUILD_TOTAL_INFO; ++id)
        if (UIWindow* w = GetWindow(id))
            return w;
    return nullptr;
}

void UIWindowMgr::RefreshCharacterWindows()
{
    if (m_characterRefreshDone)
        return;
    m_characterRefreshDone = 1;
    for (UIWindow* w : m_windowList)
        if (w->WantsCharacterRefresh())
            w->InvalidateAll();
}

bool UIWindowMgr::IsBarterWindowOpen()
{
    for (int id : {WID_BARTERMARKET, WID_BARTER_ITEM_PURCHASE, WID_EXPANDED_BARTERMARKET,
                   WID_EXPANDED_BARTER_ITEM_PURCHASE})
        if (GetWindow(id))
            return true;
    return false;
}

bool UIWindowMgr::IsNpcDialogOpen()
{
    return GetWindow(WID_SAY_DIALOG) || GetWindow(WID_CHOOSE) || GetWindow(WID_QUIL_NEW_DIALOG);
}

void UIWindowMgr::ClearChatInput()
{
    IUIChatWindow* chat = MessagesChatOf(GetWindow(WID_NEW_CHAT));
    if (!chat || !m_focusEdit)
        return;
    auto* edit = dynamic_cast<IUIEditText*>(m_focusEdit);
    if (!edit)
        return;
    if (m_focusEdit == chat->InputLine())
        edit->SetEditText("");
    else if (m_focusEdit == chat->SecondEdit())
        SetWhisperTarget(edit->GetEditText().c_str());
}

void UIWindowMgr::SetShopTitlesShown(bool show)
{
    m_shopTitlesShown = show ? 1 : 0;
    ShowWindowsById(WID_MERCHANT_SHOP_TITLE, show);
}

void UIWindowMgr::ShowShopTitles(int flag)
{
    const bool titles = !g_uiManagerHooks.shopTitleSwitch || g_uiManagerHooks.shopTitleSwitch();
    ShowWindowsById(WID_MERCHANT_SHOP_TITLE, flag == 1 && titles);
}

void UIWindowMgr::FocusChatInput()
{
    IUIChatWindow* chat = MessagesChatOf(GetWindow(WID_NEW_CHAT));
    if (chat && chat->InputLine())
        SetFocusEdit(chat->InputLine());
}

void UIWindowMgr::HideChatWindow()
{
    if (UIWindow* chat = GetWindow(WID_NEW_CHAT))
        chat->SetShow(0);
}

void UIWindowMgr::CollapseNavigationWindow()
{
    UIWindow* navigation = GetWindow(WID_NAVIGATION_V4);
    if (navigation && g_uiManagerHooks.navigationAutoCollapse && g_uiManagerHooks.navigationAutoCollapse(navigation))
        navigation->SendMsg(nullptr, 6, 197);
}

UIWindow* UIWindowMgr::OpenSubChatHistory(int key, int x, int y, int width, int height)
{
    const int W = m_screenWidth, H = m_screenHeight;
    if (x == -1 && y == -1)
    {
        x = key * 10 + 100;
        y = key * 20 + 100;
    }
    if (width == 0 || width > W)
        width = 300;
    if (height == 0 || height > H)
        height = 95;
    if (x > W)
        x = W - width;
    if (y > H)
        y = 100;
    UIWindow* w = nullptr;
    if (auto it = m_chatAttachedWnds.find(key); it != m_chatAttachedWnds.end() && it->second)
        w = it->second;
    else
    {
        if (!g_uiManagerHooks.newSubChatHistory)
            return nullptr;
        w = g_uiManagerHooks.newSubChatHistory(key);
        if (!w)
            return nullptr;
        w->Create(width, height);
        w->Move(x, y);
        AddWindow(w);
        m_chatAttachedWnds[key] = w;
    }
    w->SetShow(1);
    return w;
}

void UIWindowMgr::CloseAttachedWindow(int key)
{
    auto it = m_chatAttachedWnds.find(key);
    if (it == m_chatAttachedWnds.end())
        return;
    if (it->second)
        RemoveWindow(it->second);
    m_chatAttachedWnds.erase(it);
}

bool UIWindowMgr::PressDefaultButtonOf(int id)
{
    UIWindow* w = GetWindow(id);
    if (!w)
        return false;
    switch (id)
    {
    case 22: case 23: case 24: case 25: case 41: case 44: case 161: case 174: case 178:
        if (!UIReplayPlaying())
            w->SendMsg(nullptr, 6, 180);
        return true;
    case 132: case 181: case 184: case 203: case 281: case 326:
        w->SendMsg(nullptr, 6, 196);
        return true;
    default:
        return false;
    }
}

void UIWindowMgr::DrawButtonImage(int x, int y, UIWindow* button)
{
    static std::unique_ptr<CDCBitmap> image;
    if (!button || button->m_width <= 0 || button->m_height <= 0)
        return;
    button->OnDraw();
    const CDCBitmap* painted = button->m_surface;
    if (!painted || !painted->bits)
        return;
    image.reset(CreateDCBitmap(button->m_width, button->m_height, false));
    if (!image || !image->bits)
        return;
    image->CopyRect(0, 0, 0, 0, button->m_width, button->m_height, painted);
    // No transparent key: every pixel covers the screen, so the copy goes up as one
    // opaque 32-bit picture (the 16-bit tiles would leave the key colour out).
    for (size_t i = 0; i < static_cast<size_t>(image->width) * image->height; ++i)
        image->bits[i] |= 0xFF000000u;
    image->usesAlpha = 1;
    image->dirty = 1;
    image->BltToBackBuffer(x, y, button->m_width, button->m_height, 0xFFFFFFFF);
}

// ---- Input-method windows ------------------------------------------------------------

void UIWindowMgr::UpdateInputMethodWindows()
{
    CLanguage* language = g_language;
    if (!language)
        return;
    const int total = language->GetCandidateCount();
    if (total > 0)
    {
        constexpr int kPage = UICandidateWnd::kPageSize;
        const int selection = std::clamp(language->GetCandidateSelection(), 0, total - 1);
        const int start = selection / kPage * kPage;
        std::string texts[kPage];
        UICandidateWnd::PageInfo info;
        info.count = std::min(kPage, total - start);
        for (int i = 0; i < info.count; ++i)
            texts[i] = language->GetCandidateText(start + i);
        info.selected = selection - start;
        info.page = start / kPage;
        info.lastPage = (total - 1) / kPage;
        SendMsg(8, reinterpret_cast<intptr_t>(texts), reinterpret_cast<intptr_t>(&info));
    }
    else if (GetWindow(WID_CANDIDATE))
        SendMsg(10);
    if (language->GetKeyStrokeLength() != 0)
    {
        if (UIWindow* strokes = MakeWindow(WID_KEY_STROKE))
            strokes->Invalidate();
    }
    else if (GetWindow(WID_KEY_STROKE))
        DeleteWindow(WID_KEY_STROKE);
}
