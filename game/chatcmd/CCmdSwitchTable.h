#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The on/off values of the chat commands that switch an option, by command id. The 37
// switches the option scripts may read and set by command word (the saved ones) each
// own a value; the other toggles of the chat line keep theirs here too. A value that the
// code acting on it keeps elsewhere (the sound manager's switches, the lightmap switch,
// the window manager's window snapping and its cash, mileage and roulette flags, the
// session's minimal effects, away switch and skill-failure detail, the chat silences,
// the trade refusal, the wheel's quick spell, the screen quake and the minimap) is that
// keeper's field itself; the frame pacer and the fixed camera get a value set here as
// soon as it changes.
class CCmdSwitchTable
{
public:
    static constexpr int kLastCommand = 253;
    static constexpr int kMinEffectCommand = 227;
    static constexpr int kShoppingCommand = 165;
    static constexpr int kChatLogCommand = 102;
    // The commands the option scripts reach by word.
    static constexpr std::array<int, 37> kSwitchIds = {7,   8,   11,  45,  46,  47,  53,  54,  60,  103,
                                                       104, 105, 106, 107, 111, 112, 117, 118, 119, 134,
                                                       139, 146, 162, 163, 165, 172, 195, 199, 211, 216,
                                                       217, 218, 219, 221, 227, 238, 239};

    // A switch set from the scripts: the word, its command and its value.
    struct Changed
    {
        std::string text;
        int id;
        int* value;
    };

    static CCmdSwitchTable& Instance();

    static bool IsSwitch(int id);
    // The value of any toggle command (0 for ids outside 0..253).
    int Get(int id) const;
    // Sets the value and hands it to its keeper.
    void Set(int id, int value);
    // Flips the value (0 becomes 1, anything else 0) and answers the new one.
    int Flip(int id);

    // The script side: the command a word names and its switch value (none when the
    // word is empty, not a command or not a switch).
    std::pair<int, int*> GetCmdOnOffValue(const std::string& text);
    // Sets the switch the word names and notes it on the changed list; nothing for an
    // empty word, an unknown one or a command without a switch.
    void SetCmdOnOff(const std::string& text, int value);
    const std::vector<Changed>& ChangedSwitches() const { return m_changed; }

    // Every value kept here back to its start (the program's first run); the keepers'
    // fields keep theirs.
    void Reset();

private:
    CCmdSwitchTable() { Reset(); }
    int* Ref(int id);
    const int* Ref(int id) const;
    void Apply(int id);

    std::array<int, kLastCommand + 1> m_values{};
    std::vector<Changed> m_changed;
    // The switch each word asked for so far names, while the chat command tables stay as
    // they were built: the scripts and every input pass ask by word, and parsing the word
    // each time costs far more than the answer.
    static constexpr size_t kSwitchWordsKept = 256;
    std::unordered_map<std::string, int> m_switchOfWord;
    uint32_t m_switchOfWordBuilds = 0;
};
