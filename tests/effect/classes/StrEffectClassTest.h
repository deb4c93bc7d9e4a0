#pragma once

#include "effect/CEZ2STRParticle.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/StrWriter.h"

#include <string>
#include <vector>

// The stand of the STR-animated effect classes: every animation an effect loads is a
// made-up clip that plays a fixed number of updates, so a test knows when a one-shot
// animation ends; files it does not add stay missing.
class StrEffectClassTest : public EffectClassTest
{
protected:
    // A clip of that name that runs `updates` (2 or more) updates and ends on the next one (looping
    // clips start again then): a key at frame 0 and the end mark at the last frame on
    // both layers (layer 0 is never drawn), a 32 x 32 quad of one texture named after the
    // clip.
    void AddStrClip(const std::string& name, int updates)
    {
        fixtures::StrFile file;
        file.frames = updates;
        for (int layer = 0; layer < 2; ++layer)
        {
            fixtures::StrLayer l;
            l.textures.push_back(name + ".bmp");
            fixtures::StrKey first;
            first.frame = 0;
            first.posX = 320.0f;
            first.posY = 240.0f;
            const float cx[4] = {-16.0f, 16.0f, 16.0f, -16.0f};
            const float cy[4] = {-16.0f, -16.0f, 16.0f, 16.0f};
            for (int i = 0; i < 4; ++i)
            {
                first.xOffset[i] = cx[i];
                first.yOffset[i] = cy[i];
            }
            first.uv[2] = 1.0f;
            first.uv[3] = 1.0f;
            fixtures::StrKey last = first;
            last.frame = updates - 1;
            l.keys = {first, last};
            file.layers.push_back(l);
        }
        ASSERT_NE(env.AddClip(name, fixtures::StrBytes(file)), nullptr) << name;
    }
    void AddStrClips(const std::vector<std::string>& names, int updates)
    {
        for (const std::string& name : names)
            AddStrClip(name, updates);
    }
    // Updates the particle takes before its one-shot play ends.
    static int UpdatesUntilEnd(CEZ2STRParticle& particle)
    {
        int updates = 0;
        while (updates < 10000 && particle.Update(0.0f, 0.0f, 0.0f))
            ++updates;
        return updates;
    }
    // An effect started for the owner at the place with the colour parameter and target.
    template <typename T> T* StartOn(int owner, int id, Vec3f at = {}, int colour = -1, int target = 0)
    {
        SEffectLaunchInfo info;
        info.effectId = id;
        info.ownerGid = owner;
        info.x = at.x;
        info.y = at.y;
        info.z = at.z;
        info.colourParam = colour;
        info.targetGid = target;
        return dynamic_cast<T*>(g_effectMgr->LaunchEffect(info));
    }
    // The owner's effect of the id removed and deleted.
    static void StopOn(int owner, int id)
    {
        g_effectMgr->RemoveEffect(owner, id);
        g_effectMgr->FlushDeletedEffects();
    }
    static std::string ClipName(const CEZ2STRParticle* particle)
    {
        return particle ? particle->filePath : std::string();
    }
};
