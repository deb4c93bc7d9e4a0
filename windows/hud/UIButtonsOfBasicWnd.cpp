#include "windows/hud/UIButtonsOfBasicWnd.h"

#include "3dlib/CDCBitmap.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "data/queue/CEntryQueueMgr.h"
#include "data/social/CGuildInfo.h"
#include "session/CSessionMgr.h"
#include "session/CSessionOptions.h"
#include "ui/UIReplayHooks.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/MenuActions.h"
#include "windows/login/UIDialogParts.h"

#include <algorithm>
#include <string>

namespace UIButtonsOfBasicWndTable
{

struct ButtonDef
{
    int id;
    const char* base;
    const char* endings[3];
};

// In the order they are built.
constexpr ButtonDef kButtons[] = {
    {UIButtonsOfBasicWnd::INFO, "basic_interface\\info", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::SKILL, "basic_interface\\skill", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::ITEM, "basic_interface\\item", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::MAP, "basic_interface\\map", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::PARTY, "basic_interface\\party", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::GUILD, "basic_interface\\guild", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::QUEST, "basic_interface\\quest", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::OPTION, "basic_interface\\option", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::BOOKING, "basic_interface\\booking", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::REPLAY_RECORD, "replay_interface\\rec", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::BATTLE_FIELD, "basic_interface\\btn_battle_field", {"1.bmp", "2.bmp", "3.bmp"}},
    {UIButtonsOfBasicWnd::NAVIGATION, "navigation_interface\\btn_Navigation", {"_a.bmp", "_b.bmp", "_c.bmp"}},
    {UIButtonsOfBasicWnd::BANK, "basic_interface\\btn_bank", {"_a.bmp", "_b.bmp", "_c.bmp"}},
    {UIButtonsOfBasicWnd::STATUS, "basic_interface\\btn_status", {"_a.bmp", "_b.bmp", "_c.bmp"}},
    {UIButtonsOfBasicWnd::MAIL, "basic_interface\\rodexsystem\\renewal\\mail", {"_1.bmp", "_2.bmp", "_3.bmp"}},
    {UIButtonsOfBasicWnd::ACHIEVEMENT, "VQ_menu_icon\\achievement", {"_1.bmp", "_2.bmp", "_3.bmp"}},
};

// The order of the layout.
constexpr int kLayoutOrder[] = {
    UIButtonsOfBasicWnd::STATUS, UIButtonsOfBasicWnd::INFO,     UIButtonsOfBasicWnd::SKILL,
    UIButtonsOfBasicWnd::ITEM,   UIButtonsOfBasicWnd::BOOKING,  UIButtonsOfBasicWnd::PARTY,
    UIButtonsOfBasicWnd::GUILD,  UIButtonsOfBasicWnd::BATTLE_FIELD, UIButtonsOfBasicWnd::QUEST,
    UIButtonsOfBasicWnd::MAP,    UIButtonsOfBasicWnd::NAVIGATION, UIButtonsOfBasicWnd::OPTION,
    UIButtonsOfBasicWnd::BANK,   UIButtonsOfBasicWnd::REPLAY_RECORD, UIButtonsOfBasicWnd::MAIL,
    UIButtonsOfBasicWnd::ACHIEVEMENT,
};

constexpr int kFallbackSize = 24;
constexpr uint32_t kFadeAlpha = 128;

void Toggle(int id)
{
    MenuActions::Toggle(id);
}

} // namespace UIButtonsOfBasicWndTable

UIBitmapButton* UIButtonsOfBasicWnd::Button(int controlId) const
{
    for (UIBitmapButton* b : m_buttons)
        if (b && b->m_id == controlId)
            return b;
    return nullptr;
}

void UIButtonsOfBasicWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIButtonsOfBasicWndTable;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        const ButtonDef& def = kButtons[i];
        auto* button = new UIBitmapButton;
        const std::string base = UIPath(def.base);
        UIDialogParts::PlaceButton(this, button, def.id, 0, 0,
                                   {base + def.endings[0], base + def.endings[1], base + def.endings[2]},
                                   kFallbackSize, kFallbackSize);
        // Each button (its fade timed from its making) and then the window fade towards
        // half opacity.
        button->m_alphaTarget = kFadeAlpha;
        m_buttons[i] = button;
    }
    LayoutButtons();
    FadeTo(kFadeAlpha);
}

bool UIButtonsOfBasicWnd::BattleFieldShown()
{
    const CSessionOptions* options = g_sessionMgr.Options();
    return options && options->showBattleFieldIcon != 0;
}

void UIButtonsOfBasicWnd::LayoutButtons()
{
    using namespace UIButtonsOfBasicWndTable;
    int x = 0, y = 0;
    int height = 0;
    const bool battleField = BattleFieldShown();
    for (int id : kLayoutOrder)
    {
        UIBitmapButton* b = Button(id);
        if (!b)
            continue;
        if (id == BATTLE_FIELD && !battleField)
        {
            b->Move(-100, -100);
            continue;
        }
        const int w = b->m_width, h = b->m_height;
        b->Move(x, y);
        height = std::max(height, y + h);
        // A row too narrow for one more button of this width ends here; the window
        // already covers the row that starts.
        if (m_width < x + 2 * w)
        {
            x = 0;
            y += h;
            height = std::max(height, y + h);
        }
        else
            x += w;
        Resize(m_width, height);
    }
}

void UIButtonsOfBasicWnd::DrawButtons()
{
    const bool battleField = BattleFieldShown();
    for (UIBitmapButton* b : m_buttons)
    {
        if (!b || !b->m_surface || (b->m_id == BATTLE_FIELD && !battleField))
            continue;
        b->m_surface->BltToBackBuffer(m_x + b->m_x, m_y + b->m_y, b->m_width, b->m_height, kTint);
    }
}

bool UIButtonsOfBasicWnd::AllowedInReplay(int controlId) const
{
    if (!g_uiReplayHooks.recordedBasicWindowShown || !g_uiReplayHooks.recordedBasicWindowShown())
        return false;
    auto option = [](int n) { return g_uiReplayHooks.viewOption && g_uiReplayHooks.viewOption(n); };
    switch (controlId)
    {
    case MAP:
    case QUEST:
        return true;
    case INFO:
        return option(1);
    case ITEM:
        return option(2);
    case SKILL:
        return option(3);
    case PARTY:
        return option(4);
    case STATUS:
        return option(8);
    default:
        return false;
    }
}

void UIButtonsOfBasicWnd::Press(int controlId)
{
    using namespace UIButtonsOfBasicWndTable;
    switch (controlId)
    {
    case INFO: Toggle(WID_EQUIP); break;
    case SKILL: Toggle(WID_NEW_SKILL_LIST); break;
    case ITEM: Toggle(WID_ITEM); break;
    case MAP: Toggle(WID_VQ_MAP); break;
    case PARTY: Toggle(69); break;
    case GUILD:
    {
        Toggle(g_guildInfo.guildId >= 1 ? WID_GUILD : WID_GUILD_HELPER);
        break;
    }
    case QUEST: Toggle(WID_RENEW_QUEST); break;
    case OPTION: Toggle(WID_ESC_OPTION); break;
    case BOOKING: Toggle(169); break;
    case REPLAY_RECORD: MenuActions::ToggleReplayRecording(); break;
    case BATTLE_FIELD:
        // While an application stands the button asks how it stands instead.
        if (const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance(); queues && queues->IsWaiting())
            queues->SendStatusRequest();
        else
            Toggle(WID_ENTRY_QUEUE);
        break;
    case NAVIGATION: MenuActions::ToggleNavigation(this); break;
    case BANK: MenuActions::SendBankRequest(); break;
    case STATUS: Toggle(WID_STATUS); break;
    case MAIL:
        if (!MenuActions::RefuseMail())
            Toggle(WID_RODEX_INBOX);
        break;
    case ACHIEVEMENT: Toggle(WID_ACHIEVEMENT); break;
    case BATTLE_FIELD_WINDOW: Toggle(191); break;
    default: break;
    }
}

int64_t UIButtonsOfBasicWnd::SendMsg(UIWindow* /*sender*/, int msg, intptr_t a, intptr_t /*b*/, intptr_t /*c*/,
                                     intptr_t /*d*/)
{
    if (msg == kMsgLayout)
    {
        LayoutButtons();
        return 0;
    }
    if (msg != 6)
        return 0;
    const int id = static_cast<int>(a);
    if (UIReplayPlaying() && id != 266 && !AllowedInReplay(id))
        return 0;
    Press(id);
    return 0;
}
