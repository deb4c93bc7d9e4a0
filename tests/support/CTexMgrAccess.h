#pragma once

#include "3dlib/CTexMgr.h"
#include "platform/system/TestAccess.h"

#include <cstddef>
#include <mutex>

template <> struct TestAccess<CTexMgr>
{
    // The number of textures the manager holds.
    static size_t Count(CTexMgr& textures)
    {
        std::lock_guard<std::mutex> lock(textures.m_mutex);
        return textures.m_textures.size();
    }
};
