#pragma once

#include "3dlib/CTexMgr.h"

#include <functional>

// Feeds the texture manager from the resource manager: a named image is loaded as an
// image resource, handed over, and unloaded again (its pixels then live in the texture).
class ResourceImageSource
{
public:
    // Installs Load as g_texMgr's image source; called once the render device is open.
    // The calling thread is the one that may unload resources.
    static void Install();
    static bool Load(const char* name, const std::function<void(const TexImage&)>& use);
};
