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
    // The key-based login: a digest of the password and a server key in place of the
    // password. Where the configuration does not say, logins that would put the password
    // itself on the wire use it as well; a configuration that turns it off
    // (allowPlainPassword) gets the token or account login its service sends.
    bool passwordEncrypt = false;
    bool passwordEncrypt2 = false;
    bool allowPlainPassword = false;
    bool hideAccountList = false;
    bool hasClientInfo = false;
    std::vector<ServerListEntry> connections;
    // Loads the addresses of the chosen account server (sub -1: the entry itself).
    std::function<void(int account, int sub)> readConnection;
    // The home and password-change pages opened by some refusals (http and https only).
    std::string homePage;
    std::string passwordPage;

    // Takes the values from the client configuration, and reads the chosen account server
    // through it.
    void LoadFromClientConfig();
};

extern LoginConfig g_loginConfig;
