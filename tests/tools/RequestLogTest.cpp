// The local servers' request log: one readable line per request, the cells and texts read
// from the packets, the password never written, short packets described without reading
// past their end.
#include "tools/localserver/RequestLog.h"

#include "app/login/CLoginRequest.h"
#include "app/net/PacketWriter.h"
#include "foundation/crypto/CRijndael.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

LoopbackServer::Packet RequestLogPacket(std::vector<uint8_t> bytes)
{
    LoopbackServer::Packet p;
    p.id = static_cast<uint16_t>(bytes.size() >= 2 ? bytes[0] | (bytes[1] << 8) : 0);
    p.bytes = std::move(bytes);
    return p;
}

// The walk request's packed cell: x in ten bits, y in ten bits, a direction nibble.
std::vector<uint8_t> RequestLogWalk(uint32_t x, uint32_t y)
{
    return PacketWriter(0x035F).U8(x >> 2).U8(((x & 3) << 6) | (y >> 4)).U8((y & 15) << 4).Done();
}

TEST(RequestLog, DescribesEachRequestOfThePlayedPath)
{
    struct Case
    {
        const char* server;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    const Case cases[] = {
        {"character", PacketWriter(0x0066).U8(2).Done(), "character: character slot 2"},
        {"map", RequestLogWalk(27, 24), "map: walk to 27 24"},
        {"map", RequestLogWalk(1023, 517), "map: walk to 1023 517"},
        {"map", RequestLogWalk(0, 0), "map: walk to 0 0"},
        {"map", PacketWriter(0x00F3).LengthField().Text("Aster : hi there", 17).Done(), "map: chat Aster : hi there"},
        // A chat text without its closing zero ends at the packet's end.
        {"map", PacketWriter(0x00F3).LengthField().Text("Aster : hi", 10).Done(), "map: chat Aster : hi"},
        {"character", PacketWriter(0x0A39).Text("Newcomer", 24).U8(0).U8(0).Done(), "character: make character Newcomer"},
        {"map", PacketWriter(0x0436).Zero(17).Done(), "map: map entry"},
        {"map", PacketWriter(0x0360).U32(5).Done(), "map: request 0x0360, 6 bytes"},
        {"map", PacketWriter(0x00BF).U8(29).Done(), "map: emotion 29"},
        {"map", PacketWriter(0x0437).U32(110000002).U8(7).Done(), "map: action 7 on 110000002"},
        {"map", PacketWriter(0x0437).U32(2000001).U8(2).Done(), "map: action 2 on 2000001"},
        {"map", PacketWriter(0x0362).U32(110000100).Done(), "map: pick up 110000100"},
        {"map", PacketWriter(0x018A).U16(0).Done(), "map: quit"},
        {"map", PacketWriter(0x00B2).U8(1).Done(), "map: restart 1"},
        {"map", PacketWriter(0x0B46).U32(7701).U32(2).Done(), "map: emblem of guild 7701 version 2"},
        {"map", PacketWriter(0x0438).U16(3).U16(28).U32(110000002).Done(), "map: skill 28 level 3 on 110000002"},
        {"map", PacketWriter(0x0090).U32(110000001).U8(1).Done(), "map: talk to 110000001"},
        {"map", PacketWriter(0x00B8).U32(110000001).U8(7).Done(), "map: choice 7 of 110000001"},
        // A purchase: every whole entry, the cut one left out.
        {"map", {0xC8, 0x00, 15, 0, 1, 0, 0x59, 0x1B, 0, 0, 2, 0, 0xF5, 0x01, 0, 0, 9, 0}, "map: buy 1 x 7001 2 x 501"},
        // Cut short: described, nothing read past the end.
        {"map", {0x5F, 0x03, 0x06}, "map: walk to ?"},
        {"character", {0x66, 0x00}, "character: character slot ?"},
        {"map", {0xBF, 0x00}, "map: emotion ?"},
        {"map", {0x37, 0x04, 1, 2, 3, 4}, "map: action ?"},
        {"map", {0x62, 0x03, 1, 2, 3}, "map: pick up ?"},
        {"map", {0x46, 0x0B, 1, 2, 3, 4, 5, 6, 7}, "map: emblem ?"},
        {"character", {0x39, 0x0A, 'A', 'b'}, "character: make character Ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequestLog::Describe(c.server, RequestLogPacket(c.bytes)), c.line) << c.line;
}

TEST(RequestLog, NamesTheAccountOfASignInButNeverItsPassword)
{
    const std::string password = "demo1234";
    const std::string line =
        RequestLog::Describe("sign-in", RequestLogPacket(CLoginRequest::SignIn("demo", password.c_str(), "",
                                                                                EncryptLoginBlock32)));
    EXPECT_EQ(line, "sign-in: sign-in demo");
    EXPECT_EQ(line.find(password), std::string::npos);
}

} // namespace
