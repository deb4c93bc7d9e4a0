#pragma once

#include "foundation/file/CDPak.h"

namespace myDPack
{

// The archive reader as the updater's base.
class CDPakRead : public CDPak
{
};

} // namespace myDPack
