#include "tests/support/GoldenMessageTable.h"

#include "foundation/text/MsgStringTable.h"

namespace fixtures
{

std::string MessageTableText(const std::map<int, std::string>& texts)
{
    std::string table;
    for (int id = 0; id < kMsgStringCount; ++id)
    {
        const auto it = texts.find(id);
        table += (it == texts.end() ? std::string() : it->second) + "#";
    }
    return table;
}

const std::map<int, std::string>& GoldenMessageTexts()
{
    static const std::map<int, std::string> texts = {
        // The login window.
        {3411, "Keep my ID"},
        {3431, "Intro"},
        {3414, "Sign up"},
        {3250, "Standard"},
        // The companions: titles, labels, bands of hunger and bond.
        {406, "Creature"},
        {407, "Name"},
        {408, "Level"},
        {409, "HP"},
        {410, "Size"},
        {411, "Kind"},
        {412, "Guard"},
        {413, "Aura"},
        {3910, "Ward"},
        {936, "Homunculus"},
        {1019, "Exp"},
        {585, "Hunger"},
        {586, "Bond"},
        {667, "Starving"},
        {668, "Hungry"},
        {669, "Fair"},
        {670, "Full"},
        {671, "Stuffed"},
        {672, "Shy"},
        {673, "Wary"},
        {674, "Loyal"},
        {675, "Devoted"},
        {676, "Unknown"},
        {1021, "Distant"},
        {1022, "Cold"},
        {3279, "Autofeed"},
        {3284, "A fed companion stays close to you."},
        {1181, "Blade Sellsword"},
        {1182, "Spear Sellsword"},
        {1183, "Bow Sellsword"},
        {1367, "Sellsword"},
        {1184, "Contract"},
        {1185, "Calls"},
        {1186, "Slain"},
        {1187, "Trust"},
        {1260, "%Y-%m-%d %H:%M"},
        {584, "Pet"},
        {597, "Trinket"},
        {598, "Worn"},
        {600, "None"},
        // The monster's sizes, kinds and aspects.
        {3907, "Small"},
        {3908, "Middling"},
        {3909, "Large"},
        {3887, "Formless"},
        {3888, "Hollow"},
        {3889, "Beast"},
        {3890, "Sprout"},
        {3891, "Crawler"},
        {3892, "Finned"},
        {3893, "Shade"},
        {3894, "Wisp"},
        {3895, "Folk"},
        {3896, "Giant"},
        {3897, "Plain"},
        {3898, "Tide"},
        {3899, "Soil"},
        {3900, "Flame"},
        {3901, "Gale"},
        {3902, "Venom"},
        {3903, "Glow"},
        {3904, "Gloom"},
        {3905, "Echo"},
        {3906, "Wither"},
        // The escape menu, the replay bars and the replay selection.
        {1483, "Game menu"},
        {1955, "%d:%02d:%02d / %d:%02d:%02d"},
        {1956, "Speed 1/4"},
        {1957, "Speed 1/2"},
        {1958, "Speed 1"},
        {1959, "Speed 2"},
        {1960, "Speed 4"},
        {1961, "Speed 8"},
        {1962, "Speed 16"},
        {1963, "Speed ?"},
        {1971, "Record"},
        {2084, "Replays"},
        {2085, "Replay details"},
        {2086, "Recorded files"},
        {1964, "Server: %s"},
        {1965, "Character: %s"},
        {1966, "Map: %s"},
        {1967, "Recorded: %d-%02d-%02d %02d:%02d:%02d"},
        {1968, "Play time: %d:%02d:%02d"},
        {1969, "This file cannot be read."},
        {1970, "This file cannot be played here."},
        // The memorial dungeon and the bank.
        {1336, "Memorial"},
        {1337, "Waiting for %s"},
        {1338, "%s is ready"},
        {1339, "%s stands open"},
        {1342, "Your party is number %d in line."},
        {1343, "It closes at %s."},
        {1344, "Open until"},
        {2771, "Bank"},
        {2772, "Saved"},
        {2773, "Purse"},
        {2774, "Deposit"},
        {2775, "Withdraw"},
        {2776, "Up"},
        {2777, "Down"},
        {2778, "Max"},
    };
    return texts;
}

} // namespace fixtures
