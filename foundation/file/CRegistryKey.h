#pragma once

#include "platform/registry/RegKey.h"

#include <cstdint>

// One key of the settings store, closed when the wrapper goes away. The value calls
// report false while no key is open.
class CRegistryKey
{
public:
    CRegistryKey() = default;
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // parent is a hive (platform::kHiveLocalMachine and so on). Both open with write
    // access; Create makes the key when missing.
    bool Create(uint32_t parent, const char* subKey);
    bool Open(uint32_t parent, const char* subKey);
    void Close();
    bool IsOpen() const { return m_key.IsOpen(); }

    // True when the value is read and its stored type is expectedType.
    bool QueryTyped(const char* name, uint32_t expectedType, void* data, uint32_t size) const;
    bool QuerySize(const char* name, uint32_t* size) const;
    bool SetValue(const char* name, uint32_t type, const void* data, uint32_t size);

private:
    platform::RegKey m_key;
};
