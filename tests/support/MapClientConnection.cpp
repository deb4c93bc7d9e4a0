#include "tests/support/MapClientConnection.h"

#include "app/net/CVelConnection.h"
#include "app/net/ServerAddr.h"
#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace mapclient
{

bool Connect(LoopbackServer& server, int timeoutMs)
{
    CVelConnection* connection = InstanceCVelConnection();
    ServerAddr addr;
    addr.SetIp("127.0.0.1");
    addr.port = server.Port();
    const int before = server.ConnectionCount();
    if (!connection->Connect(addr))
        return false;
    connection->m_notBeforeTime = 0;
    return PumpUntil([&server, before] { return server.ConnectionCount() > before; }, timeoutMs);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    CVelConnection* connection = InstanceCVelConnection();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        connection->Poll();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool PumpUntilQueued(int bytes, int timeoutMs)
{
    CVelConnection* connection = InstanceCVelConnection();
    return PumpUntil([connection, bytes] { return connection->GetRecvSize() >= bytes; }, timeoutMs);
}

void Close()
{
    CVelConnection* connection = InstanceCVelConnection();
    connection->Disconnect();
    connection->ResetQueues();
    connection->Poll();
}

} // namespace mapclient
