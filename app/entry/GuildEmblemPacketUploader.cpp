#include "app/entry/GuildEmblemPacketUploader.h"

#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "foundation/file/CFile.h"

namespace
{

constexpr int kGameMsgUploadEmblem = 102;

} // namespace

bool GuildEmblemPacketUploader::Upload(const std::string& fileName, int /*guildId*/)
{
    CFile file;
    if (!file.Open(fileName.c_str(), CFile::kModeRead, false, true))
        return true;
    if (CMode* mode = g_modeMgr.GetGameMode())
        mode->SendMsg(kGameMsgUploadEmblem, reinterpret_cast<intptr_t>(file.GetBuffer()),
                      static_cast<intptr_t>(file.GetSize()));
    return true;
}
