#pragma once

// Where a connection goes: a dotted IPv4 text and a port, or an address text made of a
// host name, a colon and a port, which takes precedence when it holds a colon.
struct ServerAddr
{
    char ip[16] = {};
    int port = 0;
    char addr[129] = {};

    // Bounded setters: texts are cut to the field and always terminated.
    void SetIp(const char* text);
    void SetAddr(const char* text);
    void Clear();
};
