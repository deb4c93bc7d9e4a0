// The local web service's party board as the client's board windows page through it: a
// world starts with three pages of made-up parties, searches filter them, and an entry a
// player adds is listed and withdrawn only by its owner.
#include "tools/localserver/SampleWebService.h"

#include "tests/support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using json = nlohmann::json;
using Fields = SampleWebService::Fields;

Fields Form(const std::string& aid, const std::string& world, Fields more = {})
{
    Fields fields = {{"GID", "150001"}, {"AID", aid}, {"WorldName", world}, {"AuthToken", "web-token"}};
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

} // namespace

TEST(SampleWebServicePartyBoard, AWorldStartsWithThreePagesOfMadeUpParties)
{
    ScopedTempFolder folder;
    SampleWebService service("web-token", folder / "webservice.json");
    std::set<uint32_t> owners;
    const size_t sizes[] = {10, 10, 4};
    for (int page = 1; page <= 3; ++page)
    {
        const json reply =
            service.Answer("/party/list", Form("2000001", "Orvanne", {{"page", std::to_string(page)}}));
        EXPECT_EQ(reply["Type"], 1);
        EXPECT_EQ(reply["totalPage"], 3);
        ASSERT_EQ(reply["data"].size(), sizes[page - 1]) << page;
        for (const json& entry : reply["data"])
        {
            owners.insert(entry["AID"].get<uint32_t>());
            EXPECT_LE(entry["MinLV"].get<int>(), entry["MaxLV"].get<int>());
            EXPECT_FALSE(entry["CharName"].get<std::string>().empty());
        }
    }
    EXPECT_EQ(owners.size(), 24u);
    EXPECT_EQ(owners.count(2000001), 0u);

    // A search for one purpose lists only that purpose.
    const json found =
        service.Answer("/party/search", Form("2000001", "Orvanne", {{"Type", "3"}, {"page", "1"}}));
    ASSERT_FALSE(found["data"].empty());
    for (const json& entry : found["data"])
        EXPECT_EQ(entry["Type"], 3);
}

TEST(SampleWebServicePartyBoard, APlayersEntryIsListedAndWithdrawnOnlyByItsOwner)
{
    ScopedTempFolder folder;
    SampleWebService service("web-token", folder / "webservice.json");
    service.Answer("/party/add",
                   Form("2000001", "Orvanne",
                        {{"CharName", "Tessaly"}, {"MinLV", "20"}, {"MaxLV", "30"}, {"Type", "2"}}));
    EXPECT_EQ(service.Answer("/party/list", Form("2000001", "Orvanne", {{"page", "3"}}))["data"].size(), 5u);
    EXPECT_EQ(service.Answer("/party/get", Form("2000001", "Orvanne"))["data"]["CharName"], "Tessaly");
    // Another world's board is its own.
    EXPECT_EQ(service.Answer("/party/list", Form("2000001", "Ostmark", {{"page", "3"}}))["data"].size(), 4u);
    EXPECT_EQ(service.Answer("/party/del", Form("2000002", "Orvanne", {{"MasterAID", "2000001"}}))["Type"],
              2);
    EXPECT_EQ(service.Answer("/party/del", Form("2000001", "Orvanne", {{"MasterAID", "2000001"}}))["Type"],
              1);
    EXPECT_TRUE(service.Answer("/party/get", Form("2000001", "Orvanne"))["data"].is_null());
}
