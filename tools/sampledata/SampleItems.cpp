#include "tools/sampledata/SampleItems.h"

#include "tests/support/BsonWriter.h"

#include "platform/text/CodePage.h"

#include <string>

namespace
{

SampleData::File Table(const char* name, const std::string& text)
{
    return {std::string("data\\") + name, std::vector<uint8_t>(text.begin(), text.end())};
}


// The text of the field notes: the page colour code, a heading and 24 numbered notes
// with a blank line between the two halves.
std::string FieldNotesBook()
{
    std::string text = "%F4ECD8\r\n^0000A0Field Notes of the Sample Meadow^000000\r\n\r\n";
    for (int i = 1; i <= 24; ++i)
    {
        text += "Note " + std::to_string(i) + ": the berries by the pond ripen a day later than the rest.\r\n";
        if (i == 12)
            text += "\r\n";
    }
    return text;
}

} // namespace

std::vector<SampleData::File> SampleItems::Files()
{
    // Every item takes the fallback item picture of the sample art.
    const std::string apple = platform::AcpLiteral("사과");
    std::string resNames;
    for (const char* id : {"501", "1201", "2201", "2301", "4001", "4002", "7001", "9001", "9002", "12001", "12002",
                           "12003", "12004", "12005", "12006", "12007", "12008", "12009", "2203", "2204", "2205", "984", "6225", "6635", "7701", "7702", "7703"})
        resNames += std::string(id) + "#" + apple + "#\r\n";
    return {
        Table("EventIdNum2ItemDisplayNameTable.txt", "501#Dewberry#\r\n1201#Tin_Knife#\r\n2201#Reed_Hat#\r\n"
                                                     "2301#Moss_Coat#\r\n4001#Moth_Card#\r\n"
                                                     "4002#Reed_Card#\r\n7001#Field_Notes#\r\n9001#Moss_Egg#\r\n"
                                                     "9002#Fern_Egg#\r\n12001#Lantern_Tonic#\r\n"
                                                     "12002#Meadow_Scroll#\r\n12003#Sunny_Charm#\r\n"
                                                     "12004#Wind_Feather#\r\n12005#Star_Pouch#\r\n"
                                                     "12006#Moonlit_Hood#\r\n12007#Voriza_Box#\r\n"
                                                     "12008#Voriza_Upgrade_Box#\r\n12009#Choice_Box#\r\n"
                                                     "984#Glimmer_Stone#\r\n6225#Ember_Ore#\r\n"
                                                     "6635#Warding_Seal#\r\n7701#Dawn_Shard#\r\n"
                                                     "7702#Dusk_Powder#\r\n7703#Lucky_Catalyst#\r\n"
                                                     "2203#Reed_Crown#\r\n2204#Moss_Band#\r\n2205#Owl_Mask#\r\n"),
        // The names of items not yet identified, which the NPC shops show too: the berry and
        // the notes read the same either way, the equipment by its kind alone.
        Table("EventNum2ItemDisplayNameTable.txt", "501#Dewberry#\r\n1201#Knife#\r\n2201#Hat#\r\n2301#Coat#\r\n"
                                                   "4001#Card#\r\n4002#Card#\r\n"
                                                   "7001#Field_Notes#\r\n9001#Egg#\r\n9002#Egg#\r\n"
                                                   "12001#Tonic#\r\n12002#Scroll#\r\n12003#Charm#\r\n"
                                                   "12004#Feather#\r\n12005#Pouch#\r\n12006#Hood#\r\n"
                                                   "12007#Box#\r\n12008#Box#\r\n12009#Box#\r\n"
                                                   "984#Stone#\r\n6225#Ore#\r\n6635#Seal#\r\n"
                                                   "7701#Shard#\r\n7702#Powder#\r\n7703#Catalyst#\r\n"),
        Table("EventIdNum2itemDescTable.txt", "501#\r\nA dark berry from the sample meadow.\r\nEases a little hunger.\r\n#\r\n"
                                              "1201#\r\nA plain knife of soft metal.\r\n#\r\n"
                                              "2201#\r\nA wide hat woven from the reeds of the sample pond.\r\n"
                                              "Keeps the sun and the rain off.\r\nDefence: 2\r\n#\r\n"
                                              "2301#\r\nA coat of felted moss, soft and warm.\r\nDefence: 5\r\n#\r\n"
                                              "4001#\r\nA card that makes its item flutter.\r\n#\r\n"
                                              "4002#\r\nA card that smells of the riverbank.\r\n#\r\n"),
        Table("EventNum2itemDescTable.txt", "501#\r\nA small berry.\r\n#\r\n1201#\r\nA knife.\r\n#\r\n"
                                                     "2201#\r\nA hat.\r\n#\r\n2301#\r\nA coat.\r\n#\r\n"),
        Table("EventIdNum2ItemResNameTable.txt", resNames),
        Table("EventNum2ItemResNameTable.txt", resNames),
        // Where each piece of equipment is worn (location bits), and its attack and defence.
        Table("itemSlotTable.txt", "1201#2#\r\n2201#256#\r\n2301#16#\r\n"),
        Table("itemParamTable.txt", "1201#1#0#\r\n2201#0#2#\r\n2301#0#5#\r\n"),
        Table("CardItemNameTable.txt", "4001#\r\n4002#\r\n"),
        Table("Num2CardIllustNameTable.txt", "4001#moth#\r\n4002#reed#\r\n"),
        Table("CardPrefixNameTable.txt", "4001#Fluttering#\r\n4002#of_Reeds#\r\n"),
        Table("CardPostfixNameTable.txt", "4002#\r\n"),
        Table("BookItemNameTable.txt", "7001#\r\n"),
        Table("MetalProcessItemList.txt", "1201\r\nTin Knife\r\n"),
        // What a buying store may ask for: the berries, the moth card and the field notes.
        Table("BuyingStoreItemList.txt", "501#\r\n4001#\r\n4002#\r\n7001#\r\n"),
        // The item DB names of the sample items, for the enchant and reform lists.
        Table("LuaFiles514\\Lua Files\\ItemDBNameTbl.lub",
              "local ids = { Dewberry = 501, Tin_Knife = 1201, Moth_Card = 4001, Reed_Card = 4002, Field_Notes = 7001 }\n"
              "function ItemDB_To_ItemID(name) return ids[name] or 0 end\n"),
        // One reform: the field notes sharpen a tin knife for three berries.
        Table("LuaFiles514\\Lua Files\\ItemReform\\ItemReformSystem.lub",
              "ReformInfo = { [1] = { BaseItem = 'Tin_Knife', ResultItem = 'Tin_Knife', Material = { Dewberry = 3 },\n"
              "  NeedRefineMin = 0, NeedRefineMax = 10, NeedOptionNumMin = 0, IsEmptySocket = false,\n"
              "  ChangeRefineValue = 1, RandomOptionCode = '', PreserveSocketItem = true, PreserveGrade = true,\n"
              "  InformationString = { 'A keener edge.' } } }\n"
              "ReformItemList = { Field_Notes = { 1 } }\n"),
        // One enchant group: the tin knife's last slot, then the one before it, take moth and
        // reed cards for berries; a confirmed card, a moth card's growth into a reed card and
        // the reset cost more.
        Table("LuaFiles514\\Lua Files\\Enchant\\EnchantList_f.lub",
              "function CheckFile() return true, 'good' end\n"
              "function LoadAllData()\n"
              "  C_AddTargetItem(1, 'Tin_Knife')\n  C_SetSlotOrder(1, { 3, 2 })\n  C_SetCondition(1, 0, 0)\n"
              "  C_SetRequire(1, 3, 500, { Dewberry = 2 })\n  C_SetRequire(1, 2, 800, { Dewberry = 3 })\n"
              "  C_SetEnchant(1, 3, 0, { Moth_Card = 1, Reed_Card = 1 })\n  C_SetEnchant(1, 2, 0, { Reed_Card = 1 })\n"
              "  C_AddPerfectEnchant(1, 3, 'Reed_Card', 2000, { Dewberry = 1 })\n"
              "  C_AddPerfectEnchant(1, 2, 'Moth_Card', 2000, { Dewberry = 1 })\n"
              "  C_AddUpgradeEnchant(1, 3, 'Moth_Card', 'Reed_Card', 3000, { Dewberry = 2 })\n"
              "  C_AddUpgradeEnchant(1, 2, 'Moth_Card', 'Reed_Card', 3000, { Dewberry = 2 })\n"
              "  C_SetReset(1, true, 100, 1000, { Dewberry = 1 })\n"
              "  C_SetCaution(1, 'The cards stay in the knife until a reset takes them out.')\n"
              "  return true, 'good'\nend\n"),
        Table("LuaFiles514\\Lua Files\\Enchant\\EnchantList.lub", "-- the groups are made by EnchantList_f\n"),
        Table("ItemMoveInfoV5.txt", "// id, then eight move restrictions\r\n501\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                                    "7001\t1\t1\t0\t0\t0\t1\t0\t0\r\n"
                                    "9001\t1\t1\t0\t0\t0\t0\t0\t0\r\n"),
        // The field notes' book: a coloured page, two pages of lines.
        Table("book\\7001.txt", FieldNotesBook()),
        // Three reputations in two groups; the ferry folk are listed once a point is earned.
        {"data\\ContentData\\Repute\\ReputeInfoData.bson",
         fixtures::ReputeInfoBytes({{"1", "Meadow Wardens", 30000, 5000, "VISIBLE_TRUE"},
                                    {"2", "Ferry Folk", 20000, 0, "VISIBLE_POINT"},
                                    {"3", "Guide's Circle", 10000, 10000, "VISIBLE_TRUE"}})},
        {"data\\ContentData\\Repute\\ReputeGroupData.bson",
         fixtures::ReputeGroupBytes({{"1", "Sample Meadow", {1, 2}}, {"2", "Guides", {3}}})},
    };
}
