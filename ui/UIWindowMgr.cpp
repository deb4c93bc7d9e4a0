#include "ui/UIWindowMgr.h"

#include "3dlib/CSurface.h"
#include "3dlib/renderer/CRenderer.h"
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/net/CVelConnection.h"
#include "foundation/language/LanguageGlobals.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/InterfaceStyle.h"
#include "ui/SnapRect.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIReplayRecord.h"
#include "ui/UISnapHooks.h"
#include "ui/IUIWebBrowser.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowIdTable.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

UIWindowMgr g_windowMgr;
int g_keepWindowRects = 0;
int g_memorialDunWndOpen = 0;
int g_reopenCondition[2] = {0, 0};

namespace
{

// Ids with a dedicated member, as ranges.
constexpr std::pair<int, int> kDedicatedRanges[] = {
    {0, 1},     {3, 3},     {7, 8},     {10, 12},   {14, 19},   {21, 53},   {55, 56},   {58, 58},
    {60, 66},   {68, 68},   {70, 70},   {72, 76},   {78, 82},   {85, 88},   {90, 91},   {94, 95},
    {99, 100},  {103, 107}, {109, 114}, {116, 116}, {119, 119}, {125, 133}, {137, 140}, {143, 143},
    {146, 153}, {155, 156}, {160, 161}, {163, 164}, {168, 170}, {173, 180}, {184, 184}, {187, 187},
    {190, 190}, {196, 196}, {198, 201}, {203, 204}, {207, 208}, {212, 215}, {234, 234}, {237, 237},
    {250, 250}, {253, 256}, {259, 260}, {262, 265}, {268, 269}, {273, 277}, {284, 288}, {309, 309},
    {315, 315}, {318, 318}, {323, 326}, {334, 335}, {338, 338}, {341, 342}, {345, 345},
};

// Ids GetWindow answers from the dedicated member even when it is empty.
constexpr int kLookupByMember[] = {1,   3,   27,  28,  30,  33,  34,  37,  60,  61,  63,  88,
                                   103, 113, 114, 125, 126, 180, 196, 203, 204, 237, 253, 273,
                                   274, 275, 277, 284, 285, 286, 287, 288, 315, 318, 325, 338};

// IsSystemWindow's ids (578 included), as ranges.
constexpr std::pair<int, int> kSystemRanges[] = {
    {0, 4},     {6, 7},     {9, 9},     {14, 18},   {20, 24},   {26, 26},   {28, 29},   {31, 36},
    {39, 39},   {42, 42},   {45, 45},   {49, 50},   {56, 56},   {58, 58},   {60, 67},   {70, 70},
    {73, 74},   {78, 81},   {90, 91},   {94, 95},   {99, 101},  {104, 105}, {107, 107}, {109, 109},
    {111, 111}, {115, 116}, {123, 124}, {127, 128}, {130, 131}, {133, 133}, {136, 138}, {144, 144},
    {154, 154}, {156, 156}, {158, 161}, {164, 164}, {175, 177}, {179, 180}, {182, 183}, {186, 187},
    {189, 190}, {196, 196}, {198, 200}, {204, 204}, {227, 227}, {253, 253}, {257, 258}, {262, 262},
    {267, 269}, {271, 271}, {277, 277}, {284, 286}, {289, 289}, {295, 295}, {301, 301}, {307, 307},
    {325, 325}, {332, 332}, {343, 343}, {349, 351}, {359, 359}, {578, 578},
};

template <size_t N> bool InRanges(const std::pair<int, int> (&ranges)[N], int id)
{
    for (const auto& r : ranges)
        if (id >= r.first && id <= r.second)
            return true;
    return false;
}

UIRect RectOf(const UIWindow* w)
{
    return UIRect{w->m_x, w->m_y, w->m_width, w->m_height};
}

void SendGameMsg(int msg, intptr_t a = 0)
{
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(msg, a);
}

// Two-byte packets that only carry their id.
void SendPacketId(uint16_t id)
{
    if (CVelConnection* c = InstanceCVelConnection())
    {
        uint8_t packet[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
        c->SendPacket(2, packet);
    }
}

} // namespace

UIWindowMgr::UIWindowMgr()
{
    InitState();
}

UIWindowMgr::~UIWindowMgr()
{
    RemoveAllWindows();
    ReleaseWallpaper();
    m_rectById.clear();
}

void UIWindowMgr::InitState()
{
    m_windowList.clear();
    m_windowById.clear();
    m_deleteQueue.clear();
    m_invalidateQueue.clear();
    m_recentWindows.clear();
    m_lastRecentId = -1;
    m_rectById.clear();
    m_rectByWindow.clear();
    m_chatAttachedWnds.clear();
    m_whisperWndByName.clear();
    m_miniPartyWnds.clear();
    m_miniPartyIdsToRemove.clear();
    m_miniPartyAreaMgr.reset();
    m_reopenWindows.clear();
    m_pendingChatLines.clear();
    m_hotkeyKey = m_hotkeyModifier = 0;
    m_passCharToEdit = 0;
    m_hotkeyBlocked = 0;
    m_lastKeyDown = 0;
    m_hideState = 0;
    m_hiddenWnds.clear();
    m_hideClosedMinimapZoom = false;
    m_quickViewFlag = 0;
    m_lastChatText.clear();
    m_letterShortcuts = 1;
    m_letterShortcutsPaused = 0;
    ResetWindowPointers();
    m_dedicated.fill(nullptr);
    m_modalOwnerWnd = nullptr;
    m_modalOwnerOrphaned = 0;
    m_modalResult = 0;
    InterfaceStyle::Set(-1);
    m_shopTitlesShown = 1;
    m_chatMode = 0;
    m_canSetChatModeWithoutOptions = 1;
    m_macroReportFlag = 0;
    m_shortcutBarsShift = m_shortcutBarShiftedX = 0;
    m_macroReportEntries.clear();
    m_skillDescribeShown = 0;
    m_roundBoxTooltipShown = 0;
    m_hoverSerial = m_prevHoverSerial = 0;
    m_lastMouseX = m_lastMouseY = 0;
    m_characterRefreshDone = 0;
    m_loginGridX = 0;
    m_loginGridY = -25;
    m_loginTapeY = 0;
    m_loginBadgeW = 203;
    m_loginBadgeH = 115;
    m_loginBadgeX = m_loginBadgeY = 0;
    m_loginChosen = 0;
    m_switches = UILayoutSwitches{};
    m_defaultsPending = true;
    for (int i = 0; i < LAYOUT_COUNT; ++i)
        m_layouts[i] = UIRectInfo{};
    for (int i = 0; i < LAYOUT_COUNT; ++i)
        m_layouts[i].id = static_cast<UILayoutId>(i);
    // Taken from the language kind current when the manager is built.
    m_japaneseLayout = g_languageType == 2 ? 1 : 0;
    InitWindowFlags();
}

uint8_t& UIWindowMgr::CanSetChatMode()
{
    if (CSessionOptions* options = g_sessionMgr.Options())
        return options->canSetChatMode;
    return m_canSetChatModeWithoutOptions;
}

bool UIWindowMgr::IsNewUIQuil() const
{
    return InterfaceStyle::IsNew();
}

void UIWindowMgr::ApplyInterfaceStyle()
{
    const bool newStyle = IsNewUIQuil();
    const int W = g_renderer ? g_renderer->GetWidth() : m_screenWidth;
    if (newStyle)
    {
        if (UIWindow* name = GetWindow(WID_MAP_NAME) ? GetWindow(WID_MAP_NAME) : MakeWindow(WID_MAP_NAME))
            name->SetShow(1);
    }
    else if (UIWindow* name = GetWindow(WID_MAP_NAME))
        name->SetShow(0);
    if (UIWindow* quests = GetWindow(WID_QUEST_DISPLAY))
    {
        quests->Resize(newStyle ? 190 : 250, 400);
        quests->Move(newStyle ? m_screenWidth - 195 : m_screenWidth - 320, newStyle ? 253 : 150);
    }
    if (UIWindow* cash = GetWindow(WID_N_CASH_CALL))
        cash->Move(newStyle ? W - 60 : W - 187, newStyle ? 198 : 16);
    if (UIWindow* mail = GetWindow(WID_OPEN_MAIL_BOX))
        mail->Move(newStyle ? W - 103 : W - 234, newStyle ? 202 : 16);
    SendToOpen({WID_NAVIGATION_V4, WID_MINIMAP_ZOOM, WID_MINI_MAP, WID_VQ_MAP, WID_NEW_CHAT}, 169);
    SendToOpen({WID_BASIC_INFO}, 14);
    SendToOpen({WID_MENU_ICON}, 60);
    if (UIWindow* strip = GetWindow(WID_EXP_BAR))
    {
        strip->SetShow(newStyle ? 1 : 0);
        strip->Invalidate();
    }
    // The effect over the player follows the style too: dropped and launched again.
    if (g_uiManagerHooks.playerHudEffect)
    {
        g_uiManagerHooks.playerHudEffect(false);
        g_uiManagerHooks.playerHudEffect(true);
    }
    if (UIWindow* items = GetWindow(WID_ITEM))
        items->SendMsg(nullptr, 14, 7, items->m_width, items->m_height);
    KeepShortcutBarsClear();
    KeepQuestDisplayClear();
    if (CMode* game = g_modeMgr.GetGameMode())
        game->SendMsg(324);
}

void UIWindowMgr::KeepQuestDisplayClear()
{
    UIWindow* quests = GetWindow(WID_QUEST_DISPLAY);
    const UIWindow* icons = GetWindow(WID_MENU_ICON);
    if (!quests || !icons || !icons->m_show || quests->m_x >= icons->m_x + icons->m_width ||
        icons->m_x >= quests->m_x + quests->m_width || icons->m_y <= quests->m_y ||
        icons->m_y >= quests->m_y + quests->m_height)
        return;
    quests->Resize(quests->m_width, icons->m_y - quests->m_y);
}

void UIWindowMgr::KeepShortcutBarsClear()
{
    if (IsNewUIQuil())
    {
        UIWindow* bar = GetWindow(WID_SHORT_CUT);
        if (m_shortcutBarsShift != 0 && bar && bar->m_x == m_shortcutBarShiftedX)
            for (UIWindow* w : {bar, GetWindow(WID_QUIK_SLOT)})
                if (w)
                    w->Move(std::max(0, w->m_x - m_shortcutBarsShift), w->m_y);
        m_shortcutBarsShift = 0;
        return;
    }
    const UIWindow* panel = GetWindow(WID_BASIC_INFO);
    if (!panel || !panel->m_show)
        return;
    const auto over = [](const UIWindow* a, const UIWindow* b) {
        return a && b && a->m_show && b->m_show && a->m_x < b->m_x + b->m_width && b->m_x < a->m_x + a->m_width &&
               a->m_y < b->m_y + b->m_height && b->m_y < a->m_y + a->m_height;
    };
    UIWindow* bar = GetWindow(WID_SHORT_CUT);
    UIWindow* slots = GetWindow(WID_QUIK_SLOT);
    const UIWindow* icons = GetWindow(WID_MENU_ICON);
    bool covering = false;
    for (const UIWindow* w : {static_cast<const UIWindow*>(bar), static_cast<const UIWindow*>(slots)})
        covering = covering || over(w, panel) || over(w, icons);
    if (!covering)
        return;
    const int W = g_renderer ? g_renderer->GetWidth() : m_screenWidth;
    const int right = panel->m_x + panel->m_width;
    int dx = 0;
    for (const UIWindow* w : {static_cast<const UIWindow*>(bar), static_cast<const UIWindow*>(slots)})
        if (w && w->m_show)
            dx = std::max(dx, right - w->m_x);
    bool moved = false;
    for (UIWindow* w : {bar, slots})
        if (w && w->m_show && w->m_x + dx + w->m_width <= W)
        {
            w->Move(w->m_x + dx, w->m_y);
            moved = true;
        }
    if (moved && bar)
    {
        m_shortcutBarsShift += dx;
        m_shortcutBarShiftedX = bar->m_x;
    }
}

void UIWindowMgr::KeepClearOfInterface(UIWindow* window, int id)
{
    constexpr int kInterface[] = {WID_BASIC_INFO, WID_SHORT_CUT, WID_QUIK_SLOT, WID_MENU_ICON};
    // The chat window is part of the interface the player places: it stays where its own
    // layout puts it, as the status panel and the bars do.
    constexpr int kTiedElsewhere[] = {WID_CANDIDATE,     WID_COMPOSITION, WID_SUB_CHAT_MINI, WID_NEW_CHAT,
                                      WID_BUTTONS_OF_BASIC, WID_EDITCTRL, WID_TRANS_MENU};
    const int W = m_screenWidth, H = m_screenHeight;
    if (!window || window->m_width <= 0 || window->m_height <= 0 || window->m_width >= W || window->m_height >= H ||
        std::find(std::begin(kInterface), std::end(kInterface), id) != std::end(kInterface) ||
        std::find(std::begin(kTiedElsewhere), std::end(kTiedElsewhere), id) != std::end(kTiedElsewhere))
        return;
    // A place the player gave the window (its saved record away from both defaults: a drag,
    // a guild tab switched where the last one stood) is kept.
    if (const UIWindowIdRow* row = UIWindowIdTable::Find(id); row && row->layout != LAYOUT_NONE)
    {
        const UIRectInfo& record = m_layouts[row->layout];
        UIRectInfo fallback, startup;
        fallback.id = startup.id = record.id;
        fallback.SetDefault();
        startup.SetStartupDefault();
        if ((record.x != fallback.x || record.y != fallback.y) && (record.x != startup.x || record.y != startup.y))
            return;
    }
    struct Box
    {
        int x, y, w, h;
    };
    std::vector<Box> shown;
    for (const int other : kInterface)
        if (const UIWindow* o = GetWindow(other); o && o != window && o->m_show && o->m_width > 0 && o->m_height > 0)
            shown.push_back({o->m_x, o->m_y, o->m_width, o->m_height});
    const int w = window->m_width, h = window->m_height;
    const auto clear = [&](int x, int y) {
        return std::none_of(shown.begin(), shown.end(), [&](const Box& b) {
            return x < b.x + b.w && b.x < x + w && y < b.y + b.h && b.y < y + h;
        });
    };
    const int x0 = window->m_x, y0 = window->m_y;
    if (clear(x0, y0))
        return;
    // The places worth trying: where the window is, against a screen edge, or against a
    // side of one of the interface's windows; the nearest one that covers none wins.
    std::vector<int> xs = {x0, 0, W - w}, ys = {y0, 0, H - h};
    for (const Box& b : shown)
    {
        xs.insert(xs.end(), {b.x + b.w, b.x - w});
        ys.insert(ys.end(), {b.y + b.h, b.y - h});
    }
    bool found = false;
    int bestX = x0, bestY = y0;
    long long best = 0;
    for (const int x : xs)
        for (const int y : ys)
        {
            if (x < 0 || y < 0 || x + w > W || y + h > H || !clear(x, y))
                continue;
            const long long d = 1LL * (x - x0) * (x - x0) + 1LL * (y - y0) * (y - y0);
            if (!found || d < best)
                found = true, best = d, bestX = x, bestY = y;
        }
    if (found)
        window->Move(bestX, bestY);
}

// ---- Dedicated members -----------------------------------------------------------------

bool UIWindowMgr::HasDedicated(int id)
{
    return id >= 0 && id < kDedicatedSlots && InRanges(kDedicatedRanges, id);
}

UIWindow*& UIWindowMgr::Dedicated(int id)
{
    // The two party setting ids share one member.
    return m_dedicated[static_cast<size_t>(id == WID_PARTY_SETTING2 ? WID_PARTY_SETTING : id)];
}

UIWindow* UIWindowMgr::DedicatedOrNull(int id) const
{
    if (!HasDedicated(id))
        return nullptr;
    return m_dedicated[static_cast<size_t>(id == WID_PARTY_SETTING2 ? WID_PARTY_SETTING : id)];
}

// ---- The list and lookup -----------------------------------------------------------------

void UIWindowMgr::AddWindow(UIWindow* window)
{
    m_windowList.push_back(window);
}

int UIWindowMgr::AddWindowToList(UIWindow* window)
{
    m_windowList.push_back(window);
    return static_cast<int>(m_windowList.size());
}

void UIWindowMgr::AddWorldWindow(UIWindow* window)
{
    // A layer above the windows' own keeps it beneath them when the list is sorted.
    window->m_layer = kWorldWindowLayer;
    const auto under = std::find_if(m_windowList.begin(), m_windowList.end(),
                                    [](const UIWindow* w) { return w->m_layer < kWorldWindowLayer; });
    m_windowList.insert(under, window);
}

bool UIWindowMgr::IsListed(const UIWindow* window) const
{
    return window && std::find(m_windowList.begin(), m_windowList.end(), window) != m_windowList.end();
}

UIWindow* UIWindowMgr::GetWindow(int id)
{
    if (id == WID_NONE && UIReplayPlaying())
        return m_msgBoxWnd;
    if (std::find(std::begin(kLookupByMember), std::end(kLookupByMember), id) != std::end(kLookupByMember))
        return Dedicated(id);
    if (id == WID_MINI_PARTY)
        return m_miniPartyWnds.empty() ? nullptr : m_miniPartyWnds.front();
    auto it = m_windowById.find(id);
    return it == m_windowById.end() ? nullptr : it->second;
}

void UIWindowMgr::SortByLayer()
{
    m_windowList.sort([](const UIWindow* a, const UIWindow* b) { return a->m_layer > b->m_layer; });
}

void UIWindowMgr::BringToTop(UIWindow* window)
{
    if (!window)
        return;
    if (DedicatedOrNull(WID_VQ_MAP) && window->m_id != WID_NAVIGATION_V4)
        return;
    for (int id : {WID_NEW_MAKE_CHAR, WID_MAKE_CHAR, WID_SECOND_PASSWORD_INPUT, WID_SECOND_PASSWORD_EDIT})
        if (GetWindow(id))
            return;
    if (GetWindow(WID_QUIL_NEW_DIALOG))
    {
        SortByLayer();
        return;
    }
    RaiseComparisonWindow(window);
    auto it = std::find(m_windowList.begin(), m_windowList.end(), window);
    if (it != m_windowList.end())
        m_windowList.splice(m_windowList.end(), m_windowList, it);
}

void UIWindowMgr::RaiseComparisonWindow(UIWindow* window)
{
    int partner = 0;
    if (window->m_id == WID_COMBINED_CARD_ITEM_COLLECTION)
        partner = WID_COMBINED_CARD_ITEM_COLLECTION_COMPARISON;
    else if (window->m_id == WID_ITEM_COLLECTION)
        partner = WID_ITEM_COLLECTION_COMPARISON;
    if (!partner)
        return;
    auto it = std::find_if(m_windowList.begin(), m_windowList.end(),
                           [partner](const UIWindow* w) { return w->m_id == partner; });
    if (it != m_windowList.end())
        m_windowList.splice(m_windowList.end(), m_windowList, it);
}

void UIWindowMgr::SendToBack(UIWindow* window)
{
    auto it = std::find(m_windowList.begin(), m_windowList.end(), window);
    if (it != m_windowList.end())
        m_windowList.splice(m_windowList.begin(), m_windowList, it);
}

void UIWindowMgr::ShowWindowsById(int id, bool show)
{
    for (UIWindow* w : m_windowList)
        if (w->m_id == id)
            w->SetShow(show ? 1 : 0);
}

bool UIWindowMgr::ShowWindow(int id, int show)
{
    auto showOrSave = [this, show](UIWindow* w)
    {
        w->SetShow(show);
        if (show)
            BringToTop(w);
        else
            w->SaveInfo();
    };
    switch (id)
    {
    case WID_NEW_CHAT:
    {
        if (UIReplayHidesChat())
            return false;
        m_switches.chatWndShow = show;
        UIWindow* w = GetWindow(id) ? GetWindow(id) : MakeWindow(id);
        if (w)
            showOrSave(w);
        return true;
    }
    case WID_ITEM_DROP_CNT:
    {
        UIWindow* w = GetWindow(id) ? GetWindow(id) : MakeWindow(id);
        if (w)
        {
            if (w->m_show != show)
                w->SetShow(show);
            if (show)
                BringToTop(w);
        }
        return false;
    }
    case WID_SHORT_CUT:
    {
        if (UIReplayPlaying() && g_uiReplayHooks.showShortcutBar && !g_uiReplayHooks.showShortcutBar())
            return false;
        *m_layouts[LAYOUT_SHORTCUT].ShowField() = show;
        for (int each : {WID_SHORT_CUT, WID_QUIK_SLOT})
            if (UIWindow* w = MakeWindow(each))
            {
                w->SetShow(show);
                if (show)
                    BringToTop(w);
            }
        return true;
    }
    case WID_SKILL_DESCRIBE:
    {
        m_skillDescribeShown = show;
        UIWindow* w = GetWindow(id);
        if (!w && show == 0)
            return true;
        if (!w)
            w = MakeWindow(id);
        if (w)
            showOrSave(w);
        return true;
    }
    case WID_MINI_MAP:
        if (UIWindow* w = GetWindow(id))
            w->SetShow(show);
        return true;
    case WID_ROUND_BOX_TOOLTIP:
    {
        m_roundBoxTooltipShown = show;
        UIWindow* w = GetWindow(id);
        if (!w && show != 0)
            w = MakeWindow(id);
        if (w)
            w->SetShow(show);
        return true;
    }
    default:
        return false;
    }
}

// ---- Closing -------------------------------------------------------------------------

void UIWindowMgr::ClearShownField(UILayoutId id)
{
    if (int32_t* shown = m_layouts[id].ShowField())
        *shown = 0;
}

bool UIWindowMgr::CloseDedicated(int id)
{
    UIWindow*& member = Dedicated(id);
    if (!member)
        return false;
    UIWindow* w = member;
    member = nullptr;
    RemoveWindow(w);
    return true;
}

bool UIWindowMgr::CloseFound(int id)
{
    UIWindow* w = GetWindow(id);
    if (!w)
        return false;
    RemoveWindow(w);
    return true;
}

bool UIWindowMgr::CloseById(int id)
{
    return HasDedicated(id) ? CloseDedicated(id) : CloseFound(id);
}

bool UIWindowMgr::DeleteWindowUnless251(int id)
{
    return id == 251 ? true : DeleteWindow(id);
}

bool UIWindowMgr::DeleteWindow(int id)
{
    if (UIWindow* w = GetWindow(id))
        m_rectById[id] = RectOf(w);
    if (m_modalWnd)
        return false;
    if (GetWindow(id) && GetWindow(id) == m_lastMadeWnd)
        m_lastMadeWnd = nullptr;
    if (GetWindow(id))
        TraceStep(("window " + std::to_string(id) + " closed").c_str());
    RecordWindowClosed(id);

    auto saveThenClose = [this](int which)
    {
        if (UIWindow* w = GetWindow(which))
            w->SaveInfo();
        return CloseById(which);
    };
    bool result = false;
    switch (id)
    {
    case WID_NEW_CHAT:
        DeleteWindow(WID_COMBO_BOX);
        m_switches.chatWndShow = 0;
        result = CloseDedicated(id);
        break;
    case WID_ITEM:
        if (UIWindow* w = Dedicated(id); w && g_uiManagerHooks.clearNewItemMarks)
            g_uiManagerHooks.clearNewItemMarks(w);
        ClearShownField(LAYOUT_ITEM);
        result = CloseDedicated(id);
        break;
    case WID_EQUIP:
        ClearShownField(LAYOUT_EQUIP);
        if (g_uiManagerHooks.clearListBoxTitleMarks)
            g_uiManagerHooks.clearListBoxTitleMarks();
        result = CloseDedicated(id);
        break;
    case WID_STATUS:
        ClearShownField(LAYOUT_STATUS);
        result = CloseDedicated(id);
        break;
    case WID_ITEM_COLLECTION:
    case WID_ITEM_COLLECTION_COMPARISON:
    {
        result = CloseDedicated(id);
        // The partner is looked up by its member, which this call has already cleared for
        // its own id: the partner's call does not come back here.
        // Only a window that was open takes its partner along: closing an absent
        // comparison must not close the description it would have stood beside.
        const int partner = id == WID_ITEM_COLLECTION ? WID_ITEM_COLLECTION_COMPARISON : WID_ITEM_COLLECTION;
        if (result && Dedicated(partner))
            DeleteWindow(partner);
        break;
    }
    case WID_ITEM_PURCHASE:
    case WID_ITEM_SELL:
    case WID_CHOOSE_SELL_BUY:
        SendGameMsg(291);
        result = CloseDedicated(id);
        break;
    case WID_MESSENGER_GROUP:
        ClearShownField(LAYOUT_MESSENGER_GROUP);
        result = CloseDedicated(id);
        DeleteWindow(WID_PARTY_SETTING);
        DeleteWindow(WID_FRIEND_OPTION);
        RemoveDragMiniPartyWnd();
        break;
    case WID_NEW_SKILL_LIST:
        DeleteWindow(WID_SKILL_DESCRIBE);
        ClearShownField(LAYOUT_SKILL_LIST);
        result = CloseDedicated(id);
        break;
    case WID_MERCHANT_ITEM:
        ClearShownField(LAYOUT_MERCHANT_ITEM);
        result = CloseDedicated(id);
        break;
    case WID_MERCHANT_SHOP_MAKE:
        DeleteWindow(WID_MERCHANT_MIRROR_ITEM);
        result = CloseDedicated(id);
        break;
    case WID_SKILL_DESCRIBE:
        m_skillDescribeShown = 0;
        result = CloseDedicated(id);
        break;
    case WID_GUILD:
        for (int tab = WID_GUILD_INFO_MANAGE; tab <= WID_GUILD_TOTAL_INFO; ++tab)
            if (DeleteWindow(tab))
                result = true;
        if (GetWindow(WID_COMBO_BOX))
            DeleteWindow(WID_COMBO_BOX);
        break;
    case WID_GUILD_INFO_MANAGE:
    case WID_GUILD_MEMBER_MANAGE:
    case WID_GUILD_POSITION_MANAGE:
    case WID_GUILD_SKILL:
    case WID_GUILD_BANISHED_MEMBER:
    case WID_GUILD_NOTICE:
    case WID_GUILD_TOTAL_INFO:
    case WID_SUB_CHAT_HIS1:
    case WID_SUB_CHAT_HIS2:
    case WID_GUILD_HELPER:
    case WID_CLAN_INFO_MANAGE:
    case WID_REGISTER_PARTY:
    case WID_ADVEN_PARTY_BOARD:
    case WID_APPLY_FOR_PARTY:
        result = saveThenClose(id);
        break;
    case WID_MESSENGER_TAB:
        if (UIWindow* group = GetWindow(WID_MESSENGER_GROUP))
            group->SaveInfo();
        result = DeleteWindow(WID_MESSENGER_GROUP);
        RemoveDragMiniPartyWnd();
        break;
    case WID_MAKE_TARGET_LIST:
    case WID_MAKE_TARGET_PROCESS:
    case WID_MAKE_TARGET_RESULT:
    case WID_KEY_STROKE:
    case WID_ITEM_REPAIR:
    case WID_WEAPON_REFINE:
        CloseDedicated(id);
        result = false;
        break;
    case WID_PET_EGG_LIST:
        result = CloseDedicated(id);
        SendGameMsg(146, -1);
        break;
    case WID_SKILL_LIST:
        ClearShownField(LAYOUT_HOMUN_SKILL_LIST);
        result = CloseDedicated(id);
        break;
    case WID_SKILL_LIST2:
        ClearShownField(LAYOUT_MERC_SKILL_LIST);
        result = CloseDedicated(id);
        break;
    case WID_MEMORIAL_DUN:
        if (g_uiManagerHooks.resetMemorialDungeonState)
            g_uiManagerHooks.resetMemorialDungeonState();
        result = CloseDedicated(id);
        g_memorialDunWndOpen = 0;
        break;
    case WID_VQ_MAP:
        result = CloseDedicated(id);
        if (UIWindow* navigation = Dedicated(WID_NAVIGATION_V4);
            navigation && g_uiManagerHooks.navigationChangeSize)
            g_uiManagerHooks.navigationChangeSize(navigation);
        break;
    case WID_ITEM_STORE_SUB1:
    case WID_ITEM_STORE_SUB2:
    case WID_ITEM_STORE_SUB3:
    case WID_ITEM_STORE_SUB4:
    case WID_ITEM_STORE_SUB5:
    case WID_ITEM_STORE_SUB6:
    case WID_ITEM_STORE_SUB7:
    case WID_ITEM_STORE_SUB8:
        result = CloseDedicated(id);
        if (UIWindow* storage = Dedicated(WID_ITEM_STORE);
            storage && g_uiManagerHooks.uncheckStorageSubWindow)
            g_uiManagerHooks.uncheckStorageSubWindow(
                storage, id == WID_ITEM_STORE_SUB8 ? 7 : id - WID_ITEM_STORE_SUB1);
        break;
    case WID_HOT_KEY:
    case WID_EXTRA_158:
    case WID_QUIK_SLOT:
    case WID_EXTRA_165:
    case WID_EXTRA_166:
    case WID_EXTRA_167:
    case 171:
    case WID_SERACH_STORE_INFO:
    case WID_BUTTONS_OF_BASIC:
    case WID_EXTRA_183:
    case WID_EXTRA_191:
        if (!GetWindow(id))
            break;
        if (id == WID_HOT_KEY)
            CloseDedicated(id);
        else
            CloseFound(id);
        if (id == WID_SERACH_STORE_INFO)
        {
            g_sessionMgr.ClearStoreSearchResults();
            g_sessionMgr.m_storeSearch.windowOpen = 0;
        }
        result = true;
        break;
    case WID_SEEK_PARTY:
        result = CloseDedicated(id);
        g_partyBookingMgr.registerWindowOpen = 0;
        break;
    case WID_BUYING_STORE_MAKE:
        DeleteWindow(WID_BUYING_STORE_MIRROR_ITEM);
        result = CloseDedicated(id);
        break;
    case WID_REPLAY_CONTROL:
    {
        UIWindow* w = Dedicated(id);
        Dedicated(id) = nullptr;
        if (w)
            RemoveWindow(w);
        result = true;
        break;
    }
    case WID_PARTY_SETTING2:
        DeleteWindow(WID_PARTY_SETTING);
        result = true;
        break;
    case WID_PARA_ITEM_PURCHASE:
    case WID_PARA_RESULT:
        SendGameMsg(292);
        result = CloseDedicated(id);
        break;
    case WID_RODEX_INBOX:
        SendPacketId(0x09E9);
        result = CloseDedicated(id);
        if (GetWindow(WID_OPEN_MAIL_BOX))
            DeleteWindow(WID_OPEN_MAIL_BOX);
        break;
    case WID_RODEX_COMPOSE:
        SendPacketId(0x0A03);
        g_sessionMgr.ReturnMailAttachItems();
        g_sessionMgr.ClearMailAttachItems();
        result = CloseDedicated(id);
        break;
    case WID_RODEX_CONTENTS:
        g_sessionMgr.ClearMailAttachItems();
        result = CloseDedicated(id);
        break;
    case WID_ROULLETTE:
        SendPacketId(0x0A1D);
        if (g_uiManagerHooks.resetRouletteState)
            g_uiManagerHooks.resetRouletteState();
        result = CloseDedicated(id);
        break;
    case WID_ROUND_BOX_TOOLTIP:
        m_roundBoxTooltipShown = 0;
        result = CloseDedicated(id);
        break;
    case WID_NEW_MAKE_CHAR:
        if (CMode* mode = g_modeMgr.GetCurMode())
            mode->SendMsg(0, 10004);
        result = CloseFound(id);
        break;
    case WID_MACRO_DETECTOR:
        m_macroDetectorValue = 0;
        result = CloseDedicated(id);
        break;
    case WID_MACRO_REPORTER:
        m_macroReportFlag = 0;
        result = CloseDedicated(id);
        break;
    case WID_GRAPHIC_SETTING:
        if (GetWindow(WID_COMBO_BOX))
            DeleteWindow(WID_COMBO_BOX);
        result = CloseFound(id);
        break;
    case WID_CASH_SHOP:
        result = CloseDedicated(id);
        SendPacketId(0x084A);
        break;
    case WID_RENEW_QUEST:
        result = CloseFound(id);
        ClearShownField(LAYOUT_QUEST);
        break;
    case WID_BARTER_ITEM_PURCHASE:
        // The end of the barter goes to the server only when a barter list was open: the
        // shop windows close this id with the others whether it was made or not.
        if (Dedicated(id))
            SendGameMsg(309);
        result = CloseDedicated(id);
        break;
    case WID_PRIVATE_AIRPLANE:
        // The member is looked up before it is cleared, so the window really goes.
        result = CloseDedicated(id);
        break;
    case WID_EXPANDED_BARTERMARKET:
    case WID_EXPANDED_BARTER_ITEM_PURCHASE:
    {
        // As for 335: the end of the purchase goes to the server only when it was open.
        if (id == WID_EXPANDED_BARTER_ITEM_PURCHASE && Dedicated(id))
            SendGameMsg(322);
        result = CloseDedicated(id);
        const int partner =
            id == WID_EXPANDED_BARTERMARKET ? WID_EXPANDED_BARTER_ITEM_PURCHASE : WID_EXPANDED_BARTERMARKET;
        if (Dedicated(partner))
            DeleteWindow(partner);
        break;
    }
    default:
        result = CloseById(id);
        break;
    }
    m_windowById.erase(id);
    if (result)
        RemoveRecentWindow(id);
    return result;
}

void UIWindowMgr::DeleteExtraWindow(int id)
{
    if (!GetWindow(id))
        return;
    if (id == WID_HOT_KEY)
        CloseDedicated(id);
    else
        CloseFound(id);
}

void UIWindowMgr::RemoveWindow(UIWindow* window)
{
    if (m_hoverWnd == window)
        m_hoverWnd = nullptr;
    for (int id : {WID_NEW_SELECT_CHAR, WID_SEL_CHAR_FOR_U_SERVER, WID_CHANGE_NAME})
        if (Dedicated(id) == window)
            Dedicated(id) = nullptr;
    m_deleteQueue.push_back(window);
}

void UIWindowMgr::DestroyWindow(UIWindow* window)
{
    if (!window)
        return;
    if (!IsListed(window))
    {
        // The window that opened a modal loop outlives the removal of all windows
        // unlisted; it is destroyed once the loop has ended.
        if (window == m_modalOwnerWnd && m_modalOwnerOrphaned && !m_modalWnd)
        {
            m_modalOwnerWnd = nullptr;
            m_modalOwnerOrphaned = 0;
            window->SaveInfo();
            delete window;
        }
        return;
    }
    if (g_keepWindowRects)
        m_rectByWindow.erase(window);
    if (g_uiSnapHooks.unregisterWindow)
        g_uiSnapHooks.unregisterWindow(window);
    window->SaveInfo();
    delete window; // unlinks it everywhere (OnWindowDeleted)
}

void UIWindowMgr::RemoveWatch(UIWindowWatch* watch)
{
    std::erase(m_watches, watch);
}

void UIWindowMgr::OnWindowDeleted(UIWindow* window)
{
    // However the window went (the removal of all windows deletes without destroying),
    // the snap manager lets go of it.
    if (g_uiSnapHooks.unregisterWindow)
        g_uiSnapHooks.unregisterWindow(window);
    for (WindowWatch* watch : m_watches)
        if (watch->m_window == window)
            watch->m_window = nullptr;
    m_windowList.remove(window);
    m_deleteQueue.remove(window);
    ForgetInvalidate(window);
    m_rectByWindow.erase(window);
    for (auto it = m_windowById.begin(); it != m_windowById.end();)
        it = it->second == window ? m_windowById.erase(it) : std::next(it);
    for (UIWindow*& member : m_dedicated)
        if (member == window)
            member = nullptr;
    for (auto it = m_chatAttachedWnds.begin(); it != m_chatAttachedWnds.end();)
        it = it->second == window ? m_chatAttachedWnds.erase(it) : std::next(it);
    for (auto it = m_whisperWndByName.begin(); it != m_whisperWndByName.end();)
        it = it->second == window ? m_whisperWndByName.erase(it) : std::next(it);
    std::erase(m_miniPartyWnds, window);
    std::erase(m_nameWaitingWnds, window);
    std::erase(m_msgBoxList, window);
    m_hiddenWnds.remove(window);
    for (UIWindow** p : {&m_captureWnd, &m_focusEdit, &m_modalWnd, &m_hoverWnd, &m_msgBoxWnd, &m_lastMadeWnd,
                         &m_dragMiniPartyWnd, &m_modalOwnerWnd})
        if (*p == window)
            *p = nullptr;
}

void UIWindowMgr::RemoveAllWindows()
{
    CloseAllWebBrowsers();
    const bool modal = m_modalWnd != nullptr;
    if (modal)
        m_modalResult = 183;
    std::list<UIWindow*> windows;
    windows.swap(m_windowList);
    for (UIWindow* w : windows)
    {
        if (modal && w == m_modalOwnerWnd)
        {
            m_modalOwnerOrphaned = 1;
            continue;
        }
        w->SaveInfo();
        delete w;
    }
    m_deleteQueue.clear();
    m_rectByWindow.clear();
    m_msgBoxList.clear();
    ResetWindowPointers();
    Dedicated(WID_MACRO_DETECTOR) = nullptr;
    m_miniPartyWnds.clear();
}

void UIWindowMgr::ResetWindowPointers()
{
    m_windowById.clear();
    m_captureWnd = nullptr;
    m_focusEdit = nullptr;
    m_modalWnd = nullptr;
    m_hoverWnd = nullptr;
    m_lastMadeWnd = nullptr;
    m_dragMiniPartyWnd = nullptr;
    m_macroDetectorValue = 0;
    UIWindow* detector = m_dedicated[WID_MACRO_DETECTOR];
    m_dedicated.fill(nullptr);
    m_dedicated[WID_MACRO_DETECTOR] = detector;
    m_msgBoxList.clear();
    // A new map starts the hide cycle over, so that its first press works from the windows
    // the map entry opened, not from the old map's list.
    m_hideState = 0;
    m_hiddenWnds.clear();
    m_hideClosedMinimapZoom = false;
}

void UIWindowMgr::RebuildReopenList()
{
    if (m_windowList.size() < 3)
        return;
    m_reopenWindows.clear();
    auto shown = [this](UILayoutId id)
    {
        const int32_t* field = m_layouts[id].ShowField();
        return field && *field != 0;
    };
    const CSessionOptions* options = g_sessionMgr.Options();
    const bool graphicsReopen = g_reopenCondition[0] == 1 && g_reopenCondition[1] == 1 && options &&
                                options->GetOptionInt("SPRITEMODE", 0) == 2 &&
                                options->GetOptionInt("TEXTUREMODE", 0) == 2;
    for (const UIWindow* w : m_windowList)
    {
        const int id = w->m_id;
        bool add = false;
        switch (id)
        {
        case WID_ITEM:
            add = shown(LAYOUT_ITEM);
            break;
        case WID_EQUIP:
            add = shown(LAYOUT_EQUIP);
            break;
        case WID_STATUS:
            add = shown(LAYOUT_STATUS);
            break;
        case WID_OPTION:
            add = shown(LAYOUT_OPTION);
            break;
        case WID_MESSENGER_GROUP:
        case WID_MESSENGER_TAB:
            add = shown(LAYOUT_MESSENGER_GROUP);
            break;
        case WID_NEW_SKILL_LIST:
            add = shown(LAYOUT_SKILL_LIST);
            break;
        case 134:
        case 205:
        case WID_RENEW_QUEST:
            add = shown(LAYOUT_QUEST);
            break;
        case WID_ACH_TRACING:
            add = g_sessionMgr.HasTracingAchievements();
            break;
        case 57:
        case WID_GRAPHIC_SETTING:
            add = graphicsReopen;
            break;
        case WID_MACRO_REPORTER:
            add = m_macroReportFlag == 1;
            break;
        case WID_MINI_PARTY:
            m_reopenWindows.remove(WID_MINI_PARTY);
            add = true;
            break;
        default:
            break;
        }
        if (add)
            m_reopenWindows.push_back(id);
    }
}

void UIWindowMgr::RemoveAllWindowsExceptChat()
{
    const bool modal = m_modalWnd != nullptr;
    if (modal)
        m_modalResult = 183;
    RebuildReopenList();
    UIWindow* chat = Dedicated(WID_NEW_CHAT);
    if (!chat)
    {
        RemoveAllWindows();
        return;
    }
    auto kept = [&](const UIWindow* w)
    {
        if (w == chat || w == Dedicated(WID_MACRO_DETECTOR) || w->m_id == WID_WHISPER)
            return true;
        for (const auto& [key, attached] : m_chatAttachedWnds)
            if (attached == w)
                return true;
        return false;
    };
    std::list<UIWindow*> windows;
    windows.swap(m_windowList);
    for (UIWindow* w : windows)
    {
        if (kept(w))
        {
            m_windowList.push_back(w);
            continue;
        }
        if (modal && w == m_modalOwnerWnd)
        {
            m_modalOwnerOrphaned = 1;
            continue;
        }
        if (w->m_id == WID_MEMORIAL_DUN && g_memorialDunWndOpen)
        {
            m_switches.memorialDunX = w->m_x;
            m_switches.memorialDunY = w->m_y;
        }
        w->SaveInfo();
        delete w;
    }
    m_deleteQueue.remove_if(
        [&](const UIWindow* w)
        {
            if (w == chat)
                return false;
            for (const auto& [key, attached] : m_chatAttachedWnds)
                if (attached == w)
                    return false;
            return true;
        });
    for (auto it = m_rectByWindow.begin(); it != m_rectByWindow.end();)
        it = it->first == chat ? std::next(it) : m_rectByWindow.erase(it);
    UIWindow* const saved[] = {chat, Dedicated(WID_SUB_CHAT_HIS1), Dedicated(WID_SUB_CHAT_HIS2),
                               Dedicated(WID_SUB_CHAT_MINI)};
    const std::map<int, UIWindow*> attached = m_chatAttachedWnds;
    ResetWindowPointers();
    Dedicated(WID_NEW_CHAT) = saved[0];
    Dedicated(WID_SUB_CHAT_HIS1) = saved[1];
    Dedicated(WID_SUB_CHAT_HIS2) = saved[2];
    Dedicated(WID_SUB_CHAT_MINI) = saved[3];
    m_chatAttachedWnds = attached;
    std::vector<UIWindow*> miniParty;
    miniParty.swap(m_miniPartyWnds);
    for (UIWindow* w : miniParty)
        if (IsListed(w))
            DestroyWindow(w);
}

// ---- Recent windows ------------------------------------------------------------------

bool UIWindowMgr::RecordsOpening(int id)
{
    return id == WID_ITEM || id == WID_NAVIGATION_V4 || id == WID_RENEW_QUEST;
}

bool UIWindowMgr::RecordsClosing(int id)
{
    return id == WID_TIPBOX || id == WID_RENEW_QUEST || id == WID_RENEW_DETAIL_QUEST_INFO;
}

void UIWindowMgr::RecordWindowOpened(int id)
{
    if (UIReplayRecording() && RecordsOpening(id))
        UIReplayRecord(909).I32(id).Write(true);
}

void UIWindowMgr::RecordWindowClosed(int id)
{
    if (UIReplayRecording() && RecordsClosing(id))
        UIReplayRecord(914).I32(id).Write(true);
}

void UIWindowMgr::PushRecentWindow(int id)
{
    if (IsSystemWindow(id))
        return;
    auto it = std::find(m_recentWindows.begin(), m_recentWindows.end(), id);
    if (it != m_recentWindows.end())
        m_recentWindows.erase(it);
    if (id == WID_NAVIGATION_V4)
        m_recentWindows.push_back(id);
    else
        m_recentWindows.push_front(id);
}

void UIWindowMgr::RemoveRecentWindow(int id)
{
    if (IsSystemWindow(id))
        return;
    auto it = std::find(m_recentWindows.begin(), m_recentWindows.end(), id);
    if (it != m_recentWindows.end())
        m_recentWindows.erase(it);
}

bool UIWindowMgr::IsSystemWindow(int id)
{
    if (id == 145)
    {
        const UIWindow* w = GetWindow(145);
        return !w || w->m_show == 0;
    }
    return id >= 0 && InRanges(kSystemRanges, id);
}

int UIWindowMgr::GetMostRecentWindowId() const
{
    return m_recentWindows.empty() ? -1 : m_recentWindows.front();
}

// ---- Rectangles and the clamp --------------------------------------------------------

void UIWindowMgr::StoreWindowRect(UIWindow* frame)
{
    if (!frame || !g_keepWindowRects ||
        std::find(m_miniPartyWnds.begin(), m_miniPartyWnds.end(), frame) != m_miniPartyWnds.end())
        return;
    m_rectByWindow[frame] = RectOf(frame);
}

void UIWindowMgr::ForgetStoredRect(UIWindow* frame)
{
    if (g_keepWindowRects)
        m_rectByWindow.erase(frame);
}

void UIWindowMgr::RememberWindowRect(int id)
{
    if (UIWindow* w = GetWindow(id))
        m_rectById[id] = RectOf(w);
}

const UIRect* UIWindowMgr::GetRememberedRect(int id) const
{
    auto it = m_rectById.find(id);
    return it == m_rectById.end() ? nullptr : &it->second;
}

void UIWindowMgr::ClearRememberedRects()
{
    m_rectById.clear();
}

void UIWindowMgr::GetClampOffset(UIWindow* frame, int* dx, int* dy, int mode)
{
    *dx = 0;
    *dy = 0;
    if (!frame)
        return;
    SnapRect window;
    window.Set(frame->m_x, frame->m_y, frame->m_width, frame->m_height);
    SnapRect screen;
    screen.Set(0, 0, m_screenWidth, m_screenHeight);
    screen.SwapEdges();
    screen.GetSnapOffset(window, dx, dy);
    if (*dx != 0 && *dy != 0)
        return;
    auto ask = [](const auto& hook, auto... args) { return hook && hook(args...); };
    const bool leader = ask(g_uiSnapHooks.isLeader, frame);
    for (const auto& [other, rect] : m_rectByWindow)
    {
        if (other == frame)
            continue;
        if (mode == 0)
        {
            if (leader &&
                (ask(g_uiSnapHooks.isAttachedToLeader, other) || ask(g_uiSnapHooks.isLinked, frame, other)))
                continue;
        }
        else if (ask(g_uiSnapHooks.isLeader, other) || ask(g_uiSnapHooks.isLinked, frame, other) ||
                 ask(g_uiSnapHooks.isAttachedToLeader, other))
            continue;
        SnapRect target;
        target.Set(rect.x, rect.y, rect.width, rect.height);
        int ox = 0, oy = 0;
        target.GetSnapOffset(window, &ox, &oy);
        if (*dx == 0)
            *dx = ox;
        if (*dy == 0)
            *dy = oy;
        if (*dx != 0 && *dy != 0)
            return;
    }
}

// ---- Small helpers -------------------------------------------------------------------

UIWindow* UIWindowMgr::FindWindowBySerial(int serial)
{
    for (UIWindow* w : m_windowList)
    {
        if (w->m_serial == serial)
            return w;
        if (UIWindow* c = w->FindChildBySerial(serial))
            return c;
    }
    return nullptr;
}

void UIWindowMgr::SetLastMadeWnd(UIWindow* window)
{
    m_lastMadeWnd = window ? window->GetRoot() : nullptr;
}

void UIWindowMgr::ResetAllWindowStates()
{
    for (UIWindow* w : m_windowList)
        w->ResetState();
}

void UIWindowMgr::GetAbsoluteOffset(const UIWindow* window, int* x, int* y) const
{
    *x = 0;
    *y = 0;
    if (window)
        window->GetAbsolutePos(x, y);
}

int UIWindowMgr::GetAbsoluteRect(const UIWindow* window, int* x, int* y, int* right, int* bottom) const
{
    GetAbsoluteOffset(window, x, y);
    *right = *x + (window ? window->m_width : 0);
    *bottom = *y + (window ? window->m_height : 0);
    return *bottom;
}

int UIWindowMgr::GetWindowIdList(int* out) const
{
    if (!out)
        return 0;
    int n = 0;
    for (const UIWindow* w : m_windowList)
        out[n++] = w->m_id;
    return n;
}

void UIWindowMgr::InvalidateAllWindows()
{
    for (UIWindow* w : m_windowList)
        w->InvalidateAll();
}

void UIWindowMgr::QueueInvalidate(UIWindow* window)
{
    if (std::find(m_invalidateQueue.begin(), m_invalidateQueue.end(), window) == m_invalidateQueue.end())
        m_invalidateQueue.push_back(window);
}

void UIWindowMgr::FlushInvalidateQueue()
{
    std::list<UIWindow*> queue;
    queue.swap(m_invalidateQueue);
    for (UIWindow* w : queue)
        w->Invalidate();
}

void UIWindowMgr::ForgetInvalidate(UIWindow* window)
{
    m_invalidateQueue.remove(window);
}

void UIWindowMgr::AddNameWaitingWindow(UIWindow* window)
{
    if (window && !IsNameWaiting(window))
        m_nameWaitingWnds.push_back(window);
}

void UIWindowMgr::OnPlayerNameArrived()
{
    std::vector<UIWindow*> waiting;
    waiting.swap(m_nameWaitingWnds);
    for (UIWindow* window : waiting)
        window->Invalidate();
}

bool UIWindowMgr::IsNameWaiting(const UIWindow* window) const
{
    return std::find(m_nameWaitingWnds.begin(), m_nameWaitingWnds.end(), window) != m_nameWaitingWnds.end();
}

void UIWindowMgr::KillFocusEdit()
{
    if (m_focusEdit)
        m_focusEdit->OnKillFocus();
}

namespace
{

template <typename Begin, typename End> UIWindow* FirstFocusable(Begin begin, End end)
{
    for (auto it = begin; it != end; ++it)
        if ((*it)->CanGetFocus())
            return *it;
    return nullptr;
}

} // namespace

void UIWindowMgr::FocusFirstSibling()
{
    if (!m_focusEdit || !m_focusEdit->m_parent)
        return;
    const auto& siblings = m_focusEdit->m_parent->m_children;
    UIWindow* next = FirstFocusable(siblings.begin(), siblings.end());
    if (next)
        SetFocusEdit(next);
    else
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
}

void UIWindowMgr::FocusLastSibling()
{
    if (!m_focusEdit || !m_focusEdit->m_parent)
        return;
    const auto& siblings = m_focusEdit->m_parent->m_children;
    UIWindow* next = FirstFocusable(siblings.rbegin(), siblings.rend());
    if (next)
        SetFocusEdit(next);
    else
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
}

void UIWindowMgr::FocusNextSibling()
{
    if (!m_focusEdit || !m_focusEdit->m_parent)
        return;
    auto& siblings = m_focusEdit->m_parent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), m_focusEdit);
    if (it != siblings.end())
        ++it;
    if (it == siblings.end())
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
    else if ((*it)->CanGetFocus())
        SetFocusEdit(*it);
}

void UIWindowMgr::FocusPrevSibling()
{
    if (!m_focusEdit || !m_focusEdit->m_parent)
        return;
    auto& siblings = m_focusEdit->m_parent->m_children;
    auto it = std::find(siblings.begin(), siblings.end(), m_focusEdit);
    if (it == siblings.begin() || it == siblings.end())
    {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
        return;
    }
    --it;
    if ((*it)->CanGetFocus())
        SetFocusEdit(*it);
}

void UIWindowMgr::SetScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    m_switches.chatWndX = 0;
    m_switches.chatWndY = height - m_switches.chatWndHeight - 10;
    // The mini-party grid is cut from the screen: the next use lays it out for this size.
    m_miniPartyAreaMgr.reset();
}

void UIWindowMgr::ResetShownFlags(bool showShortcutBar, bool showChatWindow)
{
    for (UILayoutId id : {LAYOUT_EQUIP, LAYOUT_STATUS, LAYOUT_QUEST, LAYOUT_ITEM, LAYOUT_MESSENGER_GROUP,
                          LAYOUT_SKILL_LIST, LAYOUT_OPTION, LAYOUT_SHORTEN_ITEM})
        ClearShownField(id);
    *m_layouts[LAYOUT_SHORTCUT].ShowField() = showShortcutBar ? 1 : 0;
    m_switches.chatWndShow = showChatWindow ? 1 : 0;
}

void UIWindowMgr::ReleaseWallpaper()
{
    delete m_wallpaper;
    m_wallpaper = nullptr;
}

// ---- Per-window flags ----------------------------------------------------------------

void UIWindowMgr::InitWindowFlags()
{
    if (!m_windowFlags)
        m_windowFlags = std::make_unique<std::array<std::array<int32_t, 8>, kWindowFlagIds>>();
    auto& table = *m_windowFlags;
    for (auto& flags : table)
    {
        flags.fill(0);
        flags[3] = 1;
    }
    for (int id : {15,  16,  17,  22,  23,  24,  25,  27,  28,  31,  32,  35,  39,  41,  44,  45,
                   56,  70,  73,  74,  79,  80,  88,  90,  94,  99,  100, 105, 107, 109, 110, 111,
                   113, 119, 125, 157, 174, 176, 177, 178, 179, 203, 209, 210, 275, 315, 351})
        table[static_cast<size_t>(id)][3] = 0;
    for (int id : {8, 22, 23, 24, 31, 33, 36, 40, 41, 42, 43, 44, 80, 159, 160, 161, 174, 175, 178})
        table[static_cast<size_t>(id)][5] = 1;
    for (int id : {1,   4,   15,  27,  28,  31,  41,  55,  56,  84,  88,  100, 101, 113,
                   116, 120, 121, 125, 128, 130, 145, 168, 169, 174, 181, 191, 203})
        table[static_cast<size_t>(id)][6] = 1;
    for (int id : {16,  17,  23,  24,  25,  28,  31,  32,  33,  35,  39,  41,  43,  44,  45,
                   70,  73,  74,  79,  80,  94,  105, 107, 109, 110, 111, 119, 157, 161, 174,
                   176, 177, 178, 179, 203, 209, 210, 247, 307, 316, 321, 322, 351})
        table[static_cast<size_t>(id)][7] = 1;
}

int UIWindowMgr::GetWindowFlag(int flag, unsigned int windowId) const
{
    if (flag == 3 && !UIReplayPlaying())
        return 1;
    if (flag < 0 || flag > 7 || windowId >= static_cast<unsigned>(kWindowFlagIds))
        return 0;
    return (*m_windowFlags)[windowId][static_cast<size_t>(flag)];
}
