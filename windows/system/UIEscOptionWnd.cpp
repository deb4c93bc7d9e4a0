#include "windows/system/UIEscOptionWnd.h"

#include "app/CModeMgr.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/common/ControlBitmaps.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/hud/UIShortcutSlots.h"
#include "windows/login/UIDialogParts.h"

#include <string>
#include <vector>

namespace UIEscOptionWndLayout
{

struct ButtonDef
{
    const char* name;
    int id;
};

// The seven buttons in their order.
constexpr ButtonDef kButtons[] = {
    {"esc_01", UIEscOptionWnd::kCharSelect}, {"esc_001", UIEscOptionWnd::kGraphics},
    {"esc_08", UIEscOptionWnd::kHotkeys},    {"esc_09", UIEscOptionWnd::kQuit},
    {"esc_02", UIEscOptionWnd::kClose},      {"esc_05", UIEscOptionWnd::kRevive},
    {"esc_10", UIEscOptionWnd::kRestart},
};
constexpr int kReviveStatus = 580;
constexpr int kWindowSeekParty = 164;
constexpr int kWindowPartyAgency = 269;
constexpr int kWindowGraphics = 305;
constexpr int kWindowHotkeys = 156;

} // namespace UIEscOptionWndLayout

UIEscOptionWnd::UIEscOptionWnd(int variant) : m_variant(variant) {}

int UIEscOptionWnd::CurrentVariant()
{
    using namespace UIEscOptionWndLayout;
    const auto* game = dynamic_cast<const CGameMode*>(g_modeMgr.GetGameMode());
    if (!game || game->m_playerDead == 0)
        return ALIVE;
    // The revive items count only on maps that allow them (the game's own test).
    const bool revive = game->HasEscapeItem() || g_sessionMgr.HasPlayerStatus(kReviveStatus);
    return revive ? DEAD_WITH_REVIVAL : DEAD;
}

UIBitmapButton* UIEscOptionWnd::Button(int controlId) const
{
    for (UIBitmapButton* b : m_buttons)
        if (b && b->m_id == controlId)
            return b;
    return nullptr;
}

void UIEscOptionWnd::OnCreate(int /*cx*/, int /*cy*/)
{
    using namespace UIEscOptionWndLayout;
    for (size_t i = 0; i < m_buttons.size(); ++i)
    {
        auto* button = new UIBitmapButton;
        const std::string base = UIPath(kButtons[i].name);
        UIDialogParts::PlaceButton(this, button, kButtons[i].id, -100, -100,
                                   {base + "a.bmp", base + "b.bmp", base + "c.bmp"}, 222, 20);
        m_buttons[i] = button;
    }
    const int t = m_titleBarHeight;
    std::vector<int> shown;
    int height = t + 122;
    switch (m_variant)
    {
    case DEAD:
        shown = {kRestart, kClose};
        height = t + 53;
        break;
    case DEAD_WITH_REVIVAL:
        shown = {kRevive, kRestart, kClose};
        height = t + 76;
        break;
    default:
        shown = {kCharSelect, kGraphics, kHotkeys, kQuit, kClose};
        break;
    }
    for (size_t i = 0; i < shown.size(); ++i)
        if (UIBitmapButton* b = Button(shown[i]))
            b->Move(29, t + 5 + 23 * static_cast<int>(i));
    Resize(280, height);
}

void UIEscOptionWnd::OnDraw()
{
    std::string code;
    CSessionMgr::MakeDisplayCode(&code, g_sessionMgr.m_charId);
    const std::string title = std::string(MsgStr(1483)) + " (" + code + ")";
    m_titleBarHeight = DrawTitleBar(true, title.c_str(), 0);
    DrawBody(m_titleBarHeight, 0, "");
}

int64_t UIEscOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t a, intptr_t b, intptr_t c, intptr_t d)
{
    using namespace UIEscOptionWndLayout;
    if (msg != 6)
        return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
    switch (a)
    {
    case kCharSelect:
        // The return request first saves the character's web-kept settings; then the
        // recruitment left on the party board, which would outlive the character, is
        // withdrawn. The mode changes only on the server's answer, a later frame.
        UIShortcutSlots::ModeMsg(25, 1);
        if (g_gameModeHooks.stopPartyRecruiting)
            g_gameModeHooks.stopPartyRecruiting();
        for (int id : {static_cast<int>(WID_ESC_OPTION), kWindowSeekParty, kWindowPartyAgency})
            g_windowMgr.DeleteWindow(id);
        break;
    case kGraphics:
        g_windowMgr.DeleteWindow(kWindowGraphics);
        g_windowMgr.MakeWindow(kWindowGraphics);
        break;
    case kHotkeys:
        g_windowMgr.DeleteWindow(kWindowHotkeys);
        g_windowMgr.MakeWindow(kWindowHotkeys);
        break;
    case kQuit:
        g_windowMgr.DeleteWindow(WID_ESC_OPTION);
        UIShortcutSlots::ModeMsg(88);
        break;
    case kClose:
        g_windowMgr.DeleteWindow(WID_ESC_OPTION);
        break;
    case kRevive:
        UIShortcutSlots::ModeMsg(250);
        g_windowMgr.DeleteWindow(WID_ESC_OPTION);
        break;
    case kRestart:
        if (g_windowMgr.ErrorMsg(MsgStr(1548), 2, 0, 0, 0, nullptr, 280, 120) == 182)
        {
            UIShortcutSlots::ModeMsg(25, 0);
            g_windowMgr.DeleteWindow(WID_ESC_OPTION);
        }
        break;
    default:
        break;
    }
    return 0;
}
