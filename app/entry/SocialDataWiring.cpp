#include "app/entry/SocialDataWiring.h"

#include "actor/CGameActor.h"
#include "app/entry/GuildEmblemWebUploader.h"
#include "app/CModeMgr.h"
#include "data/social/CGuildInfo.h"
#include "data/social/CPlayerNameDictionary.h"
#include "foundation/shell/CShellHooks.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "ui/UIWindowMgr.h"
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
    // A new login starts without the last character's guild.
    g_shellHooks.data.clearGuildRecord = [] { g_guildInfo.Clear(); };
    g_gameModeHooks.addPlayerName = [](int charId, const std::string& name) {
        g_playerNameDictionary.AddName(charId, name);
    };
}
