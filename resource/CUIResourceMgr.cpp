#include "resource/CUIResourceMgr.h"

#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/StringFormat.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "resource/ISpriteNameTables.h"

namespace
{

CUIResourceMgr* g_uiResourceMgr = nullptr;

const std::string& Cp(const char* utf8)
{
    return platform::AcpLiteral(utf8);
}

std::string Format(const std::string& pattern, auto... args)
{
    std::string out;
    FormatString(&out, pattern.c_str(), args...);
    return out;
}

void ReplaceLast(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.rfind(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
}

bool Exists(const std::string& name)
{
    return CResMgr::GetInstance()->IsExist(name.c_str());
}

} // namespace

bool CUIResourceMgr::CreateInstance()
{
    if (g_uiResourceMgr)
        return false;
    g_uiResourceMgr = new CUIResourceMgr;
    if (g_uiResourceMgr->m_created)
        return true;
    DestroyInstance();
    return false;
}

void CUIResourceMgr::DestroyInstance()
{
    delete g_uiResourceMgr;
    g_uiResourceMgr = nullptr;
}

CUIResourceMgr* CUIResourceMgr::GetInstance()
{
    return g_uiResourceMgr;
}

CUIResourceMgr::CUIResourceMgr() : m_created(true) {}

const char* CUIResourceMgr::Extension(int kind)
{
    return kind == kAct ? "act" : kind == kSpr ? "spr" : nullptr;
}

bool CUIResourceMgr::IsDoram(int job) const
{
    return m_tables && m_tables->IsDoramJob(job);
}

int CUIResourceMgr::CostumeNumber(int job, int costumeFlag) const
{
    return costumeFlag == 1 && !(m_tables && m_tables->IsDragonKnightTierJob(job)) ? 1 : 0;
}

std::string CUIResourceMgr::SexWord(int sex) const
{
    return m_tables && (sex == 0 || sex == 1) ? m_tables->GetSexName(sex) : std::string();
}

std::string CUIResourceMgr::JobWord(int jobIndex) const
{
    return m_tables && jobIndex >= 0 && jobIndex < ISpriteNameTables::kJobTableSize
               ? m_tables->GetJobSpriteName(jobIndex)
               : std::string();
}

std::string CUIResourceMgr::GetRaceFolder(int job) const
{
    return Cp(IsDoram(job) ? "도람족" : "인간족");
}

std::string CUIResourceMgr::GetRaceName(int job) const
{
    return IsDoram(job) ? "Doram" : "Human";
}

void CUIResourceMgr::ApplyMode(std::string& name, int mode)
{
    if (mode != 2)
        return;
    ReplaceLast(name, Cp("마도기어_"), Cp("마도아머_"));
    ReplaceLast(name, "MEISTER_MADOGEAR1", "MEISTER_MADOGEAR2");
}

std::string CUIResourceMgr::GetBodyName(int kind, int job, int sex, int costumeFlag, int mode) const
{
    const char* ext = Extension(kind);
    const int jobIndex = GetJobIndex(job);
    const std::string sexWord = SexWord(sex);
    const std::string jobWord = JobWord(jobIndex);
    if (!ext || sexWord.empty() || jobWord.empty())
        return {};
    const int costume = CostumeNumber(job, costumeFlag);
    const std::string tail =
        costume == 0
            ? Format(Cp("\\몸통\\%s\\%s_%s.%s"), sexWord.c_str(), jobWord.c_str(), sexWord.c_str(), ext)
            : Format(Cp("\\몸통\\%s\\costume_%d\\%s_%s_%d.%s"), sexWord.c_str(), costume, jobWord.c_str(),
                     sexWord.c_str(), costume, ext);
    std::string name = GetRaceFolder(jobIndex + 3950) + tail;
    ApplyMode(name, mode);
    return name;
}

std::string CUIResourceMgr::GetCostumeBodyName(int kind, int raceJob, int jobIndex, int sex, int costumeFlag) const
{
    const char* ext = Extension(kind);
    const std::string sexWord = SexWord(sex);
    const std::string jobWord = JobWord(jobIndex);
    if (!ext || sexWord.empty() || jobWord.empty())
        return {};
    const int costume = costumeFlag == 1 ? 1 : 0;
    const std::string tail =
        costume == 0
            ? Format(Cp("\\몸통\\%s\\%s_%s.%s"), sexWord.c_str(), jobWord.c_str(), sexWord.c_str(), ext)
            : Format(Cp("\\몸통\\%s\\costume_%d\\%s_%s_%d.%s"), sexWord.c_str(), costume, jobWord.c_str(),
                     sexWord.c_str(), costume, ext);
    return GetRaceFolder(raceJob) + tail;
}

std::string CUIResourceMgr::GetBodyPaletteName(int job, int sex, int palette, int costumeFlag, int mode) const
{
    const int costume = CostumeNumber(job, costumeFlag);
    if (palette < 2 && costume == 0)
        palette = job >= 4001 && job <= 4007 ? 1 : 0;
    const int jobIndex = GetJobIndex(job);
    const std::string sexWord = SexWord(sex);
    if (!m_tables || sexWord.empty() || jobIndex < 0 || jobIndex >= ISpriteNameTables::kJobTableSize)
        return {};
    const std::string jobWord = m_tables->GetBodyPaletteJobName(jobIndex);
    if (jobWord.empty())
        return {};
    if (IsDoram(job))
    {
        const std::string race = GetRaceFolder(job);
        return costume == 0 ? Format("%s\\body\\%s_%s_%d.pal", race.c_str(), jobWord.c_str(), sexWord.c_str(), palette)
                            : Format("%s\\body\\costume_%d\\%s_%s_%d_%d.pal", race.c_str(), costume, jobWord.c_str(),
                                     sexWord.c_str(), palette, costume);
    }
    std::string name = costume == 0 ? Format(Cp("몸\\%s_%s_%d.pal"), jobWord.c_str(), sexWord.c_str(), palette)
                                    : Format(Cp("몸\\costume_%d\\%s_%s_%d_%d.pal"), costume, jobWord.c_str(),
                                             sexWord.c_str(), palette, costume);
    ApplyMode(name, mode);
    return name;
}

std::string CUIResourceMgr::GetHeadName(int kind, int job, int sex, int& headStyle) const
{
    if (job < 0 || (job >= 31 && job <= 999) || (job >= 1001 && job <= 3998) || (job >= 20021 && job <= 31999))
        job = 0;
    if (sex != 0)
        sex = 1;
    const char* ext = Extension(kind);
    if (!ext || !m_tables)
        return {};
    const bool doram = IsDoram(job);
    if (doram)
    {
        if (headStyle < 1 || headStyle > 10)
            headStyle = 10;
    }
    else if (headStyle < 0 || headStyle > 42)
    {
        headStyle = 13;
    }
    const std::string headWord = m_tables->GetHeadStyleName(doram, sex, headStyle);
    const std::string sexWord = SexWord(sex);
    return GetRaceFolder(job) + Format(Cp("\\머리통\\%s\\%s_%s.%s"), sexWord.c_str(), headWord.c_str(),
                                       sexWord.c_str(), ext);
}

std::string CUIResourceMgr::GetHeadPaletteName(int headStyle, int job, int sex, int palette) const
{
    if (!m_tables)
        return {};
    const std::string sexWord = SexWord(sex);
    const bool knownSex = sex == 0 || sex == 1;
    if (IsDoram(job))
    {
        if (headStyle < 1 || headStyle > 10)
            headStyle = 10;
        const std::string headWord = knownSex ? m_tables->GetHeadStyleName(true, sex, headStyle) : std::string();
        return Format(Cp("%s\\머리\\머리%s_%s_%d.pal"), GetRaceFolder(job).c_str(), headWord.c_str(), sexWord.c_str(),
                      palette);
    }
    m_tables->GetDefaultHeadStyle(headStyle, job);
    // The same correction as the head sprite, so the table is never read outside.
    if (headStyle < 0 || headStyle > 42)
        headStyle = 13;
    const std::string headWord = knownSex ? m_tables->GetHeadStyleName(false, sex, headStyle) : std::string();
    return Format(Cp("머리\\머리%s_%s_%d.pal"), headWord.c_str(), sexWord.c_str(), palette);
}

std::string CUIResourceMgr::GetAccessoryName(int kind, int job, int sex, int accessoryId) const
{
    const char* ext = Extension(kind);
    const std::string sexWord = SexWord(sex);
    if (!ext || !m_tables || sexWord.empty())
        return {};
    const std::string stem = m_tables->GetAccessoryBaseName(accessoryId);
    if (stem.empty())
        return {};
    if (IsDoram(job))
    {
        std::string doram =
            Format(Cp("악세사리\\%s_doram\\%s%s.%s"), sexWord.c_str(), sexWord.c_str(), stem.c_str(), ext);
        if (Exists(doram))
            return doram;
    }
    return Format(Cp("악세사리\\%s\\%s%s.%s"), sexWord.c_str(), sexWord.c_str(), stem.c_str(), ext);
}

std::string CUIResourceMgr::GetAccessoryNameByStem(int kind, int sex, const std::string& stem) const
{
    const char* ext = Extension(kind);
    const std::string sexWord = SexWord(sex);
    if (!ext || sexWord.empty())
        return {};
    return Format(Cp("sprite\\악세사리\\%s\\%s%s.%s"), sexWord.c_str(), sexWord.c_str(), stem.c_str(), ext);
}

std::string CUIResourceMgr::GetRobeSpriteName(int robeId) const
{
    if (!m_lua)
        return {};
    const char* word = nullptr;
    if (!m_lua->CallFunc("ReqRobSprName", "d>s", robeId, &word) || !word)
        return {};
    return word;
}

std::string CUIResourceMgr::GetRobeName(int kind, int job, int sex, int robeId, bool useMount) const
{
    if (robeId <= 0 || !m_tables)
        return {};
    const char* ext = Extension(kind);
    if (!ext)
        return {};
    if (useMount)
        job = m_tables->GetAllJobMountId(job);
    const std::string jobWord = JobWord(GetJobIndex(job));
    const std::string sexWord = SexWord(sex);
    const std::string robe = GetRobeSpriteName(robeId);
    if (robe.empty() || jobWord.empty() || sexWord.empty())
        return {};
    if (kind == kSpr)
    {
        std::string shared = Format(Cp("sprite\\로브\\%s\\%s.%s"), robe.c_str(), robe.c_str(), "spr");
        if (Exists(shared))
            return shared;
    }
    return Format(Cp("sprite\\로브\\%s\\%s\\%s_%s.%s"), robe.c_str(), sexWord.c_str(), jobWord.c_str(),
                  sexWord.c_str(), ext);
}

std::string CUIResourceMgr::GetShieldName(int kind, int job, int sex, int shieldItemId) const
{
    const char* ext = Extension(kind);
    const int jobIndex = GetJobIndex(job);
    const std::string sexWord = SexWord(sex);
    if (!ext || !m_tables || sexWord.empty() || jobIndex < 0 || jobIndex >= ISpriteNameTables::kJobTableSize)
        return {};
    const int viewId = m_tables->GetItemClassNum(shieldItemId);
    const std::string jobWord = m_tables->GetShieldJobName(jobIndex);
    if (shieldItemId > 4 && m_tables->CanEquipShield(job, shieldItemId))
    {
        std::string byItem =
            Format(Cp("방패\\%s_%s_%d_방패.%s"), jobWord.c_str(), sexWord.c_str(), shieldItemId, ext);
        if (Exists(byItem))
            return byItem;
    }
    if (m_tables->CanEquipShield(job, viewId))
    {
        std::string byType = Format(Cp("방패\\%s_%s%s.%s"), jobWord.c_str(), sexWord.c_str(),
                                    m_tables->GetShieldTypeName(viewId).c_str(), ext);
        if (Exists(byType))
            return byType;
    }
    return {};
}

std::string CUIResourceMgr::GetWeaponName(int kind, int job, int sex, int weaponType, int weaponItemId) const
{
    return GetWeaponGlowName(kind, job, sex, weaponType, weaponItemId, -1);
}

std::string CUIResourceMgr::GetWeaponGlowName(int kind, int job, int sex, int weaponType, int weaponItemId,
                                              int glowKind) const
{
    const char* ext = Extension(kind);
    const std::string sexWord = SexWord(sex);
    if (!ext || !m_tables || sexWord.empty() || job < 0 || job >= ISpriteNameTables::kWeaponJobTableSize)
        return {};
    const std::string jobWord = m_tables->GetWeaponJobName(job);
    const std::string weapon =
        weaponItemId == -1 ? m_tables->GetWeaponTypeName(weaponType) : m_tables->GetWeaponNameByItem(weaponItemId);
    std::string tail;
    if (glowKind < 0)
        tail = Format("\\%s_%s%s.%s", jobWord.c_str(), sexWord.c_str(), weapon.c_str(), ext);
    else if (glowKind <= 1)
        tail = Format("\\%s_%s%s%s.%s", jobWord.c_str(), sexWord.c_str(), weapon.c_str(),
                      Cp(glowKind == 0 ? "_검광" : "_발광").c_str(), ext);
    else
        return {};
    return GetRaceFolder(job) + tail;
}

std::string CUIResourceMgr::GetImfName(int job, int sex) const
{
    const int jobIndex = GetJobIndex(job);
    const std::string sexWord = SexWord(sex);
    if (!m_tables || sexWord.empty() || jobIndex < 0 || jobIndex >= ISpriteNameTables::kJobTableSize)
        return {};
    return Format("%s_%s.imf", m_tables->GetImfJobName(jobIndex).c_str(), sexWord.c_str());
}
