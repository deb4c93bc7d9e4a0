#pragma once

#include "3dlib/CFontMgr.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <mutex>

template <> struct TestAccess<CFontMgr>
{
    // The number of fonts the manager has cached.
    static size_t Count(CFontMgr& fonts)
    {
        std::lock_guard<std::mutex> lock(fonts.m_mutex);
        return fonts.m_entries.size();
    }
};
