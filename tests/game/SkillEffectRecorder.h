#pragma once

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "actor/SGroundSkillInfo.h"
#include "actor/SSkillUseInfo.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/services/CGameSkillEffectHost.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include "tests/actor/StubVelEffect.h"

#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

// Writes every effect, sound, actor message and game-mode message of the skill handlers
// as one line of a shared log, actors named by letter ("S:17", "eT:1105 @(1,2,3) >T").
class SkillEffectLog
{
public:
    std::vector<std::string> lines;
    std::map<int, std::string> names; // object id -> letter

    std::string Name(int id) const
    {
        const auto it = names.find(id);
        return it == names.end() ? std::to_string(id) : it->second;
    }
    static std::string Pos(const Vec3f& p)
    {
        char text[96];
        std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
        return text;
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

// An actor that notes the messages it gets and then handles them as any actor does.
class LoggingActor : public CGameActor
{
public:
    explicit LoggingActor(SkillEffectLog& log) : m_log(log) {}
    void SendMsg(CGameObject* sender, int msg, int64_t a = 0, int64_t b = 0, int64_t c = 0, int64_t d = 0,
                 const CMsgPayload* payload = nullptr) override
    {
        std::string line = "msg " + m_log.Name(aid) + " " + std::to_string(msg);
        if (a || b || c)
            line += " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
        m_log.lines.push_back(line);
        if (msg == MSG_SKILL_USED)
            lastUse = *CMsgPayload::As<SSkillUseInfo>(payload);
        else if (msg == MSG_GROUND_SKILL_USED)
            lastGround = *CMsgPayload::As<SGroundSkillInfo>(payload);
        else
            CGameActor::SendMsg(sender, msg, a, b, c, d, payload);
    }
    void SetAction(int index, int unused, int playMode) override
    {
        m_log.lines.push_back("action " + m_log.Name(aid) + " " + std::to_string(index) + " " +
                              std::to_string(unused) + " " + std::to_string(playMode));
    }
    SSkillUseInfo lastUse;
    SGroundSkillInfo lastGround;

private:
    SkillEffectLog& m_log;
};

// The running map's host with the effect manager and the sounds recorded: launcher
// effects are made as stubs on their actors so that later rows find them.
class RecordingSkillHost : public CGameSkillEffectHost
{
public:
    explicit RecordingSkillHost(SkillEffectLog& log) : m_log(log) {}

    std::set<int> refused;                  // launcher ids that fail
    std::set<int> refusedManaged;           // managed ids the manager makes nothing of
    std::set<int> registered;               // managed ids with an allocator
    std::set<std::pair<int, int>> running;  // (owner, id) of managed effects running
    std::map<int, int> durations;
    float camera = 0.0f;

    float GetCameraAngle() override { return camera; }

    CVelEffect* LaunchActorEffect(CGameActor* actor, int id, const Vec3f& offset, int option) override
    {
        m_log.lines.push_back(m_log.Name(actor->aid) + ":" + std::to_string(id));
        if (refused.count(id))
            return nullptr;
        return CGameSkillEffectHost::LaunchActorEffect(actor, id, offset, option);
    }
    void SendEffectAim(CVelEffect* effect, const Vec3f& p) override
    {
        (void)effect;
        m_log.lines.back() += " >" + SkillEffectLog::Pos(p);
    }
    void SendEffectMessage(CVelEffect*, int msg, int a, int b, const Vec3f& p) override
    {
        m_log.lines.back() += " msg" + std::to_string(msg) + " " + std::to_string(a) + " " + std::to_string(b) +
                              " " + SkillEffectLog::Pos(p);
    }
    bool IsRegisteredEffect(int id) override { return registered.count(id) != 0; }
    CEffect* LaunchManagedEffect(int owner, int id, const Vec3f& p, int target, int param, bool, int) override
    {
        if (refusedManaged.count(id))
            return nullptr;
        std::string line = "e" + (owner ? m_log.Name(owner) : std::string()) + ":" + std::to_string(id);
        if (!(p == Vec3f()))
            line += " @" + SkillEffectLog::Pos(p);
        if (target)
            line += " >" + m_log.Name(target);
        if (param != -1)
            line += " #" + std::to_string(param);
        m_log.lines.push_back(line);
        running.insert({owner, id});
        m_handles.push_back(m_log.lines.size() - 1);
        return reinterpret_cast<CEffect*>(&m_handles.back());
    }
    CEffect* FindManagedEffect(int owner, int id) override
    {
        if (!running.count({owner, id}))
            return nullptr;
        m_foundLines.push_back("e" + m_log.Name(owner) + ":" + std::to_string(id));
        return reinterpret_cast<CEffect*>(&m_foundLines.back());
    }
    void KillManagedEffect(CEffect* e) override
    {
        const std::string line = Line(e);
        m_log.lines.push_back("kill " + line);
        for (auto it = running.begin(); it != running.end(); ++it)
            if ("e" + m_log.Name(it->first) + ":" + std::to_string(it->second) == line)
            {
                running.erase(it);
                break;
            }
    }
    int servantWeapons = 0;
    int GetServantWeaponCount(CEffect*) override { return servantWeapons; }
    void AddServantWeapon(CEffect*) override { ++servantWeapons; }
    void UseServantWeapon(CEffect*, int skillId) override
    {
        --servantWeapons;
        m_log.lines.push_back("weapon used " + std::to_string(skillId));
    }
    void RemoveManagedEffect(int owner, int id) override
    {
        m_log.lines.push_back("remove e" + m_log.Name(owner) + ":" + std::to_string(id));
        running.erase({owner, id});
    }
    void SetEffectStartDelay(CEffect* e, int ms) override { Line(e) += " +" + std::to_string(ms); }
    void SetEffectScale(CEffect* e, float s) override
    {
        char text[32];
        std::snprintf(text, sizeof text, " *%g", s);
        Line(e) += text;
    }
    void SetEffectRotation(CEffect* e, float degrees) override
    {
        char text[32];
        std::snprintf(text, sizeof text, " turn %.1f", degrees);
        Line(e) += text;
    }
    void AddEffectSoundCue(CEffect* e, const char* file, int frame) override
    {
        Line(e) += " cue " + std::to_string(frame) + " " + platform::CodePage::ToUtf8(file, 949);
    }
    void SetEffectPlayTime(CEffect* e, int ms) override { Line(e) += " play " + std::to_string(ms); }
    void SetEffectFrameDuration(CEffect* e, int frames) override { Line(e) += " frames " + std::to_string(frames); }
    void RestartEffect(CEffect* e) override { m_log.lines.push_back("restart " + Line(e)); }
    void HandEffectSkill(CEffect*, int skillId) override { m_log.lines.push_back("effect skill " + std::to_string(skillId)); }
    void UseServantWeapons(int owner, int skillId) override
    {
        m_log.lines.push_back("weapons " + m_log.Name(owner) + " " + std::to_string(skillId));
    }
    void AddEffectPoint(CEffect* e, const Vec3f& p) override { Line(e) += " pt" + SkillEffectLog::Pos(p); }
    void SetEffectEndTime(CEffect* e, uint32_t tick) override { Line(e) += " end " + std::to_string(tick); }
    void SetEffectIntParam(CEffect* e, int value) override { Line(e) += " int " + std::to_string(value); }
    void SetGroundSmokeRecord(CEffect* e) override { Line(e) += " smoke"; }
    int GetEffectDuration(int id) override { return durations.count(id) ? durations[id] : 0; }
    void PlayWave(const char* name, const Vec3f& p, int range, int radius, float factor, int flag) override
    {
        std::string line = "\"" + platform::CodePage::ToUtf8(name, 949) + "\"";
        if (!(p == Vec3f()))
            line += " @" + SkillEffectLog::Pos(p);
        if (range != 250 || radius != 40 || factor != 1.0f || flag != 0)
            line += " odd-volume";
        m_log.lines.push_back(line);
    }
    void StartEffect(int id, CGameActor* owner, CGameActor* target, int param) override
    {
        m_log.lines.push_back("start " + std::to_string(id) + " " + (owner ? m_log.Name(owner->aid) : "-") + " " +
                              (target ? m_log.Name(target->aid) : "-") + " " + std::to_string(param));
    }
    void NewArrowEffect(const Vec3f& from, const Vec3f& to, float speed) override
    {
        m_log.lines.push_back("arrow " + SkillEffectLog::Pos(from) + " " + SkillEffectLog::Pos(to) + " " +
                              std::to_string(static_cast<int>(speed)));
    }
    int SpawnEffectLauncher(const Vec3f& p, int id, int frames, int param) override
    {
        m_log.lines.push_back("spawn " + std::to_string(id) + " @" + SkillEffectLog::Pos(p) + " " +
                              std::to_string(frames) + " " + std::to_string(param));
        return 1;
    }

private:
    // Effects made here are known by their line; effects found running by their name.
    std::string& Line(CEffect* e)
    {
        for (std::string& found : m_foundLines)
            if (reinterpret_cast<CEffect*>(&found) == e)
                return found;
        return m_log.lines[*reinterpret_cast<size_t*>(e)];
    }

    SkillEffectLog& m_log;
    std::deque<size_t> m_handles;
    std::deque<std::string> m_foundLines;
};

// Installs the recording host, stub launcher effects and recorders of the skill shout
// (86) and the camera shake (122) for one test; everything goes back at the end.
class SkillEffectRecording
{
public:
    SkillEffectRecording(CGameMode& mode, SkillEffectLog& log) : host(log)
    {
        m_savedHooks = g_actorHooks;
        g_actorHooks.makeVelEffect = &StubVelEffect::Make;
        g_actorHooks.makeRollingCutterVelEffect = &StubVelEffect::Make;
        g_actorHooks.currentWorld = [&mode] { return mode.GetWorld(); };
        g_sessionMgr.SetSkillEffectHost(&host);
        auto& handlers = CGameMsgHandlers::Instance();
        for (int msg : {CGameMode::MSG_SKILL_SHOUT, CGameMode::MSG_CAMERA_SHAKE})
        {
            m_saved.push_back(handlers.GetHandler(msg));
            handlers.SetHandler(msg, [&log, msg](CGameMode&, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
                if (msg == CGameMode::MSG_CAMERA_SHAKE)
                    log.lines.push_back("shake");
                else
                {
                    const auto* actor = reinterpret_cast<CGameActor*>(b);
                    log.lines.push_back("shout " + std::to_string(a) + " " + (actor ? log.Name(actor->aid) : "-") +
                                        " " + std::to_string(c));
                }
                return 0;
            });
        }
    }
    ~SkillEffectRecording()
    {
        auto& handlers = CGameMsgHandlers::Instance();
        handlers.SetHandler(CGameMode::MSG_SKILL_SHOUT, m_saved[0]);
        handlers.SetHandler(CGameMode::MSG_CAMERA_SHAKE, m_saved[1]);
        g_sessionMgr.SetSkillEffectHost(m_previousHost);
        g_actorHooks = m_savedHooks;
    }
    RecordingSkillHost host;

private:
    ActorHooks m_savedHooks;
    CSkillEffectHost* m_previousHost = nullptr;
    std::vector<CGameMsgHandlers::Handler> m_saved;
};
