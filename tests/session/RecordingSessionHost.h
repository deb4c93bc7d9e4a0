#pragma once

#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <gtest/gtest.h>
#include <memory>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A session host that records every call as a line of text, with a game mode, open
// windows, actors and guild members set up by the test.
class RecordingSessionHost : public CSessionHost
{
public:
    bool gameMode = false;
    std::set<int> openWindows;
    std::map<int, std::set<int>> actorEffects; // account id -> effects it carries
    bool partyMarks = false;
    std::vector<GuildMember> guild;
    std::string guildMasterName;
    std::vector<std::string> calls;
    std::vector<std::vector<uint8_t>> packets;
    UtcTime utc;
    uint64_t physicalMemory = uint64_t{4} << 30;
    std::map<int, ActorInfo> actorInfo;
    int messageBoxAnswer = 1;

    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    bool IsGameMode() override { return gameMode; }
    bool HasWindow(int id) override { return openWindows.count(id) != 0; }
    void SendWindowMsg(int id, int msg, int a, int b, int c, int d) override
    {
        if (!HasWindow(id))
            return;
        std::ostringstream s;
        s << "win " << id << " msg " << msg << " " << a << " " << b << " " << c << " " << d;
        calls.push_back(s.str());
    }
    void AddChatLine(const std::string& text, uint32_t colour, int kind) override
    {
        std::ostringstream s;
        s << "chat [" << text << "] " << std::hex << colour << std::dec << " " << kind;
        calls.push_back(s.str());
    }
    void SendNameNotice(const std::string& name) override { calls.push_back("notice " + name); }
    void RefreshItemWindows() override { calls.push_back("items"); }
    void RefreshSwapWindow() override { calls.push_back("swap"); }
    void UpdateAllWindows() override { calls.push_back("update"); }
    void RefreshPartyWindowList() override { calls.push_back("partylist"); }
    void RefreshGameStatus() override { calls.push_back("gamestatus"); }
    void InvalidateWindow(int id) override { calls.push_back("invalidate " + std::to_string(id)); }
    void SendGameModeMsg(int msg, int a, int b, int, int) override
    {
        calls.push_back("mode " + std::to_string(msg) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void RemoveShortcutGauge(int skillId, int displayIndex) override
    {
        calls.push_back("gauge " + std::to_string(skillId) + " " + std::to_string(displayIndex));
    }
    void SendWhisper(const std::string& name, const std::string& text) override
    {
        calls.push_back("whisper " + name + " [" + text + "]");
    }
    bool HasActor(int aid) override { return actorEffects.count(aid) != 0 || actorInfo.count(aid) != 0; }
    bool ActorHasEffect(int aid, int effect) override
    {
        auto it = actorEffects.find(aid);
        return it != actorEffects.end() && it->second.count(effect) != 0;
    }
    void ActorLaunchEffect(int aid, int effect) override
    {
        actorEffects[aid].insert(effect);
        calls.push_back("effect " + std::to_string(aid) + " " + std::to_string(effect));
    }
    void SendActorMsg(int aid, int msg, int arg) override
    {
        if (msg == 109)
            actorEffects[aid].erase(arg);
        calls.push_back("actor " + std::to_string(aid) + " " + std::to_string(msg) + " " + std::to_string(arg));
    }
    bool WorldAllowsPartyMarks() override { return partyMarks; }
    bool GetLocalPlayerGuildId(int* id) override
    {
        if (!gameMode)
            return false;
        *id = localGuildId;
        return true;
    }
    int localGuildId = 0;
    // The local player's state; none without a game mode or with a negative value.
    bool GetLocalPlayerState(int* state) override
    {
        if (!gameMode || localPlayerState < 0)
            return false;
        *state = localPlayerState;
        return true;
    }
    int localPlayerState = -1;
    void SetStatusIcon(int icon, bool on) override
    {
        calls.push_back("icon " + std::to_string(icon) + (on ? " on" : " off"));
    }
    void UpdatePlayerStatusDisplay() override { calls.push_back("playerstatus"); }
    std::string LookupPlayerName(int charId) override { return "pc" + std::to_string(charId); }
    ActorInfo GetActorInfo(int aid) override
    {
        auto it = actorInfo.find(aid);
        return it == actorInfo.end() ? ActorInfo() : it->second;
    }
    int ShowMessageBox(const std::string& text, const std::string& title, int w, int h) override
    {
        calls.push_back("box [" + text + "] [" + title + "] " + std::to_string(w) + "x" + std::to_string(h));
        return messageBoxAnswer;
    }
    void SendPacket(const std::vector<uint8_t>& bytes) override { packets.push_back(bytes); }
    std::vector<GuildMember> GetGuildMembers() override { return guild; }
    std::string GetGuildMasterName() override { return guildMasterName; }
    bool HasGuildMemberNamed(const std::string& name) override
    {
        for (const GuildMember& m : guild)
            if (m.name == name)
                return true;
        return false;
    }
    UtcTime GetUtcTime() override { return utc; }
    uint64_t GetPhysicalMemoryBytes() override { return physicalMemory; }
};

// A fresh session talking to a recording host.
class SessionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<CSessionMgr>();
        session->SetHost(&host);
    }
    RecordingSessionHost host;
    std::unique_ptr<CSessionMgr> session;
};
