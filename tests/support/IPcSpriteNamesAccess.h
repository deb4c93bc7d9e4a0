#pragma once

#include "actor/IPcSpriteNames.h"

template <> struct TestAccess<IPcSpriteNames>
{
    // Puts stand-in names in place of the session's; null puts the session's back. The
    // caller keeps the object alive while it is installed.
    static void Install(IPcSpriteNames* names) { IPcSpriteNames::Installed() = names; }
};
