#include "controls/text/ItemLinkCode.h"
#include "foundation/data/ITEM_RECORD.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

class ItemLinkCodeTest : public ControlFixture
{
protected:
    ItemLinkCodeTest()
    {
        g_uiControlHooks.itemName = [](int id) { return id == 9999 ? std::string("Unknown Item") : "Blade" + std::to_string(id); };
    }
    static ITEM_RECORD Sample()
    {
        ITEM_RECORD item;
        item.locationBits = 2;
        item.typeCode = 5;
        item.SetItemId(1201);
        item.refineLevel = 7;
        return item;
    }
};

} // namespace

TEST_F(ItemLinkCodeTest, WritesTheFieldsInTheirOrder)
{
    ITEM_RECORD item = Sample();
    EXPECT_EQ(ItemLinkCode::Encode(item, 2), "000021jn%07&00'00)00)00");
    item.cards[0] = 4001;
    EXPECT_EQ(ItemLinkCode::Encode(item, 2), "000021jn%07&00'00)12x)00)00)00") << "a card writes all four slots";
    item.cards[0] = 0;
    item.randomOptionCount = 1;
    item.randomOptions[0] = {5, 20, 1};
    EXPECT_EQ(ItemLinkCode::Encode(item, 2), "000021jn%07&00'00)00)00+05,01-0k");
    item.refineLevel = 0;
    item.typeCode = 3;
    item.randomOptionCount = 0;
    EXPECT_EQ(ItemLinkCode::Encode(item, 0), "000020jn&00'00)00)00)00)00") << "no refine field; no slots: four";
}

TEST_F(ItemLinkCodeTest, DecodesTheSampleIntoItsFields)
{
    std::vector<int32_t> fields;
    ASSERT_TRUE(ItemLinkCode::Decode("000021jn%07&00'00)00)00", fields));
    ASSERT_EQ(fields.size(), ItemLinkCode::kFieldCount);
    const std::vector<int32_t> head{2, 1, 1201, 7, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<int32_t>(fields.begin(), fields.begin() + 10), head);

    std::vector<int32_t> untouched{42};
    EXPECT_FALSE(ItemLinkCode::Decode("0000", untouched));
    EXPECT_EQ(untouched, std::vector<int32_t>{42});
}

TEST_F(ItemLinkCodeTest, RoundTripsCardsAndOptions)
{
    ITEM_RECORD item = Sample();
    item.cards = {4001, 0, 4102, 7};
    item.grade = 3;
    item.viewId = 130;
    item.randomOptionCount = 3;
    item.randomOptions[0] = {5, 20, 1};
    item.randomOptions[1] = {61, -3, 0};
    item.randomOptions[2] = {300, 32767, 4};
    ITEM_RECORD back;
    ASSERT_TRUE(ItemLinkCode::ToItem(ItemLinkCode::Encode(item, 2), back));
    EXPECT_EQ(back.GetItemId(), 1201);
    EXPECT_EQ(back.name, "Blade1201");
    EXPECT_EQ(back.locationBits, 2);
    EXPECT_EQ(back.typeCode, 4);
    EXPECT_EQ(back.refineLevel, 7);
    EXPECT_EQ(back.viewId, 130);
    EXPECT_EQ(back.grade, 3);
    EXPECT_EQ(back.cards, item.cards);
    ASSERT_EQ(back.randomOptionCount, 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(back.randomOptions[i].id, item.randomOptions[i].id) << i;
        EXPECT_EQ(back.randomOptions[i].value, item.randomOptions[i].value) << i;
        EXPECT_EQ(back.randomOptions[i].parameter, item.randomOptions[i].parameter) << i;
    }
    EXPECT_TRUE(back.identified);
    EXPECT_EQ(back.fromLink, 1);
}

TEST_F(ItemLinkCodeTest, RefusesUnknownItemsAndShortCodes)
{
    ITEM_RECORD item;
    EXPECT_FALSE(ItemLinkCode::ToItem("000021" + CTagMgr::EncodeBase62(9999), item)) << "the table names it unknown";
    g_uiControlHooks.itemName = nullptr;
    EXPECT_FALSE(ItemLinkCode::ToItem("000021jn", item));
    g_uiControlHooks.itemName = [](int) { return std::string("an UNKNOWN ITEM here"); };
    EXPECT_FALSE(ItemLinkCode::ToItem("000021jn", item));
    EXPECT_FALSE(ItemLinkCode::MakeItem({}, item));
}

TEST_F(ItemLinkCodeTest, HostileCodesStayInsideFieldsAndRecord)
{
    std::string manyCards = "000021jn";
    for (int i = 0; i < 400; ++i)
        manyCards += ")1";
    std::string manyOptions = "000021jn)0";
    for (int i = 0; i < 200; ++i)
        manyOptions += "+1,2-3";
    const std::string cases[] = {
        manyCards,
        manyOptions,
        "000021jn(ZZZZZZZZZZZZ+1,1-1",      // a huge card count through field 6
        "000021jn(zzzzzz)+1,1-1",            // overflowing digits wrap
        "000021jn)1)2)3)4)5)6+1,1-1+2,2-2",  // more cards than slots
        "000021jn\x81\xff)1\x80+\x90",       // bytes of a code page
        std::string("000021jn\0\0)", 11),
    };
    for (const std::string& code : cases)
    {
        // A refused code leaves the fields empty; an accepted one fills all of them.
        std::vector<int32_t> fields;
        if (ItemLinkCode::Decode(code, fields))
        {
            EXPECT_EQ(fields.size(), ItemLinkCode::kFieldCount);
        }
        else
        {
            EXPECT_TRUE(fields.empty());
        }
        ITEM_RECORD item;
        ItemLinkCode::MakeItem(fields, item);
        EXPECT_LE(item.randomOptionCount, ITEM_RECORD::kRandomOptions);
        EXPECT_GE(item.randomOptionCount, 0);
    }
    std::vector<int32_t> fields;
    ItemLinkCode::Decode("000021jn)1)2)3)4)5)6+1,1-1+2,2-2", fields);
    EXPECT_EQ(fields[6], 6);
    EXPECT_EQ(fields[14], 2) << "the options follow the six cards";
    ITEM_RECORD item;
    ASSERT_TRUE(ItemLinkCode::MakeItem(fields, item));
    EXPECT_EQ(item.cards, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(item.randomOptionCount, 2);
    EXPECT_EQ(item.randomOptions[1].id, 2);
}

TEST_F(ItemLinkCodeTest, RefusesCodesWhoseCardsOrOptionsPassTheLastField)
{
    auto repeat = [](const std::string& head, const std::string& piece, int n) {
        std::string out = head;
        for (int i = 0; i < n; ++i)
            out += piece;
        return out;
    };
    struct Case
    {
        std::string code;
        bool decodes;
    } cases[] = {
        {repeat("000021jn", ")1", 400), false},
        {repeat("000021jn", ")1", 251), true},           // the options count field is the last one
        {repeat("000021jn", ")1", 252), false},
        {repeat("000021jn)0", "+1,2-3", 200), false},
        {repeat("000021jn)0", "+1,2-3", 83), true},      // 1 + 8 + 3 x 83 = field 258
        {"000021jn(ZZZZZZZZZZZZ+1,1-1", false},          // a count that wrapped past any card
        {"000021jn(zzzzzz)+1,1-1", true},                // a cards section sets the count again
        {"000021jn(zzzzzz", false},
        {"000021jn'1(1", true},                          // "(" with a count that fits
    };
    for (const Case& c : cases)
    {
        std::vector<int32_t> fields{42};
        EXPECT_EQ(ItemLinkCode::Decode(c.code, fields), c.decodes) << c.code.substr(0, 40);
        if (!c.decodes)
        {
            EXPECT_EQ(fields, std::vector<int32_t>{42}) << "a refused code leaves the fields alone";
        }
    }

    // Fields from elsewhere are checked again before the record reads them.
    std::vector<int32_t> fields(ItemLinkCode::kFieldCount, 0);
    fields[2] = 1201;
    ITEM_RECORD item;
    for (int32_t count : {-2, INT32_MIN, 252, INT32_MAX})
    {
        fields[6] = count;
        EXPECT_FALSE(ItemLinkCode::MakeItem(fields, item)) << count;
    }
    fields[6] = 250;
    fields[258] = 5; // five options would read fields 259 to 273
    EXPECT_FALSE(ItemLinkCode::MakeItem(fields, item));
    fields[258] = 0;
    EXPECT_TRUE(ItemLinkCode::MakeItem(fields, item));
}
