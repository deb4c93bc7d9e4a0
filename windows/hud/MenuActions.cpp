#include "windows/hud/MenuActions.h"

#include "foundation/text/MsgStringTable.h"
#include "game/replay/CReplayStream.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIWindowPackets.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace
{

constexpr int kCloseButtonId = 196;
constexpr int kBankRequest = 0x09AB;
constexpr int kAttendanceRequest = 0x0A68;
constexpr uint8_t kAttendanceValue = 5;

} // namespace

void MenuActions::Toggle(int windowId)
{
    if (!g_windowMgr.DeleteWindow(windowId))
        g_windowMgr.MakeWindow(windowId);
}

void MenuActions::SendBankRequest()
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kBankRequest);
    UIWindowPackets::Put32(packet, g_sessionMgr.m_accountId);
    UIWindowPackets::Send(std::move(packet));
}

void MenuActions::SendAttendanceRequest()
{
    std::vector<uint8_t> packet;
    UIWindowPackets::Put16(packet, kAttendanceRequest);
    packet.push_back(kAttendanceValue);
    UIWindowPackets::Send(std::move(packet));
}

void MenuActions::ToggleReplayRecording()
{
    const CReplayStream* stream = CReplayStream::GetInstance();
    if (!stream || stream->GetMode() == CReplayStream::MODE_IDLE)
        Toggle(WID_REPLAY_REC_CONTROL);
    else
        g_windowMgr.ErrorMsg("REC End please", 0, 0, 0, 0, nullptr, 280, 120);
}

void MenuActions::ToggleNavigation(UIWindow* sender)
{
    if (UIWindow* navigation = g_windowMgr.GetWindow(WID_NAVIGATION_V4))
        navigation->SendMsg(sender, 6, kCloseButtonId);
    else
        g_windowMgr.MakeWindow(WID_NAVIGATION_V4);
}

bool MenuActions::RefuseMail()
{
    for (const auto& [busy, text] : {std::pair{295, 2992}, std::pair{343, 3715}, std::pair{347, 3843}})
        if (g_windowMgr.GetWindow(busy))
        {
            g_windowMgr.SendMsg(1, reinterpret_cast<intptr_t>(MsgStr(text)), 255);
            return true;
        }
    return false;
}
