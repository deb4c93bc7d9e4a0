// The local map server's echo of a public chat line: the text the client sent comes back
// whole as the player's own line, cut at the longest line the client shows, and an empty
// or cut-short request gets no answer.
#include "tools/localserver/LocalServers.h"

#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<uint8_t> LocalChatRequest(const std::string& text, size_t zeros)
{
    PacketWriter p(0x00F3);
    p.LengthField().Text(text, text.size() + zeros);
    return p.Done();
}

TEST(LocalServers, EchoesAPublicChatLineToThePlayerWhoSaidIt)
{
    const std::string longLine(400, 'x');
    const struct
    {
        const char* what;
        std::vector<uint8_t> request;
        std::string echoed; // empty: no answer
    } cases[] = {
        {"a line with its closing zero", LocalChatRequest("Aster : hi there", 1), "Aster : hi there"},
        {"a line without one", LocalChatRequest("Aster : hi", 0), "Aster : hi"},
        {"a line longer than the client shows", LocalChatRequest(longLine, 1),
         longLine.substr(0, LocalServers::kChatEchoLimit)},
        {"the empty line", {0xF3, 0x00, 0x02, 0x00}, ""},
        {"only zeros", LocalChatRequest("", 3), ""},
        {"cut short", {0xF3, 0x00, 0x05}, ""},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> echo = LocalServers::ChatEcho(c.request);
        if (c.echoed.empty())
        {
            EXPECT_TRUE(echo.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(echo.size(), c.echoed.size() + 4) << c.what;
        EXPECT_EQ(echo[0] | (echo[1] << 8), 0x008E) << c.what;
        EXPECT_EQ(static_cast<size_t>(echo[2] | (echo[3] << 8)), echo.size()) << c.what;
        EXPECT_EQ(std::string(echo.begin() + 4, echo.end()), c.echoed) << c.what;
    }
}

TEST(LocalServers, AChatLineEffectNamesTheEffectToShowOnThePlayer)
{
    const struct
    {
        std::string line;
        int effectId; // -1: none
    } cases[] = {
        {"Aster : effect 157", 157},
        {"Aster : effect 0", 0},
        {"Aster : effect 60000", 60000},
        {"Aster : effect 60001", -1},
        {"Aster : effect 999999", -1},
        {"Aster : effect", -1},
        {"Aster : effect ", -1},
        {"Aster : effect 15x", -1},
        {"Aster : effect -3", -1},
        {"Aster : effects 157", -1},
        {"Aster : hello effect 157", -1},
        {"effect : hello", -1},
        {"effect 30", 30}, // a line without a speaker
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalServers::ChatEffectId(LocalChatRequest(c.line, 1)), c.effectId) << c.line;
    EXPECT_EQ(LocalServers::ChatEffectId({0xF3, 0x00, 0x04, 0x00}), -1);
}

} // namespace
