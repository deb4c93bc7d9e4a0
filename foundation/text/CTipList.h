#pragma once

#include <string>
#include <vector>

// A list of tips read once, on first use, from a plain text file: a tip is a run of
// lines ended by a '#'. Serves the guild tips and the tips of the day.
class CTipList
{
public:
    using Tip = std::vector<std::string>;

    enum class Kind
    {
        GuildTips,
        TipsOfTheDay,
    };

    explicit CTipList(Kind kind) : m_kind(kind) {}

    // Loads the list's file (chosen by the service type); false when it is missing. Only
    // the first attempt reads anything.
    bool Load();
    void GetAll(std::vector<Tip>* out);
    // The tip at index, or the first one for an index outside the list; null when the
    // list is empty.
    const Tip* GetTip(int index);
    int GetCount();

    bool IsLoaded() const { return m_loaded; }
    // Splits a file's text into tips.
    static std::vector<Tip> Parse(const std::string& text);

    // Filled by the window manager: whether the player chose the Arabic interface.
    using ArabicInterfaceTest = bool (*)();
    static void SetArabicInterfaceTest(ArabicInterfaceTest test);
    static bool HasArabicInterfaceTest();

private:
    bool m_loaded = false;
    bool m_loadResult = false;
    Kind m_kind;
    std::vector<Tip> m_tips;
};

extern CTipList g_guildTips;
extern CTipList g_tipsOfTheDay;

bool LoadGuildTips();
bool LoadTipsOfTheDay();
