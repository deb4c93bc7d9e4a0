#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/effect/launcher/RoutineTest.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

namespace
{

class LetterAndIconTest : public RoutineTest
{
protected:
    void SetUp() override
    {
        RoutineTest::SetUp();
        // Skill script names: most skills have a plain name, a few are unsafe as paths.
        rig.env.RunLua("function GetSkillIdName(id)\n"
                       "  if id == 81 then return '..\\\\secret' end\n"
                       "  if id == 82 then return 'a/b' end\n"
                       "  return 'SK_' .. id\n"
                       "end\n");
        lua.emplace(g_sessionMgr.m_sessionLua, &rig.env.lua);
    }
    void TearDown() override
    {
        lua.reset();
        RoutineTest::TearDown();
    }
    std::optional<ScopedRestore<CLuaBridge*>> lua;
};

std::string Icon(const char* name)
{
    return platform::AcpLiteral("유저인터페이스\\") + "item\\" + name + ".bmp";
}

TEST_F(LetterAndIconTest, SkillIconNamesStayInTheItemFolder)
{
    EXPECT_EQ(CVelEffect::SkillIconName(2285), Icon("SK_2285"));
    EXPECT_EQ(CVelEffect::SkillIconName(81), "");
    EXPECT_EQ(CVelEffect::SkillIconName(82), "");
    rig.env.RunLua("function GetSkillIdName(id) return string.rep('x', 300) end\n");
    EXPECT_EQ(CVelEffect::SkillIconName(5), "");
    rig.env.RunLua("function GetSkillIdName(id) return '' end\n");
    EXPECT_EQ(CVelEffect::SkillIconName(5), "");
}

TEST_F(LetterAndIconTest, IconsLaunchOnTheirFrame)
{
    // Effect 808: the icon of skill 2285 on frames 1, 31, 61, 91 and 121.
    CVelEffect* fixed = Start(808, 200);
    std::map<int, std::string> shown;
    for (int frame = 0; frame < 150; ++frame)
    {
        const size_t before = Prims(fixed).size();
        ASSERT_TRUE(Run(fixed));
        if (Prims(fixed).size() != before)
            shown[frame] = TextureName(Prims(fixed).back());
    }
    const std::map<int, std::string> want = {{1, Icon("SK_2285")},
                                             {31, Icon("SK_2285")},
                                             {61, Icon("SK_2285")},
                                             {91, Icon("SK_2285")},
                                             {121, Icon("SK_2285")}};
    EXPECT_EQ(shown, want);
    const CEffectPrim* icon = Prims(fixed).front();
    EXPECT_EQ(icon->primId, 68);
    EXPECT_FLOAT_EQ(icon->segments[0].scale, 5.0f);
    EXPECT_EQ(icon->segments[0].pointDone[4], 4);
    Reset();

    // Effect 803: a random skill of 9..20 or 80..92 each time; the unsafe names draw nothing.
    CVelEffect* random = Start(803, 300);
    ASSERT_TRUE(Run(random, 280));
    ASSERT_EQ(Prims(random).size(), 10u);
    for (const CEffectPrim* prim : Prims(random))
    {
        const std::string name = TextureName(prim);
        if (name.empty())
            continue;
        const int skill = std::stoi(name.substr(name.find("SK_") + 3));
        EXPECT_TRUE((skill >= 9 && skill <= 20) || (skill >= 80 && skill <= 92)) << skill;
        EXPECT_NE(skill, 81);
        EXPECT_NE(skill, 82);
    }
    Reset();

    // Effects 467 to 473 show their texture once, on frame 0.
    CVelEffect* moon = Start(471, 100);
    ASSERT_TRUE(Run(moon, 40));
    ASSERT_EQ(Prims(moon).size(), 1u);
    EXPECT_EQ(TextureName(Prims(moon)[0]), "effect\\hanmoon7.tga");
    EXPECT_FLOAT_EQ(Prims(moon)[0]->segments[0].scale, 18.0f);
    EXPECT_EQ(Prims(moon)[0]->segments[0].pointDone[4], 1);
}

TEST_F(LetterAndIconTest, WordsAppearLetterByLetter)
{
    struct Case
    {
        int id;
        int32_t duration;
        std::vector<std::string> textures;
        std::vector<int> showFrames; // the frame each letter shows, in texture order
        std::vector<float> places;
    };
    const Case cases[] = {
        {328,
         350,
         {"effect\\asura3.tga", "effect\\asura2.tga", "effect\\asura1.tga", "effect\\asura4.tga",
          "effect\\asura5.tga", "effect\\asura6.tga"},
         {41, 21, 1, 61, 81, 101},
         {-6, -18, -30, 6, 18, 30}},
        {510,
         350,
         {"effect\\asura13.tga", "effect\\asura12.tga", "effect\\asura11.tga", "effect\\asura14.tga",
          "effect\\asura15.tga", "effect\\asura16.tga"},
         {41, 21, 1, 61, 81, 101},
         {-8, -24, -40, 8, 24, 40}},
        {503,
         200,
         {"effect\\soul_l.tga", "effect\\soul_u.tga", "effect\\soul_o.tga", "effect\\soul_s.tga",
          "effect\\soul_k.tga", "effect\\soul_n.tga", "effect\\soul_i.tga", "effect\\soul_l.tga"},
         {61, 41, 21, 1, 141, 121, 101, 81},
         {-4, -10, -16, -22, 22, 16, 10, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        std::vector<std::pair<const CEffectPrim*, int>> launched;
        for (int frame = 0; frame < 22; ++frame)
        {
            const size_t before = Prims(effect).size();
            ASSERT_TRUE(Run(effect));
            for (size_t i = before; i < Prims(effect).size(); ++i)
                launched.emplace_back(Prims(effect)[i], frame);
        }
        EXPECT_EQ(effect->m_duration, c.id == 503 ? 100 : c.duration);
        std::vector<std::string> textures;
        std::vector<int> showFrames;
        std::vector<float> places;
        for (const auto& [prim, frame] : launched)
        {
            if (prim->primId != 68)
                continue;
            // A segment delayed by d frames shows d frames after its launch.
            for (int k = 0; k < 4; ++k)
            {
                const SPrimSegment& s = prim->segments[k];
                if (s.state != 1)
                    continue;
                textures.push_back(TextureName(prim, s.pointDone[0]));
                showFrames.push_back(frame - s.frameCounter);
                places.push_back(s.profile[0]);
            }
        }
        EXPECT_EQ(textures, c.textures);
        EXPECT_EQ(showFrames, c.showFrames);
        std::vector<float> wantPlaces(c.places.begin(), c.places.end());
        EXPECT_EQ(places, wantPlaces);
        Reset();
    }
}

TEST_F(LetterAndIconTest, FloatingNotesAndStars)
{
    // Kind 8 picks one of the eight spells; kind 2 switches on the trail segments unseen.
    for (int round = 0; round < 8; ++round)
    {
        CVelEffect* spell = Start(288, 100);
        ASSERT_TRUE(Run(spell));
        const std::string name = TextureName(Prims(spell)[0]);
        EXPECT_EQ(name.substr(0, 13), "effect\\spell_") << name;
        Reset();
    }
    CVelEffect* note = Start(281, 100);
    ASSERT_TRUE(Run(note));
    const CEffectPrim* n = Prims(note)[0];
    EXPECT_EQ(n->primId, 47);
    const std::string name = TextureName(n);
    EXPECT_TRUE(name == "effect\\melody_a.bmp" || name == "effect\\melody_b.bmp") << name;
    for (int k = 1; k < 4; ++k)
    {
        EXPECT_EQ(n->segments[k].state, 1);
        EXPECT_EQ(n->segments[k].alpha, 0);
    }
    EXPECT_EQ(n->segments[0].alpha, 200);
    EXPECT_FLOAT_EQ(n->segments[0].corners[2].y, -6.0f);
    EXPECT_FLOAT_EQ(n->segments[0].corners[0].x, 40.0f);
    Reset();

    // The gems by their code-page names.
    CVelEffect* gem = Start(284, 100);
    ASSERT_TRUE(Run(gem));
    const std::string gemName = TextureName(Prims(gem)[0]);
    EXPECT_TRUE(gemName == platform::AcpLiteral("effect\\레드젬스톤.bmp") ||
                gemName == platform::AcpLiteral("effect\\블루젬스톤.bmp") ||
                gemName == platform::AcpLiteral("effect\\옐로우젬스톤.bmp"));
    EXPECT_EQ(Prims(gem)[0]->segments[0].pointDone[2], 4);
    Reset();

    // Rising stars: two segments of four stars each; never more segments than the record has.
    CVelEffect* stars = Start(485, 100);
    ASSERT_TRUE(Run(stars));
    const CEffectPrim* s = Prims(stars)[0];
    EXPECT_EQ(s->textureCount, 5);
    EXPECT_EQ(TextureName(s, 4), "effect\\super5.bmp");
    EXPECT_EQ(s->segments[1].state, 1);
    EXPECT_EQ(s->segments[2].state, 0);
    EXPECT_EQ(s->segments[0].pointDone[4], 1);
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_FLOAT_EQ(s->segments[0].profile[4 * j], 10.0f);
        EXPECT_FLOAT_EQ(s->segments[0].profile[4 * j + 1], 40.0f * static_cast<float>(j + 1));
    }
    EXPECT_LE(s->segments[0].corners[2].y, 0.0f);
    EXPECT_GT(s->segments[0].corners[2].y, -10.0f);
    stars->m_frame = 0;
    stars->ProcessEffect418(9, 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(stars->m_curPrim->segments[k].state, 1);

    // The safe line: one live segment for kind 1, standing 0 to 10 frames into its life.
    stars->ProcessEffect283("effect\\safeline.bmp", 1);
    const CEffectPrim* line = stars->m_curPrim;
    EXPECT_EQ(line->primId, 49);
    EXPECT_EQ(line->segments[1].state, 0);
    EXPECT_GE(line->segments[0].frameCounter, 0);
    EXPECT_LE(line->segments[0].frameCounter, 10);
    EXPECT_FLOAT_EQ(line->segments[0].corners[2].y, -5.0f);
    EXPECT_EQ(line->segments[0].pointDone[1], 1);
}

} // namespace
