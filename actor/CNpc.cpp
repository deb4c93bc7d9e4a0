#include "actor/CNpc.h"

#include "platform/text/CodePage.h"
#include "session/CJobLookTables.h"
#include "session/CSessionMgr.h"

namespace
{

CNpc::JobNameSource& NpcJobNameSource()
{
    static CNpc::JobNameSource source;
    return source;
}

std::string NpcJobName(int job)
{
    if (const CNpc::JobNameSource& source = NpcJobNameSource())
        return source(job);
    return g_sessionMgr.GetJobName(job, -1);
}

bool NpcInRange(int job, int low, int high)
{
    return job >= low && job <= high;
}

} // namespace

std::string CNpc::JobName(int job)
{
    return NpcJobName(job);
}

void CNpc::SetJobNameSource(JobNameSource source)
{
    NpcJobNameSource() = std::move(source);
}

std::string CNpc::SpritePath(int job, const char* extension)
{
    std::string name = NpcJobName(job);
    const char* folder = nullptr;
    if (name.empty())
    {
        // Outside the table: never a name read past it, the default monster instead.
        name = CJobLookTables::kDefaultJobName;
        folder = "몬스터\\";
    }
    else if (CSessionMgr::IsNpcJob(job))
        folder = "NPC\\";
    else if (NpcInRange(job, 6017, 6046))
        folder = "인간족\\몸통\\";
    else if (NpcInRange(job, 6001, 6016) || NpcInRange(job, 6047, 6052))
        folder = "homun\\";
    else
        folder = "몬스터\\";
    return platform::AcpLiteral(folder) + name + extension;
}

void CNpc::SetJob(int job)
{
    CGameActor::SetJob(job);
    SetSprAct(job);
}

void CNpc::SetJobAndSex(int job, int sex, int /*unused*/)
{
    this->sex = sex;
    SetJob(job);
}

void CNpc::SetSprAct(int job)
{
    SetAct(SpritePath(job, ".act").c_str());
    SetSpr(SpritePath(job, ".spr").c_str());
    PlayStateMotion();
}
