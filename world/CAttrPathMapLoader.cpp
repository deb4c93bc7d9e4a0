#include "world/CAttrPathMapLoader.h"

#include "resource/C3dAttr.h"
#include "resource/CResMgr.h"

std::shared_ptr<const CPathMap> CAttrPathMapLoader::FromAttr(const C3dAttr& attr)
{
    const std::vector<int32_t> types = attr.GetCellTypes();
    return CPathMap::FromCellTypes(attr.GetWidth(), attr.GetHeight(), types.data(), types.size());
}

std::shared_ptr<const CPathMap> CAttrPathMapLoader::Load(const std::string& fileName)
{
    const auto* attr = dynamic_cast<const C3dAttr*>(CResMgr::GetInstance()->GetStr(fileName));
    return attr ? FromAttr(*attr) : nullptr;
}

void CAttrPathMapLoader::Install()
{
    CPathFinder::SetDefaultMapLoader(&CAttrPathMapLoader::Load);
}
