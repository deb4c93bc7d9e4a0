#include "app/login/CLoginSession.h"

#include <cstring>

CLoginSession g_loginSession;

void CLoginSession::ResetForLogin()
{
    hasCharacter = false;
    inventoryExpansion = -1;
    charNames.clear();
    entryByte = 0;
}

void CLoginSession::WipeToken()
{
    volatile char* p = signInToken;
    for (int i = 0; i < kTokenSize; ++i)
        p[i] = 0;
}

std::string CLoginSession::ToRswName(const char* mapName)
{
    std::string name = mapName ? mapName : "";
    if (name.size() > 4)
        name.replace(name.size() - 3, 3, "rsw");
    return name;
}
