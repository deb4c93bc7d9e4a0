#pragma once

#include "platform/system/TestAccess.h"
#include "windows/common/UINormalMB.h"

#include <functional>
#include <utility>

template <> struct TestAccess<UINormalMB>
{
    // What a button runs in place of telling the owner; the box then closes.
    static void SetCallback(UINormalMB* w, int buttonId, std::function<void()> callback)
    {
        w->m_callbacks[buttonId] = std::move(callback);
    }
};
