#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class CLuaBridge;

// The name pieces of character sprite, palette, offset, shield and weapon files by job,
// sex and look, and the display names of every job. Built once at start-up after the
// Lua data scripts are loaded; texts are code-page bytes.
class CJobLookTables
{
public:
    static constexpr int kJobTableSize = 28053;
    static constexpr int kJobNameCount = 32003;
    static constexpr int kAccessoryCount = 3000;
    static constexpr int kWeaponClassCount = 105;
    // The display name of a job the data scripts do not name.
    static constexpr const char* kDefaultJobName = "Ruroze";

    // An id of 3950 or less is its own index; a larger id is reduced by 3950. -1 for an
    // id that falls outside the tables.
    static int JobTableIndex(int job);

    void BuildJobSpriteNames(CLuaBridge& lua);
    void BuildJobNames(CLuaBridge& lua);
    void BuildJobWeaponFolders();

    // Entries by job table index; the empty text outside the table.
    std::string* GetJobSpriteName(std::string* out, int tableIndex) const;
    std::string* GetJobImfName(std::string* out, int tableIndex) const;
    std::string GetJobPaletteName(int tableIndex) const { return At(m_jobPaletteNames, tableIndex); }
    std::string GetJobShieldFolder(int tableIndex) const { return At(m_jobShieldFolders, tableIndex); }
    std::string GetJobWeaponFolder(int tableIndex) const { return At(m_jobWeaponFolders, tableIndex); }
    std::string* GetSexName(std::string* out, int sex) const;
    std::string* GetAccessoryName(std::string* out, int viewId) const;
    // weaponClass is the class that the weapon-id mapping already gave.
    std::string* GetWeaponName(std::string* out, int weaponClass) const;
    std::string* GetShieldName(std::string* out, int shieldClass) const;
    // Hair style to head file number; the style is kept within the table's range.
    std::string GetHeadNumber(int hairStyle, int sex, bool doram) const;

    // The display name of a job. A player job looks up the sex-specific name of its
    // unmounted base job; sex -1 means the player's own sex.
    using BaseJobQuery = std::function<int(int job)>;
    const char* GetJobName(int job, int sex, int playerSex, const BaseJobQuery& baseJobOfMount = {}) const;

    const std::vector<std::string>& JobSpriteNames() const { return m_jobSpriteNames; }
    const std::vector<std::string>& AccessoryNames() const { return m_accessoryNames; }
    const std::vector<std::string>& WeaponNames() const { return m_weaponNames; }
    const std::vector<std::string>& JobNames() const { return m_jobNames; }

private:
    static std::string At(const std::vector<std::string>& table, int index);

    std::vector<std::string> m_jobSpriteNames;
    std::vector<std::string> m_jobPaletteNames;
    std::vector<std::string> m_jobImfNames;
    std::vector<std::string> m_jobShieldFolders;
    std::vector<std::string> m_jobWeaponFolders;
    std::vector<std::string> m_sexNames;
    std::vector<std::string> m_maleHeadNumbers;
    std::vector<std::string> m_femaleHeadNumbers;
    std::vector<std::string> m_maleDoramHeadNumbers;
    std::vector<std::string> m_femaleDoramHeadNumbers;
    std::vector<std::string> m_accessoryNames;
    std::vector<std::string> m_weaponNames;
    std::vector<std::string> m_shieldNames;
    std::vector<std::string> m_jobNames;
    std::map<int, std::string> m_femaleJobNames;
    std::map<int, std::string> m_maleJobNames;
};
