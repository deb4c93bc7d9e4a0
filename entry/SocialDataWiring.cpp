#include "entry/SocialDataWiring.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "entry/GuildEmblemWebUploader.h"
#include "app/CModeMgr.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "data/navigation/CNavigationMgr.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CGuildMgr.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "maps/CMapInfoMgr.h"
#include "ui/UIWindowMgr.h"
#include "controls/common/UIControlHooks.h"
#include "world/CWorld.h"

void WireSocialData()
{
    static GuildEmblemWebUploader emblemUploader;
    IGuildEmblemUploader::Install(&emblemUploader);
    g_guildInfo.hooks.refreshWindows = [] { g_windowMgr.RefreshGuildWindows(); };
    g_guildInfo.hooks.setActorGuild = [](int actorId, int guildId) {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        if (!mode || !mode->GetWorld())
            return;
        if (CGameActor* actor = mode->GetWorld()->GetActorByAID(actorId))
            actor->SetGuildId(guildId);
    };
    g_guildInfo.hooks.clearPlayerGuild = [] {
        auto* mode = dynamic_cast<CGameMode*>(g_modeMgr.GetGameMode());
        CWorld* world = mode ? mode->GetWorld() : nullptr;
        if (auto* player = world ? dynamic_cast<CGameActor*>(world->GetPlayer()) : nullptr)
            player->SetGuildId(0);
    };
    // A new login starts without the last character's guild and without the emblem
    // versions of the last account's world.
    g_shellHooks.data.loadNavigationSettings = [] { g_navigationMgr.LoadViewIconSetting(); };
    g_shellHooks.data.destroyMapInfo = [] { CMapInfoMgr::DestroyInstance(); };
    g_shellHooks.data.saveNavigationSettings = [] { g_navigationMgr.SaveViewIconSetting(); };
    g_shellHooks.data.clearGuildRecord = [] {
        g_guildInfo.Clear();
        g_guildMgr.ClearEmblemVersions();
    };
    // Missing emblems come from the emblem web service, whose reply arrives as the
    // emblem-data packets.
    g_guildMgr.SetDownloader([](uint32_t guildId, int32_t version) {
        if (CEmblemDataMgr* emblems = CEmblemDataMgr::GetInstance())
            emblems->RequestDownload(guildId, static_cast<uint32_t>(version));
    });
    // An actor that shows its guild's emblem tells the version it knows (a version of 0
    // leaves a known one as it is) and asks for the picture.
    g_actorHooks.requestGuildEmblem = [](int guildId, int emblemVersion) {
        if (emblemVersion > 0)
            g_guildMgr.SetEmblemVersion(guildId, emblemVersion);
        g_guildMgr.GetEmblemFileName(guildId);
    };
    g_uiControlHooks.emblemFileName = [](int guildId) { return g_guildMgr.GetEmblemFileName(guildId); };
    g_gameModeHooks.addPlayerName = [](int charId, const std::string& name) {
        g_playerNameDictionary.AddName(charId, name);
    };
}
