#pragma once

#include "platform/registry/Registry.h"

#include <mutex>
#include <string>

// The settings store as the tests set it up between them.
template <>
struct TestAccess<platform::Registry>
{
    using Registry = platform::Registry;

    // Replaces the tree with the content of a file, which becomes the file the store is
    // saved to. A missing file gives an empty store (true). A broken file gives an empty
    // store and false; it is kept beside as "<name>.broken" so nothing is lost.
    static bool Load(Registry& store, const std::string& hostPath)
    {
        std::lock_guard<std::mutex> lock(store.m_lock);
        store.m_loaded = true;
        return store.LoadLocked(hostPath);
    }
    // An empty store saved nowhere (changes stay in memory).
    static void Reset(Registry& store)
    {
        std::lock_guard<std::mutex> lock(store.m_lock);
        store.m_root = Registry::Key{};
        store.m_path.clear();
        store.m_loaded = true;
        store.m_dirty = false;
    }
    // Writes the store to its file now.
    static bool Save(Registry& store)
    {
        std::lock_guard<std::mutex> lock(store.m_lock);
        store.EnsureLoadedLocked();
        return store.SaveLocked();
    }
};
