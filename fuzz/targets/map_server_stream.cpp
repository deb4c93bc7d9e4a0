// The game mode's network poll fed what a hostile map server could send. The first two
// bytes choose the service type and whether the account-id echo is still due; the rest
// is the server's stream. It is put in the receive queue and frames of a mode with an
// empty world poll it until it is used up. The changes of map server are parsed and
// checked but not followed: no socket is ever opened.
#include "app/CModeMgr.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "foundation/shell/AppGlobals.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkFolder.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CSessionMgr.h"
#include "tests/support/CPacketDispatchAccess.h"
#include "tests/support/LoginTestEnvironment.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(map_server_stream)
{
    if (size < 2 || size > 65536)
        return 0;
    LoginTestEnvironment env;
    g_serviceType = data[0] % 24;

    CPacketDispatch& dispatch = CPacketDispatch::Instance();
    const CPacketDispatch::Handler change = TestAccess<CPacketDispatch>::GetHandler(dispatch, 0x0092),
                                   changeWithHost = TestAccess<CPacketDispatch>::GetHandler(dispatch, 0x0AC7),
                                   specialChange = TestAccess<CPacketDispatch>::GetHandler(dispatch, 0x0A4C);
    for (uint16_t id : {uint16_t{0x0092}, uint16_t{0x0AC7}, uint16_t{0x0A4C}})
        dispatch.SetHandler(id, [](CGameMode&, const PacketReader& p) {
            // The fields of the order, read as the handler reads them.
            if (p.Text(2, 16).size() > 16 || p.Text(28, 128).size() > 128)
                __builtin_trap();
        });

    // The reports of the test dumps go to the target's own folder.
    static const std::string dumps = FuzzWorkFolder("map_server_stream");
    g_sessionMgr.m_workingFolder = dumps;
    CGameMode mode;
    // An empty world, so that the actor packets create, move and remove actors.
    mode.CreateWorld();
    g_expectAccountIdEcho = data[1] & 1;
    CVelConnection* conn = InstanceCVelConnection();
    if (conn->IsOpen())
        __builtin_trap();
    conn->PushFrontRecv(static_cast<int>(size - 2), data + 2);
    // A frame takes every whole packet; a frame that leaves the queue as it was ends the run.
    for (int frame = 0; frame < 64 && conn->GetRecvSize() > 0; ++frame)
    {
        const int before = conn->GetRecvSize();
        mode.PollNetwork();
        if (conn->IsOpen() || conn->GetRecvSize() > before)
            __builtin_trap();
        if (conn->GetRecvSize() == before)
            break;
    }
    // The real handlers go back for whoever runs next in this process.
    dispatch.SetHandler(0x0092, change);
    dispatch.SetHandler(0x0AC7, changeWithHost);
    dispatch.SetHandler(0x0A4C, specialChange);
    return 0;
}
