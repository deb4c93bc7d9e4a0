#include "platform/registry/RegKey.h"

#include <cstring>
#include <utility>
#include <vector>

namespace platform
{
RegKey::~RegKey()
{
    Close();
}

RegResult RegKey::OpenPath(uint32_t hive, std::string subKey, bool write, bool create, bool* created)
{
    Close();
    Registry& registry = Registry::Instance();
    RegResult result = kRegSuccess;
    if (create)
        result = registry.CreateKey(hive, subKey, created);
    else
        result = registry.OpenKey(hive, subKey);
    if (result != kRegSuccess)
        return result;
    m_hive = hive;
    m_subKey = std::move(subKey);
    m_open = true;
    m_write = write || create;
    m_changed = create && created && *created;
    return kRegSuccess;
}

RegResult RegKey::Open(uint32_t hive, std::string_view subKey, bool write)
{
    return OpenPath(hive, std::string(subKey), write, false, nullptr);
}

RegResult RegKey::Create(uint32_t hive, std::string_view subKey, bool* created)
{
    bool made = false;
    RegResult result = OpenPath(hive, std::string(subKey), true, true, &made);
    if (created)
        *created = made;
    return result;
}

RegResult RegKey::Close()
{
    if (!m_open)
        return kRegInvalidHandle;
    m_open = false;
    if (m_changed)
        Registry::Instance().Flush();
    m_changed = false;
    return kRegSuccess;
}

RegResult RegKey::Query(std::string_view name, uint32_t* type, void* data, uint32_t* size) const
{
    if (!m_open)
        return kRegInvalidHandle;
    if (data && !size)
        return kRegInvalidParameter;
    std::vector<uint8_t> bytes;
    RegResult result = Registry::Instance().QueryValue(m_hive, m_subKey, name, type, &bytes);
    if (result != kRegSuccess)
        return result;
    uint32_t needed = static_cast<uint32_t>(bytes.size());
    if (data && *size < needed)
    {
        *size = needed;
        return kRegMoreData;
    }
    if (data && needed)
        std::memcpy(data, bytes.data(), needed);
    if (size)
        *size = needed;
    return kRegSuccess;
}

bool RegKey::QueryTyped(std::string_view name, uint32_t expectedType, void* data, uint32_t size) const
{
    uint32_t type = kRegNone;
    return Query(name, &type, data, &size) == kRegSuccess && type == expectedType;
}

bool RegKey::QuerySize(std::string_view name, uint32_t* size) const
{
    return size && Query(name, nullptr, nullptr, size) == kRegSuccess;
}

bool RegKey::QueryDword(std::string_view name, uint32_t& value) const
{
    uint8_t bytes[4];
    uint32_t size = sizeof bytes;
    uint32_t type = kRegNone;
    if (Query(name, &type, bytes, &size) != kRegSuccess || type != kRegDword || size != 4)
        return false;
    value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
            static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return true;
}

bool RegKey::QueryString(std::string_view name, std::string& value) const
{
    if (!m_open)
        return false;
    uint32_t type = kRegNone;
    std::vector<uint8_t> bytes;
    if (Registry::Instance().QueryValue(m_hive, m_subKey, name, &type, &bytes) != kRegSuccess ||
        (type != kRegSz && type != kRegExpandSz))
        return false;
    value.assign(bytes.begin(), bytes.end());
    value.resize(std::strlen(value.c_str()));
    return true;
}

RegResult RegKey::Set(std::string_view name, uint32_t type, const void* data, uint32_t size)
{
    if (!m_open)
        return kRegInvalidHandle;
    if (!m_write)
        return kRegAccessDenied;
    RegResult result = Registry::Instance().SetValue(m_hive, m_subKey, name, type, data, size);
    if (result == kRegSuccess)
        m_changed = true;
    return result;
}

RegResult RegKey::SetDword(std::string_view name, uint32_t value)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return Set(name, kRegDword, bytes, sizeof bytes);
}

RegResult RegKey::SetString(std::string_view name, std::string_view value)
{
    std::string bytes(value);
    return Set(name, kRegSz, bytes.c_str(), static_cast<uint32_t>(bytes.size() + 1));
}

RegResult RegKey::DeleteValue(std::string_view name)
{
    if (!m_open)
        return kRegInvalidHandle;
    if (!m_write)
        return kRegAccessDenied;
    RegResult result = Registry::Instance().DeleteValue(m_hive, m_subKey, name);
    if (result == kRegSuccess)
        m_changed = true;
    return result;
}

} // namespace platform
