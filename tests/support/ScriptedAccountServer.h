#pragma once

#include "app/login/ServerRecord.h"
#include "tests/support/LoopbackServer.h"

#include <cstdint>
#include <string>
#include <vector>

// The sign-in and account servers of a login, scripted: sign-in answers with a token, the
// account server hands out a password key, checks the digest and accepts with the list of
// character servers, or refuses with a chosen code.
class ScriptedAccountServer
{
public:
    ScriptedAccountServer();

    // Set before Start.
    uint32_t accountId = 2000001;
    uint32_t loginId1 = 0x11223344;
    uint32_t loginId2 = 0x55667788;
    uint8_t sexByte = 11;
    std::string password = "secret";
    std::vector<uint8_t> key = {0x3A, 0x91, 0x07, 0xC4, 0x58, 0x22, 0xEE, 0x10};
    bool passwordFirst = false;
    std::string token = "token-0123456789";
    // When set, the acceptance is 0x0AC4 carrying this web token (16 bytes) for the web
    // service; else it is 0x0AC9, without one.
    std::string webToken;
    // The social sign-in flag after the web token: 1 when the account's social network
    // account is connected.
    uint8_t socialSignIn = 0;
    std::vector<ServerRecord> servers;
    int refuseCode = -1; // 0 or above: every login gets 0x006A with this code
    // When signInAccount is set, sign-in accepts only that account with that password
    // (the block deciphered with the login-data key); any other gets code 600 with the
    // account name it named (SignInRefusal); the plain
    // account login 0x0064 likewise. The token login 0x0825 needs token.
    std::string signInAccount;
    std::string signInPassword;

    void Start();
    uint16_t SignInPort() const { return signIn.Port(); }
    uint16_t AccountPort() const { return account.Port(); }

    // A character-server record at 127.0.0.1 and the port.
    static ServerRecord LocalRecord(const char* name, uint16_t port);
    std::vector<uint8_t> Acceptance() const;
    // Whether a sign-in request (0x0ACF) names the account and carries the password.
    // Whether a plain account login (0x0064) names the account with the password as it
    // stands, and whether a token login (0x0825) carries the token.
    static bool AccountLoginMatches(const std::vector<uint8_t>& request, const std::string& accountName,
                                    const std::string& password);
    static bool TokenLoginMatches(const std::vector<uint8_t>& request, const std::string& token);
    static bool SignInMatches(const std::vector<uint8_t>& request, const std::string& accountName,
                              const std::string& password);
    // The refusal of a sign-in request (0x0AE3, code 600) with the account name it named in
    // its text field, which the client shows in brackets after the message.
    static std::vector<uint8_t> SignInRefusal(const std::vector<uint8_t>& request);

    LoopbackServer signIn;
    LoopbackServer account;
};
