#include "tools/localserver/RequestLog.h"

#include <cstdio>

namespace
{

// A zero-ended text field of at most `size` bytes at `at`, cut at the packet's end.
std::string RequestLogText(const std::vector<uint8_t>& bytes, size_t at, size_t size)
{
    std::string text;
    for (size_t i = at; i < bytes.size() && i - at < size && bytes[i] != 0; ++i)
        text.push_back(static_cast<char>(bytes[i]));
    return text;
}

// The little-endian 32-bit number at `at` (the caller checked the length).
uint32_t RequestLogU32(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The little-endian 16-bit number at `at` (the caller checked the length).
uint32_t RequestLogU16(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | static_cast<uint32_t>(bytes[at + 1]) << 8;
}

} // namespace

std::string RequestLog::Describe(const std::string& server, const LoopbackServer::Packet& packet)
{
    const std::vector<uint8_t>& b = packet.bytes;
    std::string what;
    switch (packet.id)
    {
    case 0x0ACF:
        // The account name only: the enciphered block behind it holds the password.
        what = "sign-in " + RequestLogText(b, 6, 25);
        break;
    case 0x0064:
    case 0x01DD:
    case 0x01FA:
    case 0x027C:
    case 0x0825:
        what = "login";
        break;
    case 0x0065:
        what = "character server entry";
        break;
    case 0x0066:
        what = b.size() > 2 ? "character slot " + std::to_string(b[2]) : "character slot ?";
        break;
    case 0x0067:
    case 0x0970:
    case 0x0A39:
        what = "make character " + RequestLogText(b, 2, 24);
        break;
    case 0x0436:
        what = "map entry";
        break;
    case 0x007D:
        what = "map loaded";
        break;
    case 0x035F:
        if (b.size() >= 5)
        {
            const int x = (b[2] << 2) | (b[3] >> 6);
            const int y = ((b[3] & 0x3F) << 4) | (b[4] >> 4);
            what = "walk to " + std::to_string(x) + " " + std::to_string(y);
        }
        else
            what = "walk to ?";
        break;
    case 0x00F3:
        what = "chat " + RequestLogText(b, 4, b.size());
        break;
    case 0x00BF:
        what = b.size() >= 3 ? "emotion " + std::to_string(b[2]) : "emotion ?";
        break;
    case 0x0437:
        // The target and the action: 0 and 7 attack, 2 sits down, 3 stands up.
        what = b.size() >= 7 ? "action " + std::to_string(b[6]) + " on " + std::to_string(RequestLogU32(b, 2))
                             : "action ?";
        break;
    case 0x0362:
        what = b.size() >= 6 ? "pick up " + std::to_string(RequestLogU32(b, 2)) : "pick up ?";
        break;
    case 0x018A:
        what = "quit";
        break;
    case 0x00B2:
        what = b.size() >= 3 ? "restart " + std::to_string(b[2]) : "restart ?";
        break;
    case 0x0B46:
        // The guild and the version the web service gave its uploaded emblem.
        what = b.size() >= 10 ? "emblem of guild " + std::to_string(RequestLogU32(b, 2)) + " version " +
                                    std::to_string(RequestLogU32(b, 6))
                              : "emblem ?";
        break;
    case 0x0438:
        what = b.size() >= 10 ? "skill " + std::to_string(RequestLogU16(b, 4)) + " level " +
                                    std::to_string(RequestLogU16(b, 2)) + " on " + std::to_string(RequestLogU32(b, 6))
                              : "skill ?";
        break;
    case 0x0090:
        what = b.size() >= 6 ? "talk to " + std::to_string(RequestLogU32(b, 2)) : "talk to ?";
        break;
    case 0x00B8:
        what = b.size() >= 7 ? "choice " + std::to_string(b[6]) + " of " + std::to_string(RequestLogU32(b, 2))
                             : "choice ?";
        break;
    case 0x00C8:
        // Entries of {u16 amount, u32 item}: each as "amount x item"; a cut entry is left out.
        what = "buy";
        for (size_t at = 4; at + 6 <= b.size(); at += 6)
            what += " " + std::to_string(RequestLogU16(b, at)) + " x " + std::to_string(RequestLogU32(b, at + 2));
        break;
    default:
    {
        char id[16];
        std::snprintf(id, sizeof id, "0x%04X", packet.id);
        what = std::string("request ") + id + ", " + std::to_string(b.size()) + " bytes";
    }
    }
    return server + ": " + what;
}

std::vector<std::string> RequestLog::TakeNew(const std::string& server, const LoopbackServer& from, size_t& taken)
{
    const std::vector<LoopbackServer::Packet> received = from.Received();
    std::vector<std::string> lines;
    for (; taken < received.size(); ++taken)
        lines.push_back(Describe(server, received[taken]));
    return lines;
}
