#pragma once

#include "tests/ui/windows/ItemWindowFixture.h"
#include "ui/windows/EquipWindows.h"

// The item-window fixture with the character windows and the windows around them
// registered while it lives.
class EquipSideWindowFixture : public ItemWindowFixture
{
protected:
    EquipSideWindowFixture() { EquipWindows::RegisterWindowClasses(); }
    ~EquipSideWindowFixture() override
    {
        g_windowMgr.Reset();
        EquipWindows::UnregisterWindowClasses();
    }
};
