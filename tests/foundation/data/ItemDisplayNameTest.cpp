// The names an item record composes from its description, cards and maker, and the
// colour its enchantments give it.
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/data/ItemRecordHooks.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Item 1201 is a sword with three card slots, 1202 one without slots, 501 a potion; the
// cards 4001 (prefix "Swift"), 4002 (postfix "of Quills") and 4003 (no texts). Character
// 70000 is "Maker".
class ItemDisplayName : public ::testing::Test
{
protected:
    ItemDisplayName() : m_saved(g_itemRecordHooks), m_service(g_serviceType)
    {
        g_itemRecordHooks.itemName = [](int id, bool identified) -> const char* {
            static const std::map<int, std::pair<const char*, const char*>> names = {
                {1201, {"Sword", "Blade"}}, {1202, {"Axe", "Tool"}}, {501, {"Potion", "Liquid"}},
                {9010, {"Pup", "Egg"}}, {2634, {"Ring", "Band"}}};
            auto it = names.find(id);
            if (it == names.end())
                return nullptr;
            return identified ? it->second.first : it->second.second;
        };
        g_itemRecordHooks.slotCount = [](int id) { return id == 1201 ? 3 : id == 1203 ? 2 : 0; };
        g_itemRecordHooks.cardTexts = [](int id, const char** prefix, const char** postfix) {
            if (id == 4001)
                *prefix = "Swift";
            else if (id == 4002)
                *postfix = "of Quills";
            else if (id != 4003)
                return false;
            return true;
        };
        g_itemRecordHooks.playerName = [](int charId) { return charId == 70000 ? std::string("Maker") : std::string(); };
    }
    ~ItemDisplayName() override
    {
        g_itemRecordHooks = m_saved;
        g_serviceType = m_service;
    }

    static ITEM_RECORD Item(int id, int type, bool identified, std::array<int, 4> cards = {}, int refine = 0)
    {
        ITEM_RECORD r;
        r.SetItemId(id);
        r.typeCode = type;
        r.identified = identified;
        r.cards = cards;
        r.refineLevel = refine;
        return r;
    }

private:
    ItemRecordHooks m_saved;
    int m_service;
};

std::string Msg(int id)
{
    return MsgStr(id);
}

TEST_F(ItemDisplayName, NamesComposeByIdentificationCardsAndMaker)
{
    g_serviceType = 0;
    // 70000 = 0x11170: the maker id is the third slot plus the fourth shifted by 16.
    const int makerLow = 70000 & 0xFFFF;
    const int makerHigh = 70000 >> 16;
    const struct
    {
        const char* what;
        ITEM_RECORD item;
        std::string name;
    } cases[] = {
        {"unidentified: only its unidentified name", Item(1201, 4, false, {4001, 4001, 0, 0}, 7), "Blade"},
        {"not equipment: the name alone", Item(501, 0, true, {4001, 0, 0, 0}, 3), "Potion"},
        {"no description: a blank", Item(777, 0, true), " "},
        {"+7 with two equal prefix cards", Item(1201, 4, true, {4001, 4001, 0, 0}, 7),
         "+7 " + Msg(446) + " Swift Sword [3]"},
        {"three equal postfix cards", Item(1201, 4, true, {4002, 4002, 4002, 0}),
         "Sword of Quills " + Msg(447) + " [3]"},
        {"prefix and postfix cards around the name", Item(1201, 21, true, {4002, 4001, 0, 0}),
         "Swift Sword of Quills [3]"},
        {"a card without texts adds nothing", Item(1201, 4, true, {4003, 0, 0, 0}), "Sword [3]"},
        {"no cards, no slots", Item(1202, 5, true), "Axe"},
        {"made weapon: stars, maker, element, name", Item(1201, 4, true, {254, 3 | (10 << 8), makerLow, makerHigh}),
         Msg(460) + "Maker" + Msg(451) + "Sword"},
        {"made item without element or stars", Item(501, 0, true, {254, 0, makerLow, makerHigh}, 2),
         "+2 Maker" + Msg(450) + "Potion"},
        {"unknown maker", Item(1201, 4, true, {255, 1 | (5 << 8), 5, 0}), Msg(459) + Msg(581) + Msg(452) + "Sword"},
        {"element 0 of the ids 2634 and 2635", Item(2634, 4, true, {254, 15 << 8, 5, 0}),
         Msg(461) + Msg(581) + Msg(2976) + "Ring"},
        {"reserved id with the naming mark", Item(9010, 0, true, {0, 0, 0, 1}), Msg(756) + "Pup"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item.GetDisplayName(), c.name) << c.what;
}

TEST_F(ItemDisplayName, MadeItemsFollowTheServiceTypesOrder)
{
    const ITEM_RECORD made = Item(1201, 4, true, {254, 4 | (5 << 8), 70000 & 0xFFFF, 70000 >> 16});
    const ITEM_RECORD plain = Item(1201, 4, true, {254, 0, 70000 & 0xFFFF, 70000 >> 16}, 1);
    const struct
    {
        int service;
        std::string made;
        std::string plain;
    } cases[] = {
        {12, "Sword" + Msg(453) + Msg(459) + "Maker", "+1 Sword" + Msg(450) + "Maker"},
        {14, Msg(459) + "Sword" + Msg(453) + "Maker", "+1 Sword" + Msg(450) + "Maker"},
        {1, Msg(459) + "Maker" + Msg(453) + "Sword", "+1 Maker" + Msg(450) + "Sword"},
    };
    for (const auto& c : cases)
    {
        g_serviceType = c.service;
        EXPECT_EQ(made.GetDisplayName(), c.made) << "service " << c.service;
        EXPECT_EQ(plain.GetDisplayName(), c.plain) << "service " << c.service;
    }
}

TEST_F(ItemDisplayName, EnchantColourCountsCardsPastTheOwnSlots)
{
    const struct
    {
        int id;
        std::array<int, 4> cards;
        uint32_t colour;
    } cases[] = {
        {1203, {0, 0, 4001, 4002}, 0x00BFFF},
        {1203, {4001, 0, 0, 0}, 0},
        {1202, {4001, 0, 0, 0}, 0xADFF2F},
        {1202, {4001, 4002, 4003, 0}, 0xFFA500},
        {1202, {4001, 4002, 4003, 4001}, 0x9400D3},
        {1202, {0, 0, 0, 0}, 0},
        {1202, {254, 4001, 4001, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Item(c.id, 4, true, c.cards).GetEnchantColor(), c.colour)
            << c.id << " " << c.cards[0] << "," << c.cards[1] << "," << c.cards[2] << "," << c.cards[3];
}

TEST_F(ItemDisplayName, CardsCountOnlyInTheFirstSlotOfMadeReservedAndOtherItems)
{
    EXPECT_TRUE(Item(1201, 4, true, {0, 4001, 0, 0}).HasCards());
    EXPECT_FALSE(Item(501, 0, true, {0, 4001, 0, 0}).HasCards()) << "not equipment: first slot only";
    EXPECT_TRUE(Item(501, 0, true, {4001, 0, 0, 0}).HasCards());
    EXPECT_FALSE(Item(9010, 4, true, {0, 4001, 0, 0}).HasCards()) << "reserved id: first slot only";
    EXPECT_FALSE(Item(1201, 4, true, {255, 4001, 0, 0}).HasCards()) << "made item: first slot only";
}

} // namespace
