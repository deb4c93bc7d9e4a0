#include "game/messages/ShortcutMessages.h"

#include "app/net/PacketWriter.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/messages/GameMsgRequests.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"

#include <algorithm>

namespace ShortcutMessages
{

std::array<uint8_t, 13> Make0B21(int index, int tab)
{
    CSessionMgr::ShortcutEntry entry;
    const bool quick = index == 36 || index == 37;
    const bool barIndex = index >= 0 && index < CSessionMgr::kShortcutsPerBar;
    if (quick)
        entry = g_sessionMgr.m_shortcutBarExtra[static_cast<size_t>(index - 36)];
    else if (barIndex && (tab == 0 || tab == 1))
        entry = g_sessionMgr.m_shortcutBars[static_cast<size_t>(tab)][static_cast<size_t>(index)];
    const int wireTab = tab == 1 && barIndex ? 1 : 0;
    PacketWriter p(0x0B21);
    p.U16(static_cast<uint32_t>(wireTab)).U16(static_cast<uint32_t>(index));
    p.U8(entry.isSkill).U32(static_cast<uint32_t>(entry.id)).U16(static_cast<uint16_t>(entry.level));
    std::array<uint8_t, 13> out{};
    const std::vector<uint8_t> bytes = p.Done();
    std::copy_n(bytes.begin(), std::min(bytes.size(), out.size()), out.begin());
    return out;
}

} // namespace ShortcutMessages

void InstallShortcutMessages(CGameMsgHandlers& handlers)
{
    handlers.SetHandler(ShortcutMessages::kMsgSend0B21, [](CGameMode&, intptr_t a, intptr_t b, intptr_t, intptr_t) {
        const auto bytes = ShortcutMessages::Make0B21(static_cast<int>(a), static_cast<int>(b));
        PacketWriter p(0x0B21);
        p.Bytes(bytes.data() + 2, bytes.size() - 2);
        SendWholeRequest(p);
        return 0;
    });
}
