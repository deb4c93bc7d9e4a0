#pragma once

#include "platform/registry/Registry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform
{

// An open key of the settings store (see Registry), used the way the program uses a
// registry key handle: open or create it under a hive or another open key, query and
// set values, close it. Changes made through a key are saved to the store's file when
// the key is closed (and at exit).
class RegKey
{
public:
    RegKey() = default;
    ~RegKey();
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    // Opens an existing key. An open key is closed first. write allows Set.
    RegResult Open(uint32_t hive, std::string_view subKey, bool write = false);
    // Opens a key for writing, making it (and the keys above it) when missing.
    RegResult Create(uint32_t hive, std::string_view subKey, bool* created = nullptr);
    RegResult Close();
    bool IsOpen() const { return m_open; }

    // The stored bytes of a value, as the system call gives them: with data null, *size
    // becomes the size needed; with a buffer smaller than the value, kRegMoreData and
    // the size needed, nothing copied; else the bytes, *size the number copied.
    RegResult Query(std::string_view name, uint32_t* type, void* data, uint32_t* size) const;
    // True only when the value exists, has the expected type and fits in size bytes.
    bool QueryTyped(std::string_view name, uint32_t expectedType, void* data, uint32_t size) const;
    // The size of a value's data.
    bool QuerySize(std::string_view name, uint32_t* size) const;
    // A DWORD value of exactly 4 bytes.
    bool QueryDword(std::string_view name, uint32_t& value) const;
    // A string value up to its first zero byte.
    bool QueryString(std::string_view name, std::string& value) const;

    RegResult Set(std::string_view name, uint32_t type, const void* data, uint32_t size);
    RegResult SetDword(std::string_view name, uint32_t value);
    // Stores the bytes and a terminating zero, as the program's string writes do.
    RegResult SetString(std::string_view name, std::string_view value);
    RegResult DeleteValue(std::string_view name);

    uint32_t Hive() const { return m_hive; }
    const std::string& SubKey() const { return m_subKey; }

private:
    RegResult OpenPath(uint32_t hive, std::string subKey, bool write, bool create, bool* created);

    uint32_t m_hive = 0;
    std::string m_subKey;
    bool m_open = false;
    bool m_write = false;
    bool m_changed = false;
};

} // namespace platform
