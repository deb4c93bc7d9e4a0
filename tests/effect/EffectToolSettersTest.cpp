#include "app/ClientLuaFunctions.h"
#include "effect/CEZ2STREffect.h"
#include "effect/CEZ2STRParticle.h"
#include "effect/EffectHooks.h"
#include "effect/classes/auras/CEvilsPawEffect.h"
#include "effect/classes/ground/CMagicFloorEffect.h"
#include "effect/classes/particles/CAnimatedEmitterEffect.h"
#include "effect/classes/particles/CEmitterEffect.h"
#include "effect/classes/particles/CWindEffect.h"
#include "foundation/shell/CShellHooks.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/ScopedRestore.h"

#include <lua.hpp>

#include <string>

namespace
{

// The effect tool's Lua globals in a real Lua state, reaching live tracked effects.
class EffectToolSettersTest : public EffectClassTest
{
protected:
    void SetUp() override
    {
        EffectClassTest::SetUp();
        g_shellHooks.scripts.setEffectInfo = &SetEffectToolField;
        g_shellHooks.scripts.setEffectWord = &SetEffectToolWord;
        L = luaL_newstate();
        RegisterClientLuaFunctions(L);
    }
    void TearDown() override
    {
        lua_close(L);
        EffectClassTest::TearDown();
    }
    // Runs the chunk; false with the Lua error's text in lastError when it raised one.
    bool Run(const std::string& code)
    {
        if (luaL_loadstring(L, code.c_str()) == 0 && lua_pcall(L, 0, 0, 0) == 0)
            return true;
        lastError = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return false;
    }
    static float Word(const CEffect& effect, int key)
    {
        return effect.ParamFloat(CEffect::ParamWordOfKey(key));
    }
    static int WordInt(const CEffect& effect, int key)
    {
        return effect.ParamInt(CEffect::ParamWordOfKey(key));
    }

    ScopedRestore<CShellHooks> shellHooks{g_shellHooks};
    lua_State* L = nullptr;
    std::string lastError;
};

TEST_F(EffectToolSettersTest, EmitterCommandsWriteTheirParametersWithColourAndCountHeld)
{
    auto* emitter = Launch<CEmitterEffect>(CEmitterEffect::kEffectId);
    ASSERT_NE(emitter, nullptr);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 1, 1.5, -2, 3)\n"
                    "SetEmitterInfo(0, 2, 4, 5, 6)\n"
                    "SetEmitterInfo(0, 3, 0, 0.5, 0)\n"
                    "SetEmitterInfo(0, 4, 10, 20, 30)\n"
                    "SetEmitterInfo(0, 5, 1, 1, 1)\n"
                    "SetEmitterInfo(0, 6, 300, -5, 0, 999)\n"
                    "SetEmitterInfo(0, 7, 2, 9)\n"
                    "SetEmitterInfo(0, 8, 0.5, 1)\n"
                    "SetEmitterInfo(0, 9, 0, 2)\n"
                    "SetEmitterInfo(0, 10, 'effect\\\\spark.tga')\n"
                    "SetEmitterInfo(0, 11, 0.25)\n"
                    "SetEmitterInfo(0, 12, 2.9)\n"
                    "SetEmitterInfo(0, 13, -1)\n"
                    "SetEmitterInfo(0, 43, 0)\n"
                    "SetEmitterInfo(0, 45, 7)\n"
                    "SetEmitterInfo(0, 46, 90, 0, 45)\n"
                    "SetEmitterInfo(0, 51, 2)\n"
                    "SetEmitterInfo(0, 52, 2, 3)\n"
                    "SetEmitterInfo(0, 99, 1, 1, 1)\n"))
        << lastError;
    EXPECT_EQ(emitter->m_velocityMin, (Vec3f{1.5f, -2.0f, 3.0f}));
    EXPECT_EQ(emitter->m_velocityMax, (Vec3f{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(emitter->m_acceleration, (Vec3f{0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(emitter->m_position, (Vec3f{10.0f, 20.0f, 30.0f}));
    EXPECT_EQ(emitter->m_spread, (Vec3f{1.0f, 1.0f, 1.0f}));
    // Each colour byte is held to 0..255: -5 is none, not 251.
    EXPECT_EQ(emitter->m_red, 255);
    EXPECT_EQ(emitter->m_green, 0);
    EXPECT_EQ(emitter->m_blue, 0);
    EXPECT_EQ(emitter->m_alpha, 255);
    EXPECT_FLOAT_EQ(emitter->m_rateMax, 9.0f);
    EXPECT_FLOAT_EQ(emitter->m_sizeMin, 0.5f);
    EXPECT_FLOAT_EQ(emitter->m_lifeMax, 2.0f);
    EXPECT_EQ(emitter->m_textureName, "effect\\spark.tga");
    EXPECT_FLOAT_EQ(emitter->m_speedScale, 0.25f);
    for (const CParticle* particle : emitter->GetParticles())
        EXPECT_FLOAT_EQ(particle->scalar, 0.25f);
    EXPECT_EQ(emitter->m_srcBlend, 2);
    EXPECT_EQ(emitter->m_destBlend, -1);
    EXPECT_FALSE(emitter->m_depthTest);
    EXPECT_TRUE(emitter->m_fixedRotation);
    EXPECT_EQ(emitter->m_rotation, (Vec3f{90.0f, 0.0f, 45.0f}));
    EXPECT_FALSE(emitter->m_persistentParticles); // only 1 sets it
    EXPECT_FLOAT_EQ(emitter->m_scaleY, 3.0f);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 51, 1)"));
    EXPECT_TRUE(emitter->m_persistentParticles);

    // The count: the same value keeps the particles, a new one rebuilds them, at most 1,000.
    const std::vector<CParticle*> before = emitter->GetParticles();
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, 40)"));
    EXPECT_EQ(emitter->GetParticles(), before);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, 5)"));
    EXPECT_EQ(emitter->GetParticles().size(), 5u);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, 1e9)"));
    EXPECT_EQ(emitter->m_particleCount, CEmitterEffect::kMaxParticleCount);
    ASSERT_TRUE(Run("SetEmitterInfo(0, 14, -3)"));
    EXPECT_EQ(emitter->m_particleCount, 0);
    EXPECT_TRUE(emitter->GetParticles().empty());
}

TEST_F(EffectToolSettersTest, TheIndexChoosesTheTrackedEffectInLaunchOrder)
{
    auto* first = Launch<CEmitterEffect>(CEmitterEffect::kEffectId);
    auto* second = Launch<CEmitterEffect>(CEmitterEffect::kEffectId);
    auto* animated = Launch<CAnimatedEmitterEffect>(CAnimatedEmitterEffect::kEffectId);
    ASSERT_TRUE(first && second && animated);
    ASSERT_TRUE(Run("SetEmitterInfo(1, 12, 9)\n"
                    "SetEmitterInfo(2, 12, 8)\n" // no third emitter
                    "SetEmitterInfo(-1, 12, 7)\n"
                    "SetAnimatedEmitterInfo(0, 13, 6)\n"
                    // The animated emitter has no orientation, rotation, persistence or scale.
                    "SetAnimatedEmitterInfo(0, 45, 1)\n"
                    "SetAnimatedEmitterInfo(0, 46, 1, 2, 3)\n"
                    "SetAnimatedEmitterInfo(0, 51, 1)\n"
                    "SetAnimatedEmitterInfo(0, 52, 4, 4)\n"));
    EXPECT_EQ(first->m_srcBlend, 5);
    EXPECT_EQ(second->m_srcBlend, 9);
    EXPECT_EQ(animated->m_srcBlend, 5);
    EXPECT_EQ(animated->m_destBlend, 6);
    EXPECT_FALSE(animated->m_fixedRotation);
    EXPECT_EQ(animated->m_rotation, Vec3f{});
    EXPECT_FALSE(animated->m_persistentParticles);
    EXPECT_FLOAT_EQ(animated->m_scaleX, 1.0f);
}

TEST_F(EffectToolSettersTest, AnArgumentErrorWritesNothingOfItsCommand)
{
    auto* emitter = Launch<CEmitterEffect>(CEmitterEffect::kEffectId);
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId);
    auto* str = Launch<CEZ2STREffect>(1412);
    ASSERT_TRUE(emitter && wind && str);
    const char* refused[] = {
        "SetEmitterInfo(0, 1, 7, 8)",         // z missing
        "SetEmitterInfo(0, 6, 1, 2, 3, 'x')", // alpha not a number
        "SetEmitterInfo(0, 10)",              // no name
        "SetWindEffectInfo(0, 46, 30)",       // z tilt missing
        "SetWindEffectInfo(0, 10, {})",
        "SetEZ2STRInfo(0, 50)",
        "SetOtherEffectInfo(2343, 0, 18)",
    };
    for (const char* call : refused)
    {
        EXPECT_FALSE(Run(call)) << call;
        EXPECT_NE(lastError.find("expected, got"), std::string::npos) << lastError;
    }
    EXPECT_EQ(emitter->m_velocityMin, (Vec3f{-2.0f, 2.0f, -2.0f}));
    EXPECT_EQ(emitter->m_red, 255);
    EXPECT_EQ(emitter->m_blue, 255);
    EXPECT_EQ(emitter->m_textureName, "smoke2.bmp");
    EXPECT_FLOAT_EQ(str->GetParticle()->alphaFactor, 1.0f);
    EXPECT_EQ(WordInt(*wind, 18), 0);
}

TEST_F(EffectToolSettersTest, StrClipTakesFlagsZoomAlphaAndOnlyPlainFileNames)
{
    auto* str = Launch<CEZ2STREffect>(1412);
    ASSERT_NE(str, nullptr);
    struct Case
    {
        double alpha;
        float stored;
    };
    for (const Case& c : {Case{0.5, 0.5f}, Case{1.5, 1.0f}, Case{-2.0, 0.0f}})
    {
        ASSERT_TRUE(Run("SetEZ2STRInfo(0, 50, " + std::to_string(c.alpha) + ")"));
        EXPECT_FLOAT_EQ(str->GetParticle()->alphaFactor, c.stored) << c.alpha;
    }
    ASSERT_TRUE(Run("SetEZ2STRInfo(0, 49, 2.5)\nSetEZ2STRInfo(0, 48, 257)\nSetEZ2STRInfo(0, 0)"));
    EXPECT_FLOAT_EQ(str->GetParticle()->zoom, 2.5f);
    EXPECT_EQ(str->GetParticle()->renderFlags, 257);

    env.loadedClips.clear();
    ASSERT_TRUE(Run("SetEZ2STRInfo(0, 47, 'ring\\\\blue.str')"));
    ASSERT_EQ(env.loadedClips.size(), 1u);
    EXPECT_EQ(env.loadedClips.back(), "ring\\blue.str");
    // A script may not reach outside the client's folder.
    for (const char* name : {"..\\\\..\\\\secret.str", "ring\\\\..\\\\..\\\\x.str", "\\\\abs.str", "/abs.str",
                             "C:\\\\x.str", ""})
        ASSERT_TRUE(Run(std::string("SetEZ2STRInfo(0, 47, '") + name + "')")) << lastError;
    EXPECT_EQ(env.loadedClips.size(), 1u);
}

TEST_F(EffectToolSettersTest, PawAndWindTakeTheirOwnCommands)
{
    auto* paw = Launch<CEvilsPawEffect>(CEvilsPawEffect::kEffectId);
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId);
    ASSERT_TRUE(paw && wind);
    ASSERT_TRUE(
        Run("SetEvilsPawInfo(0, 8, 20.7)\nSetEvilsPawInfo(0, 11, 3)\nSetEvilsPawInfo(0, 44, 1, -10, 2)"));
    EXPECT_EQ(paw->GetQuadSize(), 20);
    EXPECT_EQ(paw->GetFrameTicks(), 3);
    EXPECT_EQ(paw->GetQuadOffset(), (Vec3f{1.0f, -10.0f, 2.0f}));

    // Colour bytes are held to 0..255 and at most 64 rings are built.
    ASSERT_TRUE(Run("SetWindEffectInfo(0, 6, 300, -5, 40, 255)\n"
                    "SetWindEffectInfo(0, 53, 5000)\n"
                    "SetWindEffectInfo(0, 10, '..\\\\outside.tga')\n"
                    "SetWindEffectInfo(0, 0)\n"));
    EXPECT_EQ(wind->PeakAlpha(), 255);
    ASSERT_EQ(wind->GetParticles().size(),
              static_cast<size_t>(CWindEffect::kMaxRings * CWindEffect::kSegments));
    const CParticle& ribbon = *wind->GetParticles().front();
    EXPECT_EQ(ribbon.red, 0);
    EXPECT_EQ(ribbon.green, 40);
    EXPECT_EQ(ribbon.blue, 255);
    EXPECT_EQ(TextureName(ribbon), "effect\\cloud11.tga");
}

TEST_F(EffectToolSettersTest, ToolWordsGoThroughTheKeyMapOfAnyTrackedEffect)
{
    auto* floor = Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId);
    ASSERT_TRUE(floor && wind);
    ASSERT_TRUE(Run("SetMagicFloorInfo(0, 16, 1.5)\n"
                    "SetMagicFloorInfo(0, 42, 12.5)\n"
                    "SetMagicFloorInfo(0, 17, 45.9)\n"
                    "SetMagicFloorInfo(0, 18, 10.9)\n"
                    "SetMagicFloorInfo(0, 19, 200)\n"
                    "SetMagicFloorInfo(0, 41, -3.5)\n"
                    "SetOtherEffectInfo(1025, 0, 20, 1e12)\n"
                    "SetMagicFloorInfo(0, 0)\n"));
    EXPECT_FLOAT_EQ(Word(*floor, 16), 1.5f);
    EXPECT_FLOAT_EQ(Word(*floor, 42), 12.5f);
    EXPECT_EQ(WordInt(*floor, 17), 45);
    EXPECT_FLOAT_EQ(Word(*floor, 18), 10.0f);
    EXPECT_FLOAT_EQ(Word(*floor, 41), -3.0f);
    EXPECT_EQ(WordInt(*floor, 20), 2147483647); // held at the int range
    for (const CParticle* layer : floor->GetFloorLayers())
        EXPECT_EQ(layer->alpha, 200);

    // Through the id: the wind's word 18, not its band height; untracked ids find nothing.
    ASSERT_TRUE(Run("SetOtherEffectInfo(2343, 0, 18, 7)\n"
                    "SetOtherEffectInfo(2343, 0, 6, 1)\n"
                    "SetOtherEffectInfo(500, 0, 18, 9)\n"
                    "SetOtherEffectInfo(974, 0, 18, 9)\n"));
    EXPECT_FLOAT_EQ(Word(*wind, 18), 7.0f);
    EXPECT_EQ(wind->PeakAlpha(), 200);
}

} // namespace
