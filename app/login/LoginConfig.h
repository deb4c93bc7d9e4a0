#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the login mode takes from the client configuration: the server addresses, the
// client version, the password options and the account-server lists.
struct LoginConfig
{
    struct ServerListEntry
    {
        std::string display, desc, balloon, extra1, extra2;
        int value1 = 0, value2 = 0;
        std::vector<ServerListEntry> subs; // "subconnection" elements
    };

    std::string accountIp;
    std::string accountPort;
    std::string accountDomain;
    std::string agencyAddress;
    uint32_t version = 0;
    // The key-based login (a digest in place of the password) unless switched off.
    bool passwordEncrypt = true;
    bool passwordEncrypt2 = false;
    bool hideAccountList = false;
    bool hasClientInfo = false;
    std::vector<ServerListEntry> connections;
    // Loads the addresses of the chosen account server (sub -1: the entry itself).
    std::function<void(int account, int sub)> readConnection;
    // The home and password-change pages opened by some refusals (http and https only).
    std::string homePage;
    std::string passwordPage;
};

extern LoginConfig g_loginConfig;
