#include "tests/support/ScriptedAccountServer.h"

#include "app/login/CLoginRequest.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/crypto/CRijndael.h"
#include "tests/support/RecordWriters.h"

#include <algorithm>
#include <cstring>

ScriptedAccountServer::ScriptedAccountServer()
{
    signIn.SetIdMode(LoopbackServer::IdMode::Raw);
}

ServerRecord ScriptedAccountServer::LocalRecord(const char* name, uint16_t port)
{
    ServerRecord r;
    r.ip[0] = 127;
    r.ip[3] = 1;
    r.port = static_cast<int16_t>(port);
    std::strncpy(r.name, name, 20);
    r.state = 1;
    return r;
}

std::vector<uint8_t> ScriptedAccountServer::Acceptance() const
{
    PacketWriter w(webToken.empty() ? 0x0AC9 : 0x0AC4);
    w.LengthField().U32(loginId1).U32(accountId).U32(loginId2).U32(0x0100007F).Text("2026-12-13 10:00:00.000", 26);
    w.U8(sexByte);
    if (!webToken.empty())
        w.Text(webToken, 16).U8(socialSignIn); // the token, then the social sign-in flag
    for (const ServerRecord& r : servers)
    {
        uint8_t bytes[ServerRecord::kSize];
        fixtures::WriteServerRecord(r, bytes);
        w.Bytes(bytes, sizeof bytes);
    }
    return w.Done();
}

std::vector<uint8_t> ScriptedAccountServer::SignInRefusal(const std::vector<uint8_t>& request)
{
    constexpr size_t kNameAt = 6, kNameSize = 25, kTextSize = 20;
    std::string name;
    if (request.size() >= kNameAt + kNameSize)
    {
        const auto* nameBytes = reinterpret_cast<const char*>(request.data() + kNameAt);
        name.assign(nameBytes, strnlen(nameBytes, kNameSize));
    }
    // The text keeps its closing zero inside its field.
    name.resize(std::min(name.size(), kTextSize - 1));
    return PacketWriter(0x0AE3).LengthField().U32(600).Text(name, kTextSize).Done();
}

bool ScriptedAccountServer::SignInMatches(const std::vector<uint8_t>& request, const std::string& accountName,
                                          const std::string& password)
{
    constexpr size_t kNameAt = 6, kNameSize = 25, kBlockAt = 31, kBlockSize = 32;
    if (request.size() < kBlockAt + kBlockSize)
        return false;
    const auto* nameBytes = reinterpret_cast<const char*>(request.data() + kNameAt);
    if (std::string(nameBytes, strnlen(nameBytes, kNameSize)) != accountName)
        return false;
    uint8_t block[kBlockSize];
    DecryptLoginBlock32(request.data() + kBlockAt, block);
    uint8_t expected[kBlockSize] = {};
    std::memcpy(expected, password.data(), std::min(password.size(), kBlockSize));
    const bool same = std::memcmp(block, expected, kBlockSize) == 0;
    CLoginRequest::Wipe(block, sizeof block);
    CLoginRequest::Wipe(expected, sizeof expected);
    return same;
}

bool ScriptedAccountServer::AccountLoginMatches(const std::vector<uint8_t>& request, const std::string& accountName,
                                                const std::string& password)
{
    if (request.size() < 55)
        return false;
    const PacketReader r(request);
    return r.Text(6, 24) == accountName.substr(0, 24) && r.Text(30, 24) == password.substr(0, 24) &&
           !password.empty();
}

bool ScriptedAccountServer::TokenLoginMatches(const std::vector<uint8_t>& request, const std::string& token)
{
    const PacketReader r(request);
    const size_t length = r.U16(2);
    if (request.size() < 92 || length < 92 || length > request.size() || token.empty())
        return false;
    return std::string(request.begin() + 92, request.begin() + static_cast<long>(length)) == token;
}

void ScriptedAccountServer::Start()
{
    signIn.On(0x0ACF, [this](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        if (!signInAccount.empty() && !SignInMatches(p.bytes, signInAccount, signInPassword))
        {
            s.Send(SignInRefusal(p.bytes));
            return;
        }
        s.Send(PacketWriter(0x0AE3).LengthField().U32(0).Zero(20).Text(token, token.size()).Done());
    });
    auto accept = [this](LoopbackServer::Session& s) {
        if (refuseCode >= 0)
            s.Send(PacketWriter(0x006A).U8(static_cast<uint32_t>(refuseCode)).Zero(20).Done());
        else
            s.Send(Acceptance());
    };
    account.On(0x01DB, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        s.Send(PacketWriter(0x01DC).LengthField().Bytes(key).Done());
    });
    for (uint16_t id : {0x01DD, 0x01FA, 0x027C})
        account.On(id, [this, accept](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
            uint8_t expect[16];
            CLoginRequest::KeyDigest(password.c_str(), key.data(), key.size(), passwordFirst, expect);
            PacketReader r(p.bytes);
            if (std::memcmp(r.Slice(30, 16).data(), expect, 16) != 0)
            {
                s.Send(PacketWriter(0x006A).U8(1).Zero(20).Done());
                return;
            }
            accept(s);
        });
    auto refuse = [](LoopbackServer::Session& s) { s.Send(PacketWriter(0x006A).U8(1).Zero(20).Done()); };
    // The plain login lets in only the sign-in account with its password (when one is
    // set); the token login only the token sign-in handed out.
    account.On(0x0064, [this, accept, refuse](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        if (!signInAccount.empty() && !AccountLoginMatches(p.bytes, signInAccount, signInPassword))
            return refuse(s);
        accept(s);
    });
    account.On(0x0825, [this, accept, refuse](LoopbackServer::Session& s, const LoopbackServer::Packet& p) {
        if (!TokenLoginMatches(p.bytes, token))
            return refuse(s);
        accept(s);
    });
    signIn.Start();
    account.Start();
}
