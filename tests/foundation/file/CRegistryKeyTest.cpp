#include "foundation/file/CRegistryKey.h"

#include "platform/registry/Registry.h"
#include "tests/support/RegistryAccess.h"

#include <gtest/gtest.h>

namespace
{

class CRegistryKeyTest : public ::testing::Test
{
protected:
    void SetUp() override { TestAccess<platform::Registry>::Reset(platform::Registry::Instance()); }
    void TearDown() override { TestAccess<platform::Registry>::Reset(platform::Registry::Instance()); }
};

constexpr const char* kNavigation = "Software\\Velkaris\\Client\\Navigation";

} // namespace

TEST_F(CRegistryKeyTest, StoresAndReadsADwordUnderACreatedKey)
{
    {
        CRegistryKey key;
        ASSERT_TRUE(key.Create(platform::kHiveLocalMachine, kNavigation));
        const uint32_t value = 1;
        EXPECT_TRUE(key.SetValue("ViewIcon", platform::kRegDword, &value, sizeof(value)));
    }
    CRegistryKey key;
    ASSERT_TRUE(key.Open(platform::kHiveLocalMachine, kNavigation));
    uint32_t read = 0;
    EXPECT_TRUE(key.QueryTyped("ViewIcon", platform::kRegDword, &read, sizeof(read)));
    EXPECT_EQ(read, 1u);
    EXPECT_FALSE(key.QueryTyped("ViewIcon", platform::kRegSz, &read, sizeof(read)));
    uint32_t size = 0;
    EXPECT_TRUE(key.QuerySize("ViewIcon", &size));
    EXPECT_EQ(size, 4u);
}

TEST_F(CRegistryKeyTest, ValueCallsFailWithoutAnOpenKey)
{
    CRegistryKey key;
    EXPECT_FALSE(key.Open(platform::kHiveLocalMachine, "Software\\Missing"));
    uint32_t value = 0;
    EXPECT_FALSE(key.QueryTyped("ViewIcon", platform::kRegDword, &value, sizeof(value)));
    EXPECT_FALSE(key.QuerySize("ViewIcon", &value));
    EXPECT_FALSE(key.SetValue("ViewIcon", platform::kRegDword, &value, sizeof(value)));
}
