// The window factory: every window is made by its id here.
#include "ui/UIWindowMgr.h"

#include "app/CMouse.h"
#include "app/ClientMain.h"
#include "app/CSkinMgr.h"
#include "app/login/CLoginSession.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "platform/text/Random.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"
#include "session/CPartyBookingMgr.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIPlaceholderWnd.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowIdTable.h"
#include "maps/CMapPropertyMgr.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kFactoryLayoutMessage = 34;
constexpr int kFactoryChatRoomLayoutMessage = 53;
constexpr uint32_t kFactoryRefusalColour = 255;
// The second password windows are placed at random in the lower right quarter of the
// free room; after this many draws that find no place the window is centred.
constexpr int kSecondPasswordTries = 1000;

const CBitmapRes* LoadPicture(const std::string& uiPath)
{
    CResMgr* res = CResMgr::GetInstance();
    return res ? dynamic_cast<const CBitmapRes*>(res->Get(ResolveUIPath(uiPath.c_str()))) : nullptr;
}

} // namespace

UIRectInfo* UIWindowMgr::LayoutAt(intptr_t address)
{
    for (UIRectInfo& record : m_layouts)
        if (reinterpret_cast<intptr_t>(&record) == address)
            return &record;
    return nullptr;
}

void UIWindowMgr::PrintChatLine(int msgId)
{
    if (g_uiManagerHooks.printChatLine)
        g_uiManagerHooks.printChatLine(MsgStr(msgId), kFactoryRefusalColour);
}

void UIWindowMgr::NotifyMenuIcon(int icon)
{
    if (UIWindow* menu = GetWindow(WID_MENU_ICON))
        menu->SendMsg(nullptr, 6, 281, icon);
}

UIWindow* UIWindowMgr::MakeWindow(int windowId)
{
    // A window opened by its hotkey while a party member is dragged out of the messenger
    // ends the drag: the picture would otherwise stay under the mouse over the new window.
    if (IsDraggingMiniParty())
    {
        bool byHotkey = false;
        if (CLuaBridge* lua = g_sessionMgr.m_sessionLua; lua && lua->IsOpen())
            lua->CallFunc("IsBeHaviorOfWindow", "d>b", GetHotKeyBehavior(), &byHotkey);
        if (byHotkey && IsDraggingMiniParty())
        {
            m_dragMiniPartyWnd->m_state = 1;
            RemoveWindow(m_dragMiniPartyWnd);
            m_dragMiniPartyWnd = nullptr;
        }
    }
    // Before the id is looked at: ids without an entry count as recent too.
    PushRecentWindow(windowId);
    const bool wasOpen = GetWindow(windowId) || DedicatedOrNull(windowId);
    UIWindow* w = Build(windowId);
    if (!w)
        return nullptr;
    if (!wasOpen)
        KeepClearOfInterface(w, windowId);
    w->SetId(windowId);
    m_windowById[windowId] = w;
    m_lastMadeWnd = w->GetRoot();
    TraceStep(("window " + std::to_string(windowId) + " made at " + std::to_string(w->m_x) + "," +
               std::to_string(w->m_y) + " " + std::to_string(w->m_width) + "x" + std::to_string(w->m_height))
                  .c_str());
    return w;
}

UIWindow* UIWindowMgr::Build(int id)
{
    switch (id)
    {
    case WID_BASIC_INFO:
        return LoginReopen();
    case WID_GUILD:
        return MakeGuildWindow();
    case WID_MESSENGER_TAB:
        if (UIWindow* group = MakeWindow(WID_MESSENGER_GROUP))
            group->SendMsg(nullptr, 6, 210, m_layouts[LAYOUT_MESSENGER_GROUP].extras[1] != 0 ? 2 : 1);
        return nullptr;
    case WID_ITEM_STORE_SUB1:
    case WID_ITEM_STORE_SUB2:
    case WID_ITEM_STORE_SUB3:
    case WID_ITEM_STORE_SUB4:
    case WID_ITEM_STORE_SUB5:
    case WID_ITEM_STORE_SUB6:
    case WID_ITEM_STORE_SUB7:
    case WID_ITEM_STORE_SUB8:
        return MakeItemStoreSub(id);
    case WID_SECOND_PASSWORD_INPUT:
    case WID_SECOND_PASSWORD_EDIT:
        return MakeSecondPassword(id);
    case WID_NEW_SELECT_CHAR:
    case WID_NEW_MAKE_CHAR:
        return MakeCharacterWindow(id);
    case WID_REFINING:
    case WID_GRADE_ENCHANT:
    case WID_ENCHANT:
        return MakeCraftingWindow(id);
    default:
        break;
    }
    const UIWindowIdRow* row = UIWindowIdTable::Find(id);
    if (!row)
        return nullptr;
    if (row->foundBy == UIFoundBy::Extra)
    {
        UIWindow* w = MakeExtraWindow(id);
        if (w)
            w->SetShow(1);
        return w;
    }
    return BuildFromTable(id);
}

namespace
{

// The size the table leaves to the factory.
void SpecialSize(UIWindowMgr& mgr, int id, int& w, int& h)
{
    const int W = mgr.m_screenWidth, H = mgr.m_screenHeight;
    switch (id)
    {
    case WID_NEW_CHAT:
        w = 600, h = mgr.m_switches.chatWndHeight;
        break;
    case WID_CANDIDATE:
        if (g_languageType == 2)
            w = 120, h = 212;
        else
            w = 292, h = 34;
        break;
    case WID_PARTY_SETTING:
        w = 130, h = g_sessionMgr.GetPartyMemberCount() > 0 ? 245 : 180;
        break;
    // Nine figures a row once the list holds more than twelve characters.
    case WID_SEL_CHAR_FOR_U_SERVER:
        w = g_loginSession.userServerCharCount > 12 ? 783 : 540, h = 400;
        break;
    case WID_VQ_MAP:
    case WID_CONTROL_RECT:
    case WID_VIDEO:
        w = W, h = H;
        break;
    case WID_QUEST_DISPLAY:
        w = mgr.IsNewUIQuil() ? 190 : 250, h = 400;
        break;
    case WID_ENTRY_QUEUE_STAND_BY:
    case WID_ENTRY_QUEUE_REQUEST:
        w = 280, h = 120;
        break;
    case WID_MILEAGE:
        if (const CBitmapRes* image =
                LoadPicture(platform::AcpLiteral("유저인터페이스\\basic_interface\\mileage_bg1.bmp")))
            w = image->GetWidth(), h = image->GetHeight();
        else
            w = 150, h = 70;
        break;
    case WID_MINI_MAP:
        w = mgr.Layout(LAYOUT_MINIMAP).width, h = mgr.Layout(LAYOUT_MINIMAP).height;
        break;
    case WID_RENDER_TARGET:
        w = static_cast<int>(static_cast<float>(W) * 0.25f);
        h = static_cast<int>(static_cast<float>(H) * 0.25f);
        break;
    case WID_MENU_ICON:
        w = 374, h = 286;
        break;
    case WID_QUIL_NEW_DIALOG:
        w = W, h = 242;
        break;
    default:
        break;
    }
}

} // namespace

UIWindow* UIWindowMgr::BuildFromTable(int id)
{
    const UIWindowIdRow& row = *UIWindowIdTable::Find(id);
    const int W = m_screenWidth, H = m_screenHeight;

    // Refusals and the steps that come first.
    switch (id)
    {
    case WID_MESSENGER_GROUP:
        if (UIReplayPlaying() && g_uiReplayHooks.recordedMessengerShown &&
            !g_uiReplayHooks.recordedMessengerShown())
            return nullptr;
        break;
    case WID_MERCHANT_ITEM:
    {
        const int mapType = g_uiManagerHooks.currentMapType ? g_uiManagerHooks.currentMapType() : -1;
        const CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
        if (mapType >= 0 && (!properties || !properties->Find(mapType, 40)))
        {
            // The refusal brings the chat window up so that its line is seen.
            SendMsg(3);
            PrintChatLine(2380);
            return nullptr;
        }
        break;
    }
    case WID_PET_INFO:
        if (g_sessionMgr.m_petId == -1)
            return nullptr;
        break;
    case WID_HOMUN_INFO:
        if (g_sessionMgr.m_homunId == -1)
            return nullptr;
        break;
    case WID_MER_INFO:
        if (g_sessionMgr.m_mercId == -1)
            return nullptr;
        break;
    case WID_MEMORIAL_DUN:
        if (g_sessionMgr.m_memorial.text.empty())
            return nullptr;
        break;
    case WID_ESC_OPTION:
        if (Dedicated(WID_MACRO_DETECTOR))
            return nullptr;
        break;
    case WID_BANK_NEW:
    {
        const std::pair<int, int> kBusy[] = {{WID_REFINING, 3014},
                                             {WID_GRADE_ENCHANT, 3717},
                                             {WID_ENCHANT, 3845},
                                             {WID_EXPANDED_BARTERMARKET, 3967}};
        for (const auto& [busy, msg] : kBusy)
            if (GetWindow(busy))
            {
                PrintChatLine(msg);
                return nullptr;
            }
        break;
    }
    case WID_EXPANDED_BARTERMARKET:
        if (GetWindow(WID_BANK_NEW))
        {
            DeleteWindow(WID_BANK_NEW);
            PrintChatLine(3966);
        }
        break;
    case WID_EXPANDED_BARTER_ITEM_PURCHASE:
        if (GetWindow(WID_BANK_NEW))
            return nullptr;
        break;
    case WID_SEEK_PARTY_MB:
        if (Dedicated(id))
        {
            if (!GetWindow(WID_SEEK_PARTY))
                DeleteWindow(id);
            return nullptr;
        }
        if (GetWindow(WID_SEEK_PARTY))
            return nullptr;
        break;
    case WID_SEEK_PARTY_LIST:
    case WID_PRIVATE_AIRPLANE:
        if (Dedicated(id))
        {
            DeleteWindow(id);
            return nullptr;
        }
        break;
    case WID_MERCHANT_ITEM_PURCHASE_MSG:
        if (GetWindow(id))
            DeleteWindow(id);
        break;
    case WID_SPELL_LIST:
        if (UIWindow* open = Dedicated(id))
        {
            Dedicated(id) = nullptr;
            RemoveWindow(open);
        }
        break;
    case WID_CHOICE_PACKAGE_ITEM_BOX:
        DeleteWindow(id);
        break;
    case WID_RENEW_QUEST:
    case WID_RENEW_DETAIL_QUEST_INFO:
        RecordWindowOpened(WID_RENEW_QUEST);
        break;
    default:
        break;
    }

    UIWindow* open = nullptr;
    if (row.foundBy == UIFoundBy::Member)
        open = Dedicated(id);
    else if (row.foundBy == UIFoundBy::Id)
    {
        open = GetWindow(id);
        // The window of the id must be the id's own (a shared id may hold another class).
        if (open && open->m_id != id)
            open = nullptr;
    }
    if (id == WID_MERCHANT_ITEM_PURCHASE_MSG || id == WID_SPELL_LIST)
        open = nullptr;

    auto applyLayer = [&](UIWindow* w)
    {
        w->m_layer = row.layer;
        if (!(row.flags & ROW_NO_SORT))
            SortByLayer();
    };
    auto sendLayout = [&](UIWindow* w)
    {
        if (row.flags & ROW_MSG34_ZERO)
            w->SendMsg(nullptr, kFactoryLayoutMessage, 0);
        if (row.layout == LAYOUT_NONE)
            return;
        if (id == WID_REPLAY_REC_CONTROL && !UIReplayRecording())
            return;
        w->SendMsg(nullptr, (row.flags & ROW_MSG53) ? kFactoryChatRoomLayoutMessage : kFactoryLayoutMessage,
                   reinterpret_cast<intptr_t>(&m_layouts[row.layout]));
    };
    auto sessionShown = [&](int id2) -> int
    {
        switch (id2)
        {
        case WID_N_CASH_CALL:
            return m_cashButtonShown;
        case WID_MILEAGE:
            return m_mileageButtonShown;
        case WID_OPEN_ROULLETTE:
            return m_rouletteButtonShown;
        case WID_VIEW_CAMERA_INFO:
            return m_cameraInfoShown;
        case WID_MAP_NAME:
            return IsNewUIQuil() ? 1 : 0;
        default:
            return -1;
        }
    };
    auto showField = [&]
    {
        if (row.flags & ROW_SHOW_FIELD)
            if (int32_t* shown = m_layouts[row.layout].ShowField())
                *shown = 1;
    };

    if (open)
    {
        if (row.flags & ROW_ONCE)
            return nullptr;
        if (!(row.flags & ROW_AS_IS))
        {
            if (sessionShown(id) >= 0)
                open->SetShow(sessionShown(id));
            else if (row.flags & ROW_HIDE_ON_REUSE)
                open->SetShow(0);
            else if (id == WID_TRANS_MENU)
            {
                open->SetShow(1);
                BringToTop(open);
            }
            else if (id == WID_ILLUST)
            {
                open->SendMsg(nullptr, kFactoryLayoutMessage, -1);
                open->SetShow(1);
            }
            else if (!(row.flags & (ROW_HIDDEN | ROW_SHOW_CREATE_ONLY)) && row.foundBy != UIFoundBy::New)
                open->SetShow(1);
            if (row.flags & ROW_LAYOUT_ON_REUSE)
                sendLayout(open);
            if ((row.flags & ROW_LAYER_ON_REUSE) && row.layer >= 0)
                applyLayer(open);
            showField();
            switch (id)
            {
            case WID_MINIMAP_ZOOM:
                MakeWindow(WID_MAP_NAME);
                break;
            case WID_VQ_MAP:
                BringToTop(open);
                BringToTop(Dedicated(WID_NAVIGATION_V4));
                break;
            case WID_MACRO_REPORTER:
                m_macroReportFlag = 1;
                break;
            case WID_RENEW_QUEST:
                DeleteWindow(WID_NOTIFY_QUEST);
                break;
            default:
                break;
            }
        }
        if (row.icon)
            NotifyMenuIcon(row.icon);
        return open;
    }

    if (id == WID_ITEM || id == WID_NAVIGATION_V4)
        RecordWindowOpened(id);

    UIWindow* w = UIWindowFactory::Construct(row);
    if (HasDedicated(id))
        Dedicated(id) = w;
    const bool selfBuilt =
        (id == WID_ENTRY_QUEUE_STAND_BY || id == WID_ENTRY_QUEUE_REQUEST) && UIWindowFactory::HasCreator(id);
    if (!selfBuilt)
    {
        int width = row.width, height = row.height;
        if (width < 0 || height < 0)
            SpecialSize(*this, id, width, height);
        w->Create(width, height);
        int x = UIWindowIdTable::Place(row.x, W, H, width, height);
        int y = UIWindowIdTable::Place(row.y, W, H, width, height);
        bool moved = row.x.kind != UIPlaceRule::None;
        switch (id)
        {
        case WID_MEMORIAL_DUN:
            if (m_switches.memorialDunX >= 0 && m_switches.memorialDunY >= 0)
                x = m_switches.memorialDunX, y = m_switches.memorialDunY;
            else
                x = 0, y = 310;
            break;
        case WID_N_CASH_CALL:
            if (IsNewUIQuil())
                x = W - 60, y = 198;
            else
                x = W - 187, y = 16;
            break;
        case WID_QUEST_DISPLAY:
            if (IsNewUIQuil())
                x = W - 195, y = 253;
            else
                x = W - 320, y = 150;
            break;
        case WID_ENTRY_QUEUE_STAND_BY:
        case WID_ENTRY_QUEUE_REQUEST:
            x = (W - width) / 2;
            y = (H - height) / 2;
            break;
        case WID_OPEN_MAIL_BOX:
            if (IsNewUIQuil())
                x = W - 103, y = 202;
            else
                x = W - 234, y = 16;
            break;
        case WID_MILEAGE:
            if (const CBitmapRes* image =
                    LoadPicture(platform::AcpLiteral("유저인터페이스\\basic_interface\\mileage_bg1.bmp")))
            {
                if (Dedicated(WID_N_CASH_CALL))
                    x = W - 292, y = 11;
                else
                    x = W - image->GetWidth() - 340, y = 12;
            }
            else
                x = W - 480, y = 12;
            break;
        case WID_EDITCTRL:
            x = g_mouse.GetX();
            y = g_mouse.GetY();
            break;
        case WID_VIEW_CAMERA_INFO:
            if (const UIWindow* minimap = Dedicated(WID_MINI_MAP))
                x = minimap->m_x, y = minimap->m_y + minimap->m_height + 20;
            else
                x = W - 200, y = 200;
            break;
        case WID_NAVIGATIONROADICON:
        case WID_NAVIGATION_RUIDE:
        {
            const UIWindow* navigation = Dedicated(WID_NAVIGATION_V4);
            const int ax = navigation ? navigation->m_x : 200, ay = navigation ? navigation->m_y : 200;
            if (id == WID_NAVIGATIONROADICON)
                x = ax + 113, y = ay + 211;
            else
                x = ax + 272, y = ay;
            break;
        }
        case WID_RENEW_DETAIL_QUEST_INFO:
            if (const UIWindow* quest = GetWindow(WID_RENEW_QUEST))
                x = quest->m_x + quest->m_width, y = quest->m_y;
            else
                x = (W - width) / 2, y = (H - height) / 2;
            break;
        case WID_NOTE:
            if (const UIWindow* shop = Dedicated(WID_MERCHANT_SHOP_MAKE))
                x = shop->m_x + shop->m_width + 5, y = shop->m_y;
            else
                x = (W - width) / 2, y = (H - height) / 2;
            break;
        default:
            if (row.x.kind == UIPlaceRule::Special)
                moved = false;
            break;
        }
        if (moved)
            w->Move(x, y);
    }
    if ((row.flags & ROW_NO_SORT) && row.layer >= 0)
        w->m_layer = row.layer;
    if (id == WID_MAP_NAME)
        w->SendMsg(nullptr, 29);
    if (row.flags & ROW_INSERT_BOTTOM)
        m_windowList.push_front(w);
    else
        AddWindow(w);
    sendLayout(w);
    if (id == WID_PRIVATE_AIRPLANE)
        w->SendMsg(nullptr, 154, 505);
    if (row.flags & ROW_SNAP)
        if (g_uiSnapHooks.registerWindow)
            g_uiSnapHooks.registerWindow(w);
    if (sessionShown(id) >= 0)
        w->SetShow(sessionShown(id));
    else if (row.flags & ROW_HIDE_ON_CREATE)
        w->SetShow(0);
    else if (!(row.flags & ROW_HIDDEN) && row.foundBy != UIFoundBy::New)
        w->SetShow(1);
    showField();
    if (row.layer >= 0 && !(row.flags & ROW_NO_SORT))
        applyLayer(w);
    if (row.icon)
        NotifyMenuIcon(row.icon);
    switch (id)
    {
    case WID_STATUS:
        DeleteWindow(WID_NOTIFY_LEVEL_UP);
        break;
    case WID_MINIMAP_ZOOM:
        MakeWindow(WID_MAP_NAME);
        break;
    case WID_ITEM_PURCHASE:
        MakeWindow(WID_ITEM_PARAM_CHANGE_DISPLAY);
        break;
    case WID_MESSENGER_GROUP:
        // An open messenger window is reused as it stands (its tab, its list and a member
        // being dragged out of it stay), not closed through id 69 and built again.
        break;
    case WID_NEW_SKILL_LIST:
        DeleteWindow(WID_NOTIFY_JOB_LEVEL_UP);
        break;
    case WID_MERCHANT_SHOP_MAKE:
        MakeWindow(WID_MERCHANT_MIRROR_ITEM);
        break;
    case WID_BUYING_STORE_MAKE:
        MakeWindow(WID_BUYING_STORE_MIRROR_ITEM);
        break;
    case WID_MEMORIAL_DUN:
        g_memorialDunWndOpen = 1;
        break;
    case WID_VQ_MAP:
        BringToTop(Dedicated(WID_NAVIGATION_V4));
        break;
    case WID_SEEK_PARTY:
        g_partyBookingMgr.registerWindowOpen = 1;
        break;
    case WID_MACRO_REPORTER:
        m_macroReportFlag = 1;
        break;
    case WID_RENEW_QUEST:
        DeleteWindow(WID_NOTIFY_QUEST);
        break;
    case WID_QUEST_DISPLAY:
        KeepQuestDisplayClear();
        break;
    default:
        break;
    }
    // The quest display is built and added, but the caller gets nothing.
    if (id == WID_QUEST_DISPLAY)
        return nullptr;
    return w;
}

UIWindow* UIWindowMgr::LoginReopen()
{
    UIWindow* w = Dedicated(WID_BASIC_INFO);
    if (!w)
    {
        const UIWindowIdRow& row = *UIWindowIdTable::Find(WID_BASIC_INFO);
        w = UIWindowFactory::Construct(row);
        Dedicated(WID_BASIC_INFO) = w;
        const UIRectInfo& record = m_layouts[LAYOUT_BASIC_INFO];
        if (IsNewUIQuil())
            w->Create(237, 63);
        else
            w->Create(record.width, record.height);
        w->Move(0, 0);
        AddWindow(w);
        w->SendMsg(w, kFactoryLayoutMessage, reinterpret_cast<intptr_t>(&m_layouts[LAYOUT_BASIC_INFO]));
        w->SendMsg(w, 14);
        if (g_uiSnapHooks.registerLeader)
            g_uiSnapHooks.registerLeader(w);
    }
    if (UIReplayPlaying())
    {
        const int shown =
            g_uiReplayHooks.recordedBasicWindowShown && g_uiReplayHooks.recordedBasicWindowShown();
        w->SetShow(shown);
        if (UIWindow* buttons = GetWindow(WID_BUTTONS_OF_BASIC))
            buttons->SetShow(shown);
    }
    else
        w->SetShow(1);
    // The basic window is registered under its id before the others open around it.
    w->SetId(WID_BASIC_INFO);
    m_windowById[WID_BASIC_INFO] = w;
    if (!m_reopenWindows.empty())
    {
        const std::list<int> ids = m_reopenWindows;
        for (int id : ids)
        {
            if (id == WID_MINI_PARTY)
                RebuildMiniPartyWindows();
            else
                MakeWindow(id);
        }
    }
    else
    {
        const std::pair<int, UILayoutId> kShown[] = {
            {WID_ITEM, LAYOUT_ITEM},
            {WID_EQUIP, LAYOUT_EQUIP},
            {WID_STATUS, LAYOUT_STATUS},
            {WID_OPTION, LAYOUT_OPTION},
            {WID_NEW_SKILL_LIST, LAYOUT_SKILL_LIST},
            {WID_RENEW_QUEST, LAYOUT_QUEST},
            {WID_MESSENGER_TAB, LAYOUT_MESSENGER_GROUP},
        };
        for (const auto& [id, layout] : kShown)
            if (const int32_t* shown = m_layouts[layout].ShowField(); shown && *shown)
                MakeWindow(id);
        const CSessionOptions* options = g_sessionMgr.Options();
        if (g_reopenCondition[0] == 1 && g_reopenCondition[1] == 1 && options &&
            options->GetOptionInt("SPRITEMODE", 0) == 2 && options->GetOptionInt("TEXTUREMODE", 0) == 2)
            MakeWindow(WID_GRAPHIC_SETTING);
        if (g_sessionMgr.HasTracingAchievements())
            MakeWindow(WID_ACH_TRACING);
        if (m_macroReportFlag == 1)
            MakeWindow(WID_MACRO_REPORTER);
        RebuildMiniPartyWindows();
    }
    if (g_uiManagerHooks.minimapZoomOn && g_uiManagerHooks.minimapZoomOn())
        MakeWindow(WID_MINIMAP_ZOOM);
    ShowWindow(WID_NEW_CHAT, m_switches.chatWndShow);
    ShowWindow(WID_SHORT_CUT, *m_layouts[LAYOUT_SHORTCUT].ShowField());
    KeepShortcutBarsClear();
    KeepQuestDisplayClear();
    ShowWindow(WID_ITEM_DROP_CNT, 0);
    return w;
}

UIWindow* UIWindowMgr::MakeGuildWindow()
{
    UIRectInfo& record = m_layouts[LAYOUT_GUILD];
    if (!record.IsValid())
    {
        record.x = 0, record.y = 34, record.width = 400, record.height = 317;
        record.extras[0] = 0;
    }
    return MakeWindow(WID_GUILD_INFO_MANAGE + record.extras[0]);
}

UIWindow* UIWindowMgr::MakeItemStoreSub(int id)
{
    const int index = id == WID_ITEM_STORE_SUB8 ? 7 : id - WID_ITEM_STORE_SUB1;
    if (UIWindow* open = Dedicated(id))
    {
        open->SetShow(1);
        return open;
    }
    UIWindow* w = UIWindowFactory::Construct(*UIWindowIdTable::Find(id));
    Dedicated(id) = w;
    w->Create(140, 145);
    if (id == WID_ITEM_STORE_SUB8)
        w->Move(CentreX(200), ScaleY(200));
    AddWindow(w);
    w->SendMsg(nullptr, kFactoryLayoutMessage,
               reinterpret_cast<intptr_t>(&m_layouts[LAYOUT_ITEM_STORE_SUB0 + index]));
    w->SetShow(1);
    return w;
}

void UIWindowMgr::PlaceSecondPassword(UIWindow* w)
{
    const int rx = m_screenWidth - 540;
    const int ry = m_screenHeight - 365;
    // Only the lower right quarter of the free room is taken; a screen with no such room
    // has no place and gets the centre, as does a run of unlucky draws.
    if (rx > 2 && ry > 2)
        for (int tries = 0; tries < kSecondPasswordTries; ++tries)
        {
            const int x = platform::Random::Next() % rx;
            const int y = platform::Random::Next() % ry;
            if (rx / 2 < x && x < rx && ry / 2 < y && y < ry)
            {
                w->Move(x, y);
                return;
            }
            platform::Random::Next();
            platform::Random::Next();
        }
    w->Move(rx / 2, ry / 2);
}

UIWindow* UIWindowMgr::MakeSecondPassword(int id)
{
    UIWindow* w = Dedicated(id);
    if (!w)
    {
        w = UIWindowFactory::Construct(*UIWindowIdTable::Find(id));
        Dedicated(id) = w;
        w->Create(540, 365);
        PlaceSecondPassword(w);
        AddWindow(w);
    }
    w->SetShow(1);
    return w;
}

UIWindow* UIWindowMgr::MakeCharacterWindow(int id)
{
    const int W = m_screenWidth, H = m_screenHeight;
    const bool select = id == WID_NEW_SELECT_CHAR;
    const std::string picture =
        platform::AcpLiteral(select ? "유저인터페이스\\select_character_ver3\\bg_back1.tga"
                                    : "유저인터페이스\\make_character_ver2\\bg_back2.tga");
    UIWindow* background = UIWindowFactory::ConstructPicture(picture, select ? 5 : 1);
    int bw = 1028, bh = 768;
    if (select)
    {
        // Sized to its picture; a missing picture leaves the design screen's size.
        const CBitmapRes* image = LoadPicture(picture);
        bw = image ? image->GetWidth() : 1024;
        bh = image ? image->GetHeight() : 768;
        background->Create(bw, bh);
        background->Move((W - bw) / 2, (H - bh) / 2);
    }
    else
    {
        background->Create(bw, bh);
        background->Move((W - bw) / 2 - 2, (H - bh) / 2);
    }
    AddWindow(background);
    UIWindow* w = UIWindowFactory::Construct(*UIWindowIdTable::Find(id));
    if (select)
    {
        Dedicated(id) = w;
        w->Create(bw, bh);
        w->Move((W - bw) / 2, (H - bh) / 2);
    }
    else
    {
        w->Create(794, 422);
        w->Move((W - 794) / 2, (H - 422) / 2 - 70);
    }
    AddWindow(w);
    return w;
}

UIWindow* UIWindowMgr::MakeCraftingWindow(int id)
{
    const UIWindowIdRow& row = *UIWindowIdTable::Find(id);
    const int W = m_screenWidth, H = m_screenHeight;
    const int x = UIWindowIdTable::Place(row.x, W, H, row.width, row.height);
    const int y = UIWindowIdTable::Place(row.y, W, H, row.width, row.height);
    int mailMsg = 2991, bankMsg = 3013;
    if (id == WID_GRADE_ENCHANT)
        mailMsg = 3714, bankMsg = 3716;
    else if (id == WID_ENCHANT)
        mailMsg = 3842, bankMsg = 3844;
    auto closeMailAndBank = [&]
    {
        if (UIWindow* inbox = Dedicated(WID_RODEX_INBOX))
        {
            DeleteWindow(WID_RODEX_COMPOSE);
            DeleteWindow(WID_RODEX_CONTENTS);
            inbox->SendMsg(nullptr, 6, 196);
            PrintChatLine(mailMsg);
        }
        if (Dedicated(WID_BANK_NEW))
        {
            DeleteWindow(WID_BANK_NEW);
            PrintChatLine(bankMsg);
        }
    };
    if (id != WID_ENCHANT)
    {
        if (UIWindow* item = MakeWindow(WID_ITEM))
            item->Move(x + row.width, y + row.height - item->m_height);
        closeMailAndBank();
    }
    UIWindow* w = GetWindow(id);
    if (!w || w->m_id != id)
    {
        w = UIWindowFactory::Construct(row);
        w->Create(row.width, row.height);
        w->Move(x, y);
        AddWindow(w);
        // A stand-in stays hidden until its class is built.
        if (UIWindowFactory::IsPlaceholder(id))
            w->SetShow(0);
    }
    if (id == WID_ENCHANT)
        closeMailAndBank();
    return w;
}

UIWindow* UIWindowMgr::MakeExtraWindow(int windowId)
{
    CLuaBridge* lua = g_sessionMgr.m_sessionLua;
    int width = 0, height = 0, lx = 0, ly = 0;
    if (!lua || !lua->CallFunc("GetWindowInfo", "d>dddd", windowId, &width, &height, &lx, &ly))
        return nullptr;
    const int W = m_screenWidth, H = m_screenHeight;
    const int designX = static_cast<int>(static_cast<int64_t>(W) * lx / 1024);
    const int designY = static_cast<int>(static_cast<int64_t>(H) * ly / 768);
    if (UIWindow* open = GetWindow(windowId))
        return open;
    const UIWindowIdRow* row = UIWindowIdTable::Find(windowId);
    if (!row || !*row->className)
        return nullptr;
    UIWindow* w = UIWindowFactory::Construct(*row);
    if (HasDedicated(windowId))
        Dedicated(windowId) = w;
    int x = designX, y = designY;
    if (const UIRect* remembered = GetRememberedRect(windowId))
        x = remembered->x, y = remembered->y;
    else
    {
        // The saved option of the place, with the design place when there is none.
        int value = -1;
        if (lua->CallFunc("l_GetOptionValue", "s>d", "", &value) && value != -1)
            x = y = value;
    }
    w->SetId(windowId);
    w->Create(width, height);
    if (x < 0 || x > W - width || y < 0 || y > H - height)
        x = designX, y = designY;
    w->Move(x, y);
    AddWindow(w);
    if (windowId == WID_QUIK_SLOT)
        w->SendMsg(nullptr, kFactoryLayoutMessage, reinterpret_cast<intptr_t>(&m_layouts[LAYOUT_QUICK_SLOT]));
    if (windowId == WID_SERACH_STORE_INFO)
        g_sessionMgr.m_storeSearch.windowOpen = 1;
    return w;
}
