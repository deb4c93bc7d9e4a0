#include "actor/CCharacterNpc.h"

CCharacterNpc::CCharacterNpc()
{
    isPc = 0;
}

void CCharacterNpc::SetJobAndSex(int job, int sex, int /*unused*/)
{
    this->sex = sex;
    SetJob(job);
    RebuildLook();
    PlayStateMotion();
}
