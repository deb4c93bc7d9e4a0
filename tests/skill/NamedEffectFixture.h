#pragma once

#include "effect/CEZ2STREffectEx.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "foundation/data/JsonCppLoader.h"
#include "platform/text/Random.h"
#include "skill/CSkillActionMgr.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/BsonWriter.h"
#include "tests/support/StrWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline constexpr int kSource = 7;
inline constexpr int kTarget = 8;

// Skill actions against a made-up effect table whose names (those a test lists in Names)
// play a short clip, with a real effect manager, a source and a target actor.
class NamedEffectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\nfunction GetTableSizeForC(n) return 0 end\n");
        fixtures::BsonDocument list;
        for (const std::string& name : Names())
        {
            fixtures::StrEffectEntry entry;
            entry.filePath = name + ".str";
            list.Document(name.c_str(), fixtures::StrEffectEntryDocument(entry));
            env.AddClip(entry.filePath, Clip());
        }
        JsonCppLoader loader;
        ASSERT_TRUE(CEZ2STREffectMgr::GetInstance()->LoadBsonBytes(
            fixtures::BsonDocument().Document("EZ2STREffect", list).Bytes(), loader));
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        source = env.AddActor(kSource, Vec3f{100.0f, 3.0f, 200.0f});
        target = env.AddActor(kTarget, Vec3f{50.0f, 1.0f, 60.0f});
        platform::Random::Seed(5458);
    }
    virtual std::vector<std::string> Names() const = 0;
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
        CEZ2STREffectMgr::DestroyInstance();
    }
    static std::vector<uint8_t> Clip()
    {
        fixtures::StrLayer layer;
        layer.keys = {fixtures::StrKey{}, fixtures::StrKey{20, 0}};
        fixtures::StrFile file;
        file.layers = {layer};
        return fixtures::StrBytes(file);
    }
    // The effects of a name that an owner holds.
    std::vector<CEZ2STREffectEx*> Named(const char* name, int owner) const
    {
        const int id = CEZ2STREffectMgr::GetInstance()->GetEffectId(name);
        std::vector<CEZ2STREffectEx*> found;
        if (const std::vector<CEffect*>* list = g_effectMgr->GetOwnerList(owner))
            for (CEffect* e : *list)
                if (e->m_effectId == id)
                    found.push_back(dynamic_cast<CEZ2STREffectEx*>(e));
        return found;
    }

    FakeEffectEnvironment env;
    CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    CGameActor* source = nullptr;
    CGameActor* target = nullptr;
};

