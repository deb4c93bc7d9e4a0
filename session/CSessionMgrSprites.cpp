#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "resource/CActRes.h"
#include "session/CJobSpriteRules.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "session/CUIResourcePathBuilder.h"

// Sprite, palette and offset-file names of characters: the session chooses which look
// values to pass, the sprite-path builder owns the names and formats.

namespace
{

ISpritePathBuilder& Builder(ISpritePathBuilder* installed)
{
    static CUIResourcePathBuilder client;
    return installed ? *installed : client;
}

std::string* Fill(std::string* out, std::string value)
{
    if (out)
        *out = std::move(value);
    return out;
}

} // namespace

int CSessionMgr::GetSex()
{
    m_sex = m_sexValue;
    return m_sex;
}

std::string* CSessionMgr::GetBodyActName(std::string* out, int job, int sex, int costumeFlag, int mode)
{
    return Fill(out, Builder(m_spritePaths).BodyName(0, job, sex, costumeFlag, mode));
}

std::string* CSessionMgr::GetBodySprName(std::string* out, int job, int sex, int costumeFlag, int mode)
{
    return Fill(out, Builder(m_spritePaths).BodyName(1, job, sex, costumeFlag, mode));
}

std::string* CSessionMgr::GetBodyPaletteName(std::string* out, int job, int sex, int palette, int costumeFlag,
                                             int mode)
{
    return Fill(out, Builder(m_spritePaths).BodyPaletteName(job, sex, palette, costumeFlag, mode));
}

std::string* CSessionMgr::GetHeadActName(std::string* out, int job, int sex, int* head)
{
    int style = head ? *head : 0;
    std::string name = Builder(m_spritePaths).HeadName(0, job, sex, style);
    if (head)
        *head = style;
    return Fill(out, std::move(name));
}

std::string* CSessionMgr::GetHeadSprName(std::string* out, int job, int sex, int* head)
{
    int style = head ? *head : 0;
    std::string name = Builder(m_spritePaths).HeadName(1, job, sex, style);
    if (head)
        *head = style;
    return Fill(out, std::move(name));
}

std::string* CSessionMgr::GetHeadPaletteName(std::string* out, int head, int job, int sex, int palette)
{
    return Fill(out, Builder(m_spritePaths).HeadPaletteName(head, job, sex, palette));
}

std::string* CSessionMgr::GetAccessoryActName(std::string* out, int job, int sex, int accessoryId)
{
    return Fill(out, Builder(m_spritePaths).AccessoryName(0, job, sex, accessoryId));
}

std::string* CSessionMgr::GetAccessorySprName(std::string* out, int job, int sex, int accessoryId)
{
    return Fill(out, Builder(m_spritePaths).AccessoryName(1, job, sex, accessoryId));
}

std::string* CSessionMgr::GetImfName(std::string* out, int job, int sex, int /*head*/)
{
    return Fill(out, Builder(m_spritePaths).ImfName(job, sex));
}

std::string* CSessionMgr::GetShieldActName(std::string* out, int job, int sex, int shieldItemId)
{
    return Fill(out, Builder(m_spritePaths).ShieldName(0, job, sex, shieldItemId));
}

std::string* CSessionMgr::GetShieldSprName(std::string* out, int job, int sex, int shieldItemId)
{
    return Fill(out, Builder(m_spritePaths).ShieldName(1, job, sex, shieldItemId));
}

std::string* CSessionMgr::GetRobeActName(std::string* out, int robe, int job, int sex, bool useMount)
{
    return Fill(out, Builder(m_spritePaths).RobeName(0, job, sex, robe, useMount));
}

std::string* CSessionMgr::GetRobeSprName(std::string* out, int robe, int job, int sex, bool useMount)
{
    return Fill(out, Builder(m_spritePaths).RobeName(1, job, sex, robe, useMount));
}

// The player's own look: a name query never changes the player's head style, even when
// the builder falls back to its default head.
std::string* CSessionMgr::GetPlayerHeadActName(std::string* out)
{
    int head = m_headStyle;
    return GetHeadActName(out, GetMountedJob(), GetSex(), &head);
}

std::string* CSessionMgr::GetPlayerHeadSprName(std::string* out)
{
    int head = m_headStyle;
    return GetHeadSprName(out, GetMountedJob(), GetSex(), &head);
}

std::string* CSessionMgr::GetPlayerHeadPaletteName(std::string* out)
{
    return GetHeadPaletteName(out, m_headStyle, m_jobId, m_sex, m_headPalette);
}

std::string* CSessionMgr::GetPlayerImfName(std::string* out)
{
    return GetImfName(out, m_jobId, m_sex, m_headStyle);
}

namespace
{

std::string MonsterFileName(const CJobLookTables& looks, CSessionHost& host, int job, const char* extension)
{
    const std::vector<std::string>& names = looks.JobNames();
    if (job < 0 || size_t(job) >= names.size() || names[size_t(job)].empty())
        return std::string();
    std::string name = platform::AcpLiteral("몬스터\\") + names[size_t(job)] + "." + extension;
    return host.ResourceExists(name) ? name : std::string();
}

} // namespace

std::string* CSessionMgr::GetMonsterActName(std::string* out, int job)
{
    return Fill(out, MonsterFileName(m_jobLooks, *m_host, job, "act"));
}

std::string* CSessionMgr::GetMonsterSprName(std::string* out, int job)
{
    return Fill(out, MonsterFileName(m_jobLooks, *m_host, job, "spr"));
}

bool CSessionMgr::IsTopLayer(int robeId)
{
    bool onTop = false;
    const int garment = robeId == -1 ? m_robeId : robeId;
    if (!m_sessionLua || !m_sessionLua->CallFunc("IsTopLayer", "d>b", garment, &onTop))
        return false;
    return onTop;
}

bool CSessionMgr::IsGarmentDrawnOnTop(int a, int b, bool mountedJob)
{
    if (!m_sessionLua)
        return true;
    int job = m_jobId;
    bool onTop = true;
    bool called = false;
    if (m_hasNewLayerTables)
    {
        if (mountedJob)
            job = GetAllJobMountId(job);
        int unused = 0;
        called = m_sessionLua->CallFunc("_New_DrawOnTop", "ddddd>bd", m_robeId, m_sex, job, a, b, &onTop, &unused);
    }
    else
    {
        called = m_sessionLua->CallFunc("DrawOnTop", "ddddd>b", m_robeId, m_sex, job, a, b, &onTop);
    }
    return called ? onTop : true;
}

void CSessionMgr::DefaultPaletteKind(int* kind, int type)
{
    if (!kind || *kind != 0)
        return;
    *kind = type >= 1 && type <= 6 ? type + 1 : 1;
}

bool CSessionMgr::UsesAlternateAttackMotion(int job, int sex, int rightWeapon, int leftWeapon) const
{
    return CJobSpriteRules::UsesAlternateAttackMotion(
        job, sex, rightWeapon, leftWeapon, [this](int itemId) { return GetItemViewId(itemId); },
        [this](int weaponClass) { return GetRealWeaponId(weaponClass); });
}

const CMotion* CSessionMgr::GetLayerFrame(const CActRes* base, const CActRes* layer, int action, int bodyFrame,
                                          int startTime, int* outFrame)
{
    if (!base || !layer)
        return nullptr;
    const int c = base->GetMotionCount(action);
    const int d = layer->GetMotionCount(action);
    if (c <= 0 || d <= 0 || c >= d || d % c != 0)
        return nullptr;
    const int e = d / c;
    float delay = layer->GetDelay(action);
    if (delay == 0.0f)
        delay = 4.0f;
    const uint32_t elapsed = platform::Clock::Milliseconds() - static_cast<uint32_t>(startTime);
    const double steps = static_cast<double>(elapsed) / 24.0 / static_cast<double>(delay);
    const auto step = static_cast<int64_t>(steps < 0 ? 0 : steps);
    const int frame = static_cast<int>(step % e) + bodyFrame * e;
    if (outFrame)
        *outFrame = frame;
    return &layer->GetMotion(action, frame);
}
