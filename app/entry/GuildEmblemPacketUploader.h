#pragma once

#include "ui/windows/IGuildEmblemUploader.h"

// The guild emblem upload until the emblem data manager takes it over: the picture file
// is read from the client's folder and sent whole in the emblem request (0x0153), which
// holds at most 2,044 bytes; a larger picture is not sent. Never busy.
class GuildEmblemPacketUploader : public IGuildEmblemUploader
{
public:
    bool Upload(const std::string& fileName, int guildId) override;
};
