// The icon set of the route on the ground, kept in the settings store between runs.
#include "app/CClientConfig.h"
#include "data/navigation/CNavigationMgr.h"
#include "foundation/file/CRegistryKey.h"
#include "platform/registry/Registry.h"
#include "platform/text/CodePage.h"
#include "tests/support/RegistryAccess.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

constexpr const char* kViewIconKey = "Software\\VelkarisNavigationTest\\Navigation";

void StoreViewIcon(uint32_t type, uint32_t value)
{
    CRegistryKey key;
    ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, kViewIconKey));
    ASSERT_TRUE(key.SetValue("ViewIcon", type, &value, sizeof value));
}

} // namespace

TEST(NavigationSetting, TheIconSetIsSavedAndReadBackWithItsGroundTextures)
{
    ScopedRestore<std::string> client{g_clientConfig.registryKey, "Software\\VelkarisNavigationTest"};
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());

    CNavigationMgr saving;
    saving.SetViewIconSet(3);
    saving.SaveViewIconSetting(); // creates the key
    CNavigationMgr loading;
    EXPECT_EQ(loading.GetIconSet(), 1);
    loading.LoadViewIconSetting();
    EXPECT_EQ(loading.GetIconSet(), 3);
    EXPECT_EQ(loading.GridTextureName(5),
              platform::AcpLiteral("유저인터페이스\\navigation_interface3\\navi_grid3_5.tga"));

    // A value that names no set, or one stored as another type, leaves the set alone.
    const struct
    {
        uint32_t type;
        uint32_t value;
    } ignored[] = {{platform::kRegDword, 0}, {platform::kRegDword, 9}, {platform::kRegBinary, 4}};
    for (const auto& c : ignored)
    {
        StoreViewIcon(c.type, c.value);
        CNavigationMgr fresh;
        fresh.LoadViewIconSetting();
        EXPECT_EQ(fresh.GetIconSet(), 1) << c.type << " " << c.value;
    }
    TestAccess<platform::Registry>::Reset(platform::Registry::Instance());
    CNavigationMgr noKey;
    noKey.LoadViewIconSetting();
    EXPECT_EQ(noKey.GetIconSet(), 1);
}
