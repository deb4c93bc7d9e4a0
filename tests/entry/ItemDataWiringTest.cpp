// Item names in the running client: the item record reads the item tables and the
// player-name dictionary through the start-up wiring.
#include "data/item/ItemTables.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/data/ITEM_RECORD.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/entry/WiredChild.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// A weapon made by character 70000 (0x11170) with element 3 and star code 10.
ITEM_RECORD MadeSword()
{
    ITEM_RECORD item;
    item.SetItemId(1201);
    item.typeCode = 4;
    item.identified = true;
    item.cards = {254, 3 | (10 << 8), 70000 & 0xFFFF, 70000 >> 16};
    return item;
}

TEST(ItemDataWiring, AMadeItemShowsItsMakerOnceTheNameArrives)
{
    const std::string failure = InWiredChild([]() -> std::string {
        ScopedDataFolder data;
        data.Write("data\\ItemMoveInfoV5.txt", "// none\r\n");
        data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", "1201#Short_Sword#\r\n4001#Quill_Card#\r\n");
        data.Write("data\\CardItemNameTable.txt", "4001#\r\n");
        data.Write("data\\CardPrefixNameTable.txt", "4001#Swift#\r\n");
        g_serviceType = 1;
        LoadItemTables();
        g_playerNameDictionary.Clear();

        const ITEM_RECORD made = MadeSword();
        const std::string stars = MsgStr(460);
        const std::string fire = MsgStr(451);
        std::string shown = made.GetDisplayName();
        if (shown != stars + MsgStr(581) + fire + "Short Sword")
            return "before the answer: " + shown;

        std::vector<std::vector<uint8_t>> sent;
        g_playerNameDictionary.Process(1000, [&](const std::vector<uint8_t>& packet) { sent.push_back(packet); });
        if (sent != std::vector<std::vector<uint8_t>>{{0x69, 0x03, 0x70, 0x11, 0x01, 0x00}})
            return "the maker's name was not asked for";
        g_playerNameDictionary.AddName(70000, "Maker", 1100);
        shown = made.GetDisplayName();
        if (shown != stars + "Maker" + fire + "Short Sword")
            return "after the answer: " + shown;

        ITEM_RECORD carded;
        carded.SetItemId(1201);
        carded.typeCode = 4;
        carded.identified = true;
        carded.refineLevel = 4;
        carded.cards = {4001, 4001, 0, 0};
        shown = carded.GetDisplayName();
        if (shown != "+4 " + std::string(MsgStr(446)) + " Swift Short Sword")
            return "cards: " + shown;
        return "";
    });
    EXPECT_EQ(failure, "");
}

} // namespace
