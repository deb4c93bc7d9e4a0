#pragma once

#include "windows/guild/IGuildEmblemUploader.h"

// The guild window's emblem upload through the web service's emblem manager, which sends
// the picture file and, once the service answers, the new emblem version to the map server.
class GuildEmblemWebUploader : public IGuildEmblemUploader
{
public:
    bool Upload(const std::string& fileName, int guildId) override;
};
