#include "entry/GuildEmblemWebUploader.h"

#include "contents/emblem/CEmblemDataMgr.h"

bool GuildEmblemWebUploader::Upload(const std::string& fileName, int guildId)
{
    CEmblemDataMgr* mgr = CEmblemDataMgr::GetInstance();
    return mgr && guildId > 0 && mgr->RequestUpload(static_cast<uint32_t>(guildId), fileName);
}
