#include "data/barter/BarterMarketItem.h"
#include "data/barter/ExpandedBarterMarketItem.h"

#include <gtest/gtest.h>

namespace
{

void ExpectUntouchedRest(const ITEM_RECORD& r)
{
    EXPECT_TRUE(r.identified);
    EXPECT_EQ(r.name, "");
    for (int card : r.cards)
        EXPECT_EQ(card, 0);
    for (const auto& option : r.randomOptions)
        EXPECT_EQ(option.id, 0);
    EXPECT_EQ(r.randomOptionCount, 0);
    EXPECT_EQ(r.rental, 0);
}

TEST(BarterRecords, MarketOfferBecomesAnItemRecord)
{
    struct Case
    {
        const char* id;
        int count;
        int expectedId;
    } cases[] = {{"501", -1, 501}, {"1101", 20, 1101}, {"", 1, 0}};
    for (const Case& c : cases)
    {
        BarterMarketItem offer;
        offer.itemIdText = c.id;
        offer.count = c.count;
        offer.noLimit = c.count == -1;
        offer.typeCode = 5;
        offer.price = 300;
        offer.weight = 120;
        offer.locationBits = 0x100;
        offer.viewId = 17;
        const ITEM_RECORD r = offer.ToItemRecord();
        EXPECT_EQ(r.itemIdText, c.id);
        EXPECT_EQ(r.GetItemId(), c.expectedId);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.typeCode, 5);
        EXPECT_EQ(r.price, 300);
        EXPECT_EQ(r.locationBits, 0x100);
        EXPECT_EQ(r.viewId, 17);
        EXPECT_EQ(r.refineLevel, 0);
        EXPECT_EQ(r.weight, 0);
        ExpectUntouchedRest(r);
    }
}

TEST(BarterRecords, ExpandedOfferKeepsRefineAndWholeWeight)
{
    struct Case
    {
        float weight;
        int16_t expected;
    } cases[] = {{12.0f, 12}, {0.9f, 0}, {-1.5f, -1}, {1e9f, 32767}, {-1e9f, -32768}};
    for (const Case& c : cases)
    {
        ExpandedBarterMarketItem offer;
        offer.typeCode = 4;
        offer.count = 2;
        offer.price = 10;
        offer.itemIdText = "1201";
        offer.refineLevel = 7;
        offer.weight = c.weight;
        offer.locationBits = 2;
        offer.viewId = 3;
        offer.required.push_back({512, 0, 1, 0});
        const ITEM_RECORD r = offer.ToItemRecord();
        EXPECT_EQ(r.weight, c.expected) << c.weight;
        EXPECT_EQ(r.refineLevel, 7);
        EXPECT_EQ(r.typeCode, 4);
        EXPECT_EQ(r.count, 2);
        EXPECT_EQ(r.price, 10);
        EXPECT_EQ(r.itemIdText, "1201");
        EXPECT_EQ(r.locationBits, 2);
        EXPECT_EQ(r.viewId, 3);
        ExpectUntouchedRest(r);
    }
}

} // namespace
