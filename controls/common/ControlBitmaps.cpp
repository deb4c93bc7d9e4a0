#include "controls/common/ControlBitmaps.h"

#include "app/CSkinMgr.h"
#include "platform/text/CodePage.h"
#include "resource/CBitmapRes.h"
#include "resource/CResMgr.h"

const CBitmapRes* GetBitmapByName(const std::string& name)
{
    CResMgr* res = CResMgr::GetInstance();
    if (name.empty() || !res)
        return nullptr;
    return dynamic_cast<const CBitmapRes*>(res->GetStr(name));
}

const CBitmapRes* GetUIBitmap(const std::string& name)
{
    if (name.empty())
        return nullptr;
    return GetBitmapByName(ResolveUIPath(name.c_str()));
}

std::string UIPath(const char* rest)
{
    return platform::AcpLiteral("유저인터페이스\\") + rest;
}
