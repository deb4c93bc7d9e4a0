#include "tools/sampledata/SampleWindowTexts.h"

const std::vector<SampleTexts::Text>& SampleWindowTexts::Texts()
{
    static const std::vector<SampleTexts::Text> texts = {
        // The box of a connection the server closed.
        {2, "The server closed the connection."},
        // Character making: a name shorter than four letters.
        {21, "A name needs at least four letters."},
        // The buy-or-sell question of a shop keeper.
        {92, "Buy or sell?"},
        // The prompts of requests from other players, each after "(name)".
        {94, " invites you to the party. Join it?"},
        {377, " invites you to the guild. Join it?"},
        {737, " asks for your hand. Say yes?"},
        {794, " would like to adopt you. Agree?"},
        {818, "(%s) asks to be your friend. Agree?"},
        {2965, "A child cannot be reborn, has its stats limited and less HP and SP.\nAgree all the same?"},
        {1263, "The spell takes a dark stone and a million Vodo. Cast it?"},
        {1028, "This cannot be changed later. Choose this map?"},
        {1327, "Worn once, this item stays bound to you. Wear it?"},
        // The skill window: the last tab, the description switch, the points left.
        {1093, "Other"},
        {1376, "Show descriptions"},
        {284, "Skill points : %d"},
        {2343, "Skill points : "},
    };
    return texts;
}
