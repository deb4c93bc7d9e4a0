// The local web service's guild emblems as the client fetches and sends them: the sample
// guild's emblem of its version comes as the picture itself, an uploaded picture is the
// guild's next version and what its download answers, and anything else is not found.
#include "tools/localserver/SampleEmblem.h"
#include "tools/localserver/SampleGuild.h"
#include "tools/localserver/SampleWebService.h"

#include "contents/CCURLMgr.h"
#include "contents/CCURLPostHander.h"
#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using json = nlohmann::json;

class SampleWebServiceEmblemThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CCURLMgr::CreateInstance());
        ASSERT_TRUE(service.Listening());
        service.Start();
    }
    void TearDown() override { CCURLMgr::DestroyInstance(); }

    // A download as the client posts it: the status and the body.
    std::pair<long, std::string> Download(uint32_t guild, int version, const std::string& token = "web-token")
    {
        CCURLPostHander post(service.BaseAddress() + "/emblem/download");
        post.AddFormField("AID", "2000001");
        post.AddFormField("AuthToken", token);
        post.AddFormField("WorldName", "Orvanne");
        post.AddFormField("GDID", std::to_string(guild));
        post.AddFormField("Version", std::to_string(version));
        EXPECT_EQ(post.Perform(), 0);
        return {post.GetResponseCode(), post.GetResponse()};
    }

    ScopedTempFolder folder;
    SampleWebService service{"web-token", folder / "webservice.json"};
};

} // namespace

TEST_F(SampleWebServiceEmblemThreads, TheSampleGuildsEmblemComesAsItsPicture)
{
    const std::vector<uint8_t> picture = SampleEmblem::Picture();
    ASSERT_GT(picture.size(), 54u);
    EXPECT_EQ(picture[0], 'B');
    EXPECT_EQ(picture[18], 24); // 24 pixels wide
    EXPECT_EQ(picture[22], 24); // and high
    const auto [status, body] = Download(SampleGuild::kGuildId, SampleEmblem::kVersion);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, std::string(picture.begin(), picture.end()));
    // Another version, another guild or a wrong token: not found, never the JSON refusal
    // stored as a picture.
    for (const auto& [guild, version, token] :
         {std::tuple{SampleGuild::kGuildId, SampleEmblem::kVersion + 1, "web-token"},
          std::tuple{SampleGuild::kGuildId + 1, SampleEmblem::kVersion, "web-token"},
          std::tuple{SampleGuild::kGuildId, SampleEmblem::kVersion, "other-token"}})
        EXPECT_EQ(Download(guild, version, token).first, 404) << guild << " " << version << " " << token;
}

TEST_F(SampleWebServiceEmblemThreads, AnUploadedPictureIsTheGuildsNextVersion)
{
    const std::string image = "BM uploaded picture";
    const std::string guild = std::to_string(SampleGuild::kGuildId);
    const json reply = service.Answer("/emblem/upload", {{"AID", "2000001"},
                                                         {"AuthToken", "web-token"},
                                                         {"WorldName", "Orvanne"},
                                                         {"GDID", guild},
                                                         {"Img", image}});
    EXPECT_EQ(reply["Type"], 1);
    ASSERT_EQ(reply["version"], SampleEmblem::kVersion + 1);
    const auto [status, body] = Download(SampleGuild::kGuildId, SampleEmblem::kVersion + 1);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, image);
    // A picture larger than the client ever takes is refused.
    EXPECT_EQ(service.Answer("/emblem/upload", {{"AuthToken", "web-token"},
                                                {"WorldName", "Orvanne"},
                                                {"GDID", guild},
                                                {"Img", std::string(51201, 'x')}})["Type"],
              0);
}
