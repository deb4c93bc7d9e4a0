#pragma once

#include "platform/text/CodePage.h"
#include "session/CSkillEffectHost.h"

#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// An actor the test sets up; the session sees it only as an opaque CGameActor pointer.
struct FakeActor
{
    int gid = 0;
    Vec3f pos;
    float facing = 0.0f;
    std::set<int> effects;

    CGameActor* Handle() { return reinterpret_cast<CGameActor*>(this); }
};

// A skill-effect host that records every call as a line of text. Effects it creates are
// named by their effect id in later lines ("aim 27 (1,2,3)").
class RecordingSkillEffectHost : public CSkillEffectHost
{
public:
    std::set<int> registered;                   // effect ids with an allocator
    std::set<int> refused;                      // launcher effect ids that fail to be created
    std::map<int, int> durations;               // effect id -> frames
    std::map<int, std::pair<int, int>> actions; // skill id -> {cast, use} motion
    FakeActor* localPlayer = nullptr;
    float cameraAngle = 0.0f;
    std::vector<std::string> calls;

    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }

    static std::string Pos(const Vec3f& p)
    {
        char text[96];
        std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
        return text;
    }

    int GetActorGid(CGameActor* actor) override { return Actor(actor).gid; }
    Vec3f GetActorPosition(CGameActor* actor) override { return Actor(actor).pos; }
    float GetActorFacing(CGameActor* actor) override { return Actor(actor).facing; }
    bool ActorHasEffect(CGameActor* actor, int id) override { return Actor(actor).effects.count(id) != 0; }
    CGameActor* GetLocalPlayer() override { return localPlayer ? localPlayer->Handle() : nullptr; }

    CVelEffect* LaunchActorEffect(CGameActor* actor, int id, const Vec3f& offset, int option) override
    {
        calls.push_back("effect " + std::to_string(Actor(actor).gid) + " " + std::to_string(id) +
                        (offset == Vec3f() && option == 0 ? "" : " offset/option"));
        if (refused.count(id))
            return nullptr;
        Actor(actor).effects.insert(id);
        return reinterpret_cast<CVelEffect*>(&m_handles.emplace_back(id));
    }
    void SendEffectAim(CVelEffect* effect, const Vec3f& p) override
    {
        calls.push_back("aim " + std::to_string(Id(effect)) + " " + Pos(p));
    }
    void SendEffectCount(CVelEffect* effect, int count) override
    {
        calls.push_back("count " + std::to_string(Id(effect)) + " " + std::to_string(count));
    }

    bool IsRegisteredEffect(int id) override { return registered.count(id) != 0; }
    CEffect* LaunchManagedEffect(int owner, int id, const Vec3f& p, int target, int parameter, bool reuse,
                                 int key) override
    {
        calls.push_back("managed " + std::to_string(id) + " owner " + std::to_string(owner) + " at " +
                        Pos(p) + " target " + std::to_string(target) + " param " + std::to_string(parameter) +
                        (reuse || key ? " reuse/key" : ""));
        return reinterpret_cast<CEffect*>(&m_handles.emplace_back(id));
    }
    // Effects the test says an owner runs, found as handles named by their id.
    std::set<std::pair<int, int>> running; // {owner gid, effect id}
    CEffect* FindManagedEffect(int owner, int id) override
    {
        if (!running.count({owner, id}))
            return nullptr;
        return reinterpret_cast<CEffect*>(&m_handles.emplace_back(id));
    }
    void HandEffectSkill(CEffect* effect, int skillId) override
    {
        calls.push_back("skill " + std::to_string(skillId) + " to " +
                        std::to_string(*reinterpret_cast<int*>(effect)));
    }
    void SetEffectIntParam(CEffect* effect, int value) override
    {
        calls.push_back("intparam " + std::to_string(*reinterpret_cast<int*>(effect)) + " " +
                        std::to_string(value));
    }
    int GetEffectDuration(int id) override
    {
        auto it = durations.find(id);
        return it == durations.end() ? 0 : it->second;
    }

    // Names are shown as UTF-8 so tests can compare them with readable literals.
    void PlayWave(const char* name, const Vec3f& p, int range, int radius, float factor, int flag) override
    {
        std::string line = "wave " + platform::CodePage::ToUtf8(name, 949);
        if (!(p == Vec3f()))
            line += " at " + Pos(p);
        if (range != 250 || radius != 40 || factor != 1.0f || flag != 0)
            line += " odd-volume";
        calls.push_back(line);
    }

    void StartEffect(int id, CGameActor* owner, CGameActor* target, int parameter) override
    {
        calls.push_back("start " + std::to_string(id) + " " + std::to_string(Actor(owner).gid) + " " +
                        std::to_string(Actor(target).gid) + " " + std::to_string(parameter));
    }
    void NewArrowEffect(const Vec3f& from, const Vec3f& to, float speed) override
    {
        calls.push_back("arrow " + Pos(from) + " " + Pos(to) + " " + std::to_string(static_cast<int>(speed)));
    }
    int SpawnEffectLauncher(const Vec3f& p, int id, int frames, int parameter) override
    {
        calls.push_back("spawn " + std::to_string(id) + " at " + Pos(p) + " for " + std::to_string(frames) +
                        " " + std::to_string(parameter));
        return 1;
    }
    float GetCameraAngle() override { return cameraAngle; }
    // Cells are 10 units wide; the ground height at x is x / 100.
    void WorldToCell(float x, float z, int* cx, int* cy) override
    {
        *cx = static_cast<int>(x / 10.0f);
        *cy = static_cast<int>(z / 10.0f);
    }
    void CellToWorld(int cx, int cy, float* x, float* z) override
    {
        *x = static_cast<float>(cx) * 10.0f + 5.0f;
        *z = static_cast<float>(cy) * 10.0f + 5.0f;
    }
    float GetGroundHeight(float x, float) override { return x / 100.0f; }

    bool GetSkillActionMotions(int skillId, int* cast, int* use) override
    {
        auto it = actions.find(skillId);
        if (it == actions.end())
            return false;
        *cast = it->second.first;
        *use = it->second.second;
        return true;
    }

private:
    static FakeActor& Actor(CGameActor* actor) { return *reinterpret_cast<FakeActor*>(actor); }
    static int Id(CVelEffect* effect) { return *reinterpret_cast<int*>(effect); }

    std::deque<int> m_handles;
};
