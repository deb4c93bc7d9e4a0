#include "app/CCashCategorySetting.h"

#include "app/CClientConfig.h"
#include "foundation/file/CRegistryKey.h"
#include "platform/registry/Registry.h"

#include <string>

namespace
{

std::string KeyPath()
{
    return g_clientConfig.registryKey + "\\Dorvane";
}

} // namespace

bool CCashCategorySetting::Read(int32_t& category)
{
    CRegistryKey key;
    uint8_t bytes[4] = {};
    if (!key.Open(platform::kHiveLocalMachine, KeyPath().c_str()) ||
        !key.QueryTyped(kValueName, platform::kRegDword, bytes, sizeof bytes))
        return false;
    category = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    return true;
}

void CCashCategorySetting::Write(int32_t category)
{
    CRegistryKey key;
    if (!key.Create(platform::kHiveLocalMachine, KeyPath().c_str()))
        return;
    const auto value = static_cast<uint32_t>(category);
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    key.SetValue(kValueName, platform::kRegDword, bytes, sizeof bytes);
}
