#pragma once

#include "foundation/file/CDPakUpdate.h"
#include "platform/system/TestAccess.h"

#include <string>

template <> struct TestAccess<myDPack::CDPakUpdate>
{
    // Names an entry the next merge removes from the table first, so that the merge goes
    // on past its removal step.
    static void AddRemoval(myDPack::CDPakUpdate& update, const std::string& name)
    {
        update.m_removals.insert(name);
    }
};
