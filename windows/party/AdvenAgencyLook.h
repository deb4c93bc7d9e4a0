#pragma once

#include <cstdint>
#include <string>

class CAdvenPartyInfo;
class UIComboBoxDef2Wnd;
class UIWindow;
struct UIRectInfo;

// What the three party board windows share: the agency's picture folder, the purpose
// names, the four roles with their toggle pictures and tooltips, the level defaults
// around the player's level, the red rules warning under the forms and the whisper to an
// entry's leader.
class AdvenAgencyLook
{
public:
    static constexpr int kRoleCount = 4;
    static constexpr int kTypeCount = 7;
    static constexpr uint32_t kChatColour = 0x0000FF;

    struct Role
    {
        const char* on;
        const char* off;
        int tipMsg;
    };

    // "유저인터페이스\UIadventurerAgency\" followed by the name.
    static std::string Picture(const char* name);
    // The purpose text of a type; "" outside 0..6.
    static const char* TypeName(int type);
    // The purposes in type order, type 0 shown.
    static void FillTypes(UIComboBoxDef2Wnd* combo);
    // tanker, healer, dealer, assist.
    static const Role& RoleAt(int role);
    static bool RoleWanted(const CAdvenPartyInfo& entry, int role);
    static void SetRoleWanted(CAdvenPartyInfo* entry, int role, bool wanted);
    // True for a text that is not empty and holds decimal digits only.
    static bool IsAllDigits(const std::string& text);
    // The decimal value of an all-digit text (0 when it is not one), at most 999999999.
    static int LevelOf(const std::string& text);
    // max(L - 5, 1) and L + 5 around the character's base level L.
    static int DefaultMinLevel();
    static int DefaultMaxLevel();
    // The rules warning in lines of at most 40 bytes, red, from y 136 down.
    static void AddWarning(UIWindow* window);
    // A private chat with the entry's leader, labelled as a guild member or friend.
    static void WhisperToLeader(const CAdvenPartyInfo& entry);
    // The saved rectangle record of message 34 (its address in a): a record without a
    // positive size or off the screen goes back to its defaults; the window moves to it.
    static UIRectInfo* TakeRecord(UIWindow* window, intptr_t address);
    // The window's rectangle into the record.
    static void SaveRecord(const UIWindow* window, UIRectInfo* record);
    // True when the entry is the player's own (its account or character is the player's).
    static bool IsOwnEntry(const CAdvenPartyInfo& entry);
};
