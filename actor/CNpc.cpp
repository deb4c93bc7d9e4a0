#include "actor/CNpc.h"

#include "platform/text/CodePage.h"
#include "session/CJobLookTables.h"
#include "session/CSessionMgr.h"

namespace
{

bool NpcInRange(int job, int low, int high)
{
    return job >= low && job <= high;
}

} // namespace

std::string CNpc::JobName(int job)
{
    if (const JobNameSource& source = JobNames())
        return source(job);
    return g_sessionMgr.GetJobName(job, -1);
}

CNpc::JobNameSource& CNpc::JobNames()
{
    static JobNameSource source;
    return source;
}

std::string CNpc::SpritePath(int job, const char* extension)
{
    std::string name = JobName(job);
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
