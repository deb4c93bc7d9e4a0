#include "actor/IPcSpriteNames.h"

#include "actor/CSessionPcSpriteNames.h"

namespace
{

IPcSpriteNames* g_installed = nullptr;

} // namespace

IPcSpriteNames& IPcSpriteNames::Get()
{
    static CSessionPcSpriteNames session;
    return g_installed ? *g_installed : session;
}

void IPcSpriteNames::Install(IPcSpriteNames* names)
{
    g_installed = names;
}
