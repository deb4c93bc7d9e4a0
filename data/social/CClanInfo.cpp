#include "data/social/CClanInfo.h"

CClanInfo g_clanInfo;

void CClanInfo::Reset()
{
    *this = CClanInfo();
}
