#include "maps/CMapInfoMgr.h"

#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemoryScriptSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(MapInfoMgr, LooksUpDisplayNamesWithoutLetterCase)
{
    CMapInfoMgr info;
    info.SetDisplayName("varnholt.rsw", "Varnholt", false);
    info.SetDisplayName("Lowen.rsw", "Lowen", true);
    EXPECT_STREQ(info.GetDisplayName("VARNHOLT.RSW"), "Varnholt");
    EXPECT_STREQ(info.GetDisplayName("lowen.rsw"), "Lowen");
    EXPECT_TRUE(info.GetDisplayFlag("lowen.rsw"));
    EXPECT_FALSE(info.GetDisplayFlag("varnholt.rsw"));
    EXPECT_STREQ(info.GetDisplayName("nowhere.rsw"), "");
}

TEST(MapInfoMgr, ScriptAddsOnlyNamesTheTableLacks)
{
    CMapInfoMgr info;
    info.SetDisplayName("varnholt.rsw", "Varnholt", false);
    ASSERT_TRUE(info.LoadFromText(R"(
MapInfoList = {
    { rsw = "varnholt.rsw", name = "Other" },
    { rsw = "izlude.rsw", name = "Izlude" },
    { name = "no file" },
}
)"));
    EXPECT_STREQ(info.GetDisplayName("varnholt.rsw"), "Varnholt");
    EXPECT_STREQ(info.GetDisplayName("izlude.rsw"), "Izlude");
}

TEST(MapInfoMgr, MissingScriptLeavesTheNamesAlone)
{
    testsupport::MemoryScriptSource files;
    CMapInfoMgr* info = CMapInfoMgr::CreateInstance();
    info->SetDisplayName("a.rsw", "A", false);
    EXPECT_FALSE(info->Load());
    EXPECT_STREQ(info->GetDisplayName("a.rsw"), "A");
    CMapInfoMgr::DestroyInstance();
    EXPECT_EQ(CMapInfoMgr::GetInstance(), nullptr);
}

TEST(MapInfoMgr, BannerShowsTheNameThenFadesOut)
{
    testsupport::ManualClock clock(5000);
    CMapInfoMgr info;
    info.SetDisplayName("varnholt.rsw", "Varnholt", false);
    std::vector<int> alphas;
    const auto paint = [&](const std::string& text, uint8_t alpha)
    {
        EXPECT_EQ(text, "Varnholt");
        alphas.push_back(alpha);
    };

    info.OnMapEnter("unnamed.rsw");
    info.DrawBanner(paint);
    EXPECT_TRUE(alphas.empty());

    info.OnMapEnter("varnholt.rsw");
    for (uint32_t at : {0u, 3000u, 500u, 250u, 249u, 1u})
    {
        clock.Advance(at);
        info.DrawBanner(paint);
    }
    EXPECT_EQ(alphas, (std::vector<int>{255, 255, 127, 63, 0})); // gone at 4000 ms
    EXPECT_FALSE(info.IsBannerShown());
}

} // namespace
