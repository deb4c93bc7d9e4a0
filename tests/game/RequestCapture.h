#pragma once

#include "game/mode/CGameMode.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A local map server that keeps the requests the client's connection sends it. Sent()
// answers the requests since its last call: it sends a marker request (0x0178 through
// message 121) and waits for it, so nothing still on its way is missed.
class RequestCapture
{
public:
    using Bytes = std::vector<std::vector<uint8_t>>;
    static constexpr int kMarkerMsg = 121;
    static constexpr uint16_t kMarkerId = 0x0178;

    RequestCapture()
    {
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        connected = mapclient::Connect(server);
    }
    ~RequestCapture() { mapclient::Close(); }

    Bytes Sent(CGameMode& mode)
    {
        mode.SendMsg(kMarkerMsg, 0xBEEF);
        ++m_markers;
        EXPECT_TRUE(mapclient::PumpUntil([this] {
            size_t markers = 0;
            for (const auto& p : server.Received())
                markers += p.id == kMarkerId ? 1 : 0;
            return markers == m_markers;
        }));
        const auto all = server.Received();
        Bytes out;
        for (size_t i = m_seen; i + 1 < all.size(); ++i)
            out.push_back(all[i].bytes);
        m_seen = all.size();
        return out;
    }

    LoopbackServer server;
    bool connected = false;

private:
    size_t m_seen = 0;
    size_t m_markers = 0;
};
