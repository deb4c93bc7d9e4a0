#pragma once

#include <string>

class CLuaBridge;
class ISpriteNameTables;

// Builds the relative names of a character's sprite, action, palette and layer offset
// files from its job, sex, head style, palette, costume and equipment. The words come
// from the session's name tables and two Lua data functions; names are code page 949
// bytes. Ids outside the tables give empty names.
class CUIResourceMgr
{
public:
    enum Kind
    {
        kAct = 0,
        kSpr = 1,
    };

    static bool CreateInstance();
    static void DestroyInstance();
    static CUIResourceMgr* GetInstance();

    CUIResourceMgr();
    virtual ~CUIResourceMgr() = default;

    void SetTables(const ISpriteNameTables* tables) { m_tables = tables; }
    void SetLua(CLuaBridge* lua) { m_lua = lua; }

    std::string GetBodyName(int kind, int job, int sex, int costumeFlag, int mode) const;
    std::string GetCostumeBodyName(int kind, int raceJob, int jobIndex, int sex, int costumeFlag) const;
    std::string GetBodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode) const;
    std::string GetHeadName(int kind, int job, int sex, int& headStyle) const;
    std::string GetHeadPaletteName(int headStyle, int job, int sex, int palette) const;
    std::string GetAccessoryName(int kind, int job, int sex, int accessoryId) const;
    std::string GetAccessoryNameByStem(int kind, int sex, const std::string& stem) const;
    std::string GetRobeName(int kind, int job, int sex, int robeId, bool useMount) const;
    std::string GetRobeSpriteName(int robeId) const;
    std::string GetShieldName(int kind, int job, int sex, int shieldItemId) const;
    std::string GetWeaponName(int kind, int job, int sex, int weaponType, int weaponItemId) const;
    std::string GetWeaponGlowName(int kind, int job, int sex, int weaponType, int weaponItemId, int glowKind) const;
    std::string GetImfName(int job, int sex) const;
    std::string GetRaceFolder(int job) const;
    std::string GetRaceName(int job) const;

    // Job ids above 3950 index the tables from 1 again.
    static int GetJobIndex(int job) { return job > 3950 ? job - 3950 : job; }

private:
    bool IsDoram(int job) const;
    int CostumeNumber(int job, int costumeFlag) const;
    std::string SexWord(int sex) const;
    std::string JobWord(int jobIndex) const;
    static const char* Extension(int kind);
    static void ApplyMode(std::string& name, int mode);

    bool m_created = false;
    const ISpriteNameTables* m_tables = nullptr;
    CLuaBridge* m_lua = nullptr;
};
