#include "tools/sampledata/SampleTexts.h"

#include <algorithm>
#include <string>

const std::vector<SampleTexts::Text>& SampleTexts::Texts()
{
    static const std::vector<Text> texts = {
        {0, "Welcome to the sample world. These made-up servers run on this machine only; press OK to go on."},
        {22, "Welcome to the sample world!"},
        {103, "Party"},
        {105, "Status"},
        {106, "Items"},
        {121, "Please wait..."},
        {122, "Entering the world..."},
        {123, "Making your character..."},
        {124, "Deleting the character..."},
        {153, "You got %s (%d)."},
        {234, "Click the target of the skill."},
        {238, "Basic Info"},
        {265, "Options"},
        {283, "Skills"},
        {482, "[New] "},
        {921, "Tip: hold Ctrl and press ` to open the world map."},
        {922, "Tip: press Enter to type a chat line, Escape for the menu."},
        {1091, "Equipment"},
        {1483, "Game menu"},
        {2082, "Choose a server"},
        {2083, "Choose a server"},
        {2174, "Turn left"},
        {2175, "Turn right"},
        {2196, "Search"},
        {2350, "Replay"},
        {2353, "Navigation"},
        {2440, "Names"},
        {2646, "Achievements"},
        {2859, "World View"},
        {3016, "Human"},
        {3018, "Doram"},
        {3020, "Humans walk every road of the sample world and learn any trade."},
        {3021, "Doram are quick on their feet and keen of ear."},
        {3068, "HP"},
        {3069, "SP"},
        {3070, "Lv"},
        {3071, "Lv"},
        {3072, "Exp"},
        {3134, "Guild"},
        {3135, "Bank"},
        {3136, "Mail"},
        {3187, "Whisper list"},
        {3188, "Chat mode"},
        {3189, "Window size"},
        {3213, "Map list"},
        {3239, "Tips"},
        {3250, "Standard account"},
        {3258, " (test)"},
        {3259, " (event)"},
        {3261, "Normal"},
        {3262, "Busy"},
        {3263, "Full"},
        {3264, "Closed"},
        {3339, "Reserve slot"},
        // The game settings window, the small icon windows and the warp list.
        {212, "Random place"},
        {218, "Cancel"},
        {278, "Snap"},
        {324, "Sprites"},
        {325, "Textures"},
        {1485, "Sound"},
        {1495, "Music"},
        {1496, "Effects"},
        {1998, "Trilinear"},
        {1999, "attack"},
        {2000, "skill"},
        {2001, "item"},
        {2002, "NoCtrl"},
        {2374, "Game Settings"},
        {2619, "Cafe mileage collects up to %d points."},
        {2992, "Mail cannot be used while refining."},
        {3089, "on"},
        {3090, "<Basic Skin>"},
        {3091, "Select Skin"},
        {3163, "Basic"},
        {3164, "Advanced"},
        {3165, "The default values will be applied."},
        {3166, "The default values will be applied. Go on?"},
        {3167, "The settings will be applied. Go on?"},
        {3168, "The client must restart for these settings. Quit now?"},
        {3169, "Fog"},
        {3170, "Light aura"},
        {3171, "Aura on"},
        {3172, "Effects"},
        {3173, "Shading"},
        {3174, "No Shift"},
        {3175, "Choose the graphics device"},
        {3176, "Choose the game resolution"},
        {3177, "Full"},
        {3178, "Confine"},
        {3179, "Effects"},
        {3180, "Control"},
        {3181, "Device"},
        {3182, "Resolution"},
        {3183, "Full screen"},
        {3184, "Mouse"},
        {3195, "More settings"},
        {3509, "Zoom Out"},
        {3513, "/zoom"},
        {3526, "Emblem Frame"},
        {3527, "Guild emblems are drawn with a frame."},
        {3528, "Guild emblems are drawn without a frame."},
        {3576, "Big damage"},
        {3577, "Map name"},
        {3715, "Mail cannot be used while grading."},
        {3843, "Mail cannot be used while enchanting."},
        {3868, "Mail from all"},
        {3882, "Theme"},
        {3883, "Classic"},
        {3884, "New"},
        {3885, "Skin"},
        {4097, "Graphics API"},
        {3340, "Cancel reservation"},
        {3341, "Start"},
        {3342, "Delete"},
        {3345, "Make"},
        {3351, "Cancel"},
        {3355, "Make a character"},
        {3411, "Account and password"},
        {3414, "Join"},
        {3431, "Intro"},
        {3473, "Attendance"},
        {3596, "Switch the shortcut set"},
        {3827, "Reputation"},
        {3875, "Base Lv. %d"},
        {3876, "Job Lv. %d"},
        {3877, "Lv.%d %s"},
        {3878, "Quests"},
        {3879, "Shop"},
        {3880, "Hotkeys"},
        {3881, "Agency"},
    };
    return texts;
}

std::vector<SampleData::File> SampleTexts::Files()
{
    // One field per message id, each ended by '#', ten to a line; ids without a text
    // are empty fields up to the last one given.
    int last = -1;
    for (const Text& t : Texts())
        last = std::max(last, t.id);
    std::vector<std::string> fields(static_cast<size_t>(last + 1));
    for (const Text& t : Texts())
        fields[static_cast<size_t>(t.id)] = t.text;
    std::string table;
    for (size_t id = 0; id < fields.size(); ++id)
    {
        table += fields[id] + "#";
        if (id % 10 == 9 || id + 1 == fields.size())
            table += "\r\n";
    }
    return {{"data\\msgStringTable.txt", std::vector<uint8_t>(table.begin(), table.end())}};
}
