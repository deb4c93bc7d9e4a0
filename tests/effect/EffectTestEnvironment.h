#pragma once

#include "actor/CGameActor.h"
#include "effect/CEffectEnvironment.h"
#include "foundation/lua/CLuaBridge.h"
#include "resource/CEZeffectRes.h"
#include "tests/support/CEffectEnvironmentAccess.h"
#include "world/CWorld.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A game-mode stand-in for the effects: a world of its own, a camera that tests turn, a
// Lua state that tests fill, owner facts by object, and a record of sounds and shakes.
// Installed for its lifetime.
class FakeEffectEnvironment : public CEffectEnvironment
{
public:
    struct Sound
    {
        std::string name;
        float x, y, z;
    };

    FakeEffectEnvironment()
    {
        lua.Open();
        TestAccess<CEffectEnvironment>::Install(this);
    }
    ~FakeEffectEnvironment() override { TestAccess<CEffectEnvironment>::Install(nullptr); }

    CWorld* GetWorld() override { return hasWorld ? &world : nullptr; }
    float GetCameraLatitude() override { return latitude; }
    float GetCameraLongitude() override { return longitude; }
    const Matrix& GetViewMatrix() override { return view; }
    void BuildViewMatrixAtLongitude(Matrix* out, float) override { *out = viewAtZero; }
    float GetCameraDistance() override { return cameraDistance; }
    void CellToWorld(int cellX, int cellY, float* x, float* z) override
    {
        *x = static_cast<float>(cellX) * 5.0f + 2.5f;
        *z = static_cast<float>(cellY) * 5.0f + 2.5f;
    }
    // The inverse of CellToWorld: 5 units a cell from the origin.
    void WorldToCell(float x, float z, int* cellX, int* cellY) override
    {
        *cellX = static_cast<int>(std::floor(x / 5.0f));
        *cellY = static_cast<int>(std::floor(z / 5.0f));
    }
    std::string GetWorldName() override { return worldName; }
    int GetMapType() override { return mapType; }
    float GetGroundHeight(float x, float z) override { return heightAt ? heightAt(x, z) : groundHeight; }
    bool GetPlayerPosition(Vec3f& out) override
    {
        out = playerPosition;
        return hasPlayer;
    }
    void SendQuake(int kind) override { quakes.push_back(kind); }
    void SendShakeStrengths(float x, float y, float z) override { shakeStrengths.push_back({x, y, z}); }
    bool LaunchPlayerEffectAt(int effectId, const Vec3f& target) override
    {
        playerLaunches.push_back({effectId, target});
        return hasPlayer;
    }
    bool LaunchEffectWithPoints(const EffectLaunchOrder& order) override
    {
        launchOrders.push_back(order);
        return true;
    }
    struct GroundCell
    {
        int x, z;
        uint32_t argb;
        CTexture* texture;
        C3dGround::lcUV uv[4];
    };
    void DrawGroundCell(const Matrix&, int cellX, int cellZ, uint32_t argb, CTexture* texture,
                        const C3dGround::lcUV (&uv)[4]) override
    {
        groundCells.push_back({cellX, cellZ, argb, texture, {uv[0], uv[1], uv[2], uv[3]}});
    }
    bool AreEffectsOn() override { return effectsOn; }
    int GetEffectDuration(int effectId) override
    {
        const auto found = durations.find(effectId);
        return found == durations.end() ? 0 : found->second;
    }
    void PlayWave(const char* name, float x, float y, float z) override { sounds.push_back({name, x, y, z}); }
    void SendGameModeMsg(int msg, int a) override { modeMessages.push_back({msg, a}); }
    bool IsReplayPlaying() override { return replayPlaying; }
    bool GetWindowPosition(int windowId, float& x, float& y) override
    {
        const auto found = windows.find(windowId);
        if (found == windows.end())
            return false;
        x = found->second.first;
        y = found->second.second;
        return true;
    }
    EffectOwnerFacts GetOwnerFacts(const CAbleToMakeEffect& owner) override
    {
        const auto found = facts.find(&owner);
        return found == facts.end() ? EffectOwnerFacts{} : found->second;
    }
    bool IsPlayerInState3() override { return playerInState3; }
    CLuaBridge* GetLua() override { return luaOn ? &lua : nullptr; }
    bool IsMinEffect() override { return minEffect; }
    void ClearJobEffects(CGameActor& actor) override { clearedJobEffects.push_back(actor.aid); }
    bool IsScreenWaveHeld() override { return screenWave; }
    bool ResourceExists(const std::string& name) override { return existing.count(name) != 0 || clips.count(name); }
    uint32_t ResourceGeneration() override { return resourceGeneration; }
    CEZeffectRes* GetStrClip(const std::string& name) override
    {
        loadedClips.push_back(name);
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second.get();
    }

    // A clip the effects find under that name.
    CEZeffectRes* AddClip(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        auto clip = std::make_unique<CEZeffectRes>();
        if (!clip->LoadFromMemory(bytes.data(), bytes.size()))
            return nullptr;
        CEZeffectRes* raw = clip.get();
        // A clip replaced under its name may still be held by an effect of the test.
        if (auto& held = clips[name])
            replacedClips.push_back(std::move(held));
        clips[name] = std::move(clip);
        return raw;
    }

    // An actor filed in the world with that id at the position.
    CGameActor* AddActor(int aid, Vec3f position = {})
    {
        auto* actor = new CGameActor();
        actor->aid = aid;
        actor->position = position;
        world.AddActor(actor);
        return actor;
    }
    void RunLua(const std::string& script) { lua.RunBuffer(script.c_str(), static_cast<int>(script.size())); }

    CWorld world;
    bool hasWorld = true;
    CLuaBridge lua;
    bool luaOn = true;
    float latitude = 0.0f;
    float longitude = 0.0f;
    float cameraDistance = 300.0f;
    Matrix view;
    Matrix viewAtZero;
    std::string worldName = "test.rsw";
    int mapType = 0;
    float groundHeight = 0.0f;
    // The ground height by place, when set; groundHeight everywhere otherwise.
    std::function<float(float, float)> heightAt;
    bool hasPlayer = false;
    Vec3f playerPosition;
    std::vector<int> quakes;
    std::vector<Vec3f> shakeStrengths;
    std::vector<std::pair<int, int>> modeMessages; // (message, first argument)
    bool replayPlaying = false;
    std::vector<std::pair<int, Vec3f>> playerLaunches;
    std::vector<EffectLaunchOrder> launchOrders;
    std::vector<GroundCell> groundCells;
    bool effectsOn = true;
    bool playerInState3 = false;
    bool minEffect = false;
    // Bumped by a test to stand for the resource manager freeing every resource.
    uint32_t resourceGeneration = 0;
    std::map<int, int> durations;
    std::vector<Sound> sounds;
    std::map<int, std::pair<float, float>> windows;
    std::map<const CAbleToMakeEffect*, EffectOwnerFacts> facts;
    std::vector<int> clearedJobEffects;
    bool screenWave = false;
    std::set<std::string> existing;
    std::map<std::string, std::unique_ptr<CEZeffectRes>> clips;
    std::vector<std::unique_ptr<CEZeffectRes>> replacedClips;
    std::vector<std::string> loadedClips;
};
