#include "foundation/file/CRegistryKey.h"

CRegistryKey::~CRegistryKey()
{
    Close();
}

bool CRegistryKey::Create(uint32_t parent, const char* subKey)
{
    return subKey && m_key.Create(parent, subKey) == platform::kRegSuccess;
}

bool CRegistryKey::Open(uint32_t parent, const char* subKey)
{
    return subKey && m_key.Open(parent, subKey, true) == platform::kRegSuccess;
}

void CRegistryKey::Close()
{
    if (m_key.IsOpen())
        m_key.Close();
}

bool CRegistryKey::QueryTyped(const char* name, uint32_t expectedType, void* data, uint32_t size) const
{
    return m_key.IsOpen() && name && m_key.QueryTyped(name, expectedType, data, size);
}

bool CRegistryKey::QuerySize(const char* name, uint32_t* size) const
{
    return m_key.IsOpen() && name && size && m_key.QuerySize(name, size);
}

bool CRegistryKey::SetValue(const char* name, uint32_t type, const void* data, uint32_t size)
{
    return m_key.IsOpen() && name && m_key.Set(name, type, data, size) == platform::kRegSuccess;
}
