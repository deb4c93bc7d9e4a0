#include "platform/text/CodePage.h"
#include "resource/CActRes.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class SpriteEffectTableTest : public RoutineTest
{
protected:
    // The sprite and action files of a stem, with eight actions (the disk keeps the names
    // in UTF-8).
    void Serve(const char* stem) { files.WriteAt(stem, std::vector<int>(8, 1)); }
    // The first sprite primitive of the effect after that many passes.
    std::vector<CEffectPrim*> Sprites(CVelEffect* effect)
    {
        std::vector<CEffectPrim*> out;
        for (CEffectPrim* prim : Prims(effect))
            if (prim->primId == 5)
                out.push_back(prim);
        return out;
    }
    ActorTestFiles files;
};

// Every effect id of the table shows its sprite, on frame 0 or (648) on frame 30.
TEST_F(SpriteEffectTableTest, EveryIdOfTheTableLaunchesItsSprite)
{
    std::vector<int> ids = {570,  571,  576,  577,  578,  579,  580,  583,  584,  585,  586, 587, 588,
                            589,  612,  630,  631,  632,  633,  634,  637,  638,  639,  640, 641, 642,
                            643,  644,  645,  647,  648,  666,  682,  683,  684,  685,  686, 707, 729,
                            730,  743,  741,  740,  739,  742,  797,  912,  919,  1610, 921, 961, 962,
                            1026, 1028, 1041, 1053, 1054, 1120, 1531, 2309, 2310, 2346, 2347};
    for (int id = 947; id <= 958; ++id)
        ids.push_back(id);
    for (int id = 2356; id <= 2365; ++id)
        ids.push_back(id);
    ASSERT_EQ(ids.size(), 85u);
    // 919 and 1610 share a selector and 921 shows two: the table's 85 selectors, and no
    // other, show a sprite (selector 30 on frame 30).
    int shown = 0;
    for (int selector = 0; selector <= 255; ++selector)
    {
        CVelEffect* effect = Start(570, 100);
        effect->m_frame = selector == 30 ? 30 : 0;
        const size_t before = Sprites(effect).size();
        effect->ProcessHBloodLust(static_cast<uint8_t>(selector));
        shown += Sprites(effect).size() > before ? 1 : 0;
        Reset();
    }
    EXPECT_EQ(shown, 85);
    for (int id : ids)
    {
        SCOPED_TRACE(id);
        CVelEffect* effect = Start(id, 100);
        const int late = id == 648 ? 30 : 0;
        ASSERT_TRUE(Run(effect, late));
        EXPECT_TRUE(Sprites(effect).empty());
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(Sprites(effect).size(), id == 921 ? 2u : 1u);
        ASSERT_TRUE(Run(effect, 3));
        EXPECT_EQ(Sprites(effect).size(), id == 921 ? 2u : 1u);
        Reset();
    }
}

TEST_F(SpriteEffectTableTest, SelectorRowsSetTheirSpriteSettingsActionAndSound)
{
    struct Case
    {
        int id;
        const char* stem;
        int32_t renderFlags;
        uint32_t flags;
        int32_t frameInterval;
        uint8_t loopFrames;
        float relPosY;
        int action; // -1: drawn at random, checked below
        const char* sound;
        bool atListener;
    };
    const Case cases[] = {
        {570, "이팩트\\캐슬링", 0x201, 0x200, 2, 0, 0.0f, 0, nullptr, false},
        {571, "이팩트\\블러드러스트", 0x201, 0x200, 2, 0, 0.0f, 0, "effect\\h_blood_lust.wav", false},
        {583, "이팩트\\m_ef01", 0x201, 0, 3, 0, 0.0f, 0, "effect\\ef_firehit.wav", false},
        {586, "이팩트\\m_ef04", 0x201, 0x200, 4, 1, 0.0f, 0, nullptr, false},
        {631, "이팩트\\다다미", 1, 0x200, 6, 0, -6.0f, 0, nullptr, false},
        {682, "이팩트\\폭죽_러브", 0x201, 0x200, 4, 0, 0.0f, 0, "effect\\itempokjuk.wav", true},
        {729, "이팩트\\mashofa", 0x201, 0x200, 4, 0, 0.0f, 0, "effect\\t_에너지방출.wav", true},
        {741, "이팩트\\담황색트랩", 1, 0x200, 2, 1, -1.0f, 0, nullptr, false},
        {797, "몬스터\\stapo", 0x201, 0x200, 4, 0, -8.0f, -1, "effect\\wl_siennaexecrate.wav", true},
        {1028, "이팩트\\icemine_", 1, 0x200, 10, 0, -1.0f, 0, nullptr, false},
        {2358, "이팩트\\Barmund_Magic_Circle\\Devil_Magic_Circle", 13, 0x200, 4, 1, 0.0f, 0, nullptr, false},
        {919, "몬스터\\mavka_bullet", 5, 0, 6, 1, -12.0f, -1, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Only this row's files: the sprite shows only under its own name.
        ActorTestFiles only;
        only.WriteAt(c.stem, std::vector<int>(8, 1));
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> sprites = Sprites(effect);
        ASSERT_EQ(sprites.size(), 1u);
        const CEffectPrim* s = sprites[0];
        ASSERT_NE(s->GetAct(), nullptr);
        EXPECT_NE(s->GetSpr(), nullptr);
        EXPECT_EQ(s->renderFlags, c.renderFlags);
        EXPECT_EQ(s->flags, c.flags);
        EXPECT_EQ(s->frameInterval, c.frameInterval);
        EXPECT_EQ(s->loopFrames, c.loopFrames);
        EXPECT_FLOAT_EQ(s->relPos.y, c.relPosY);
        EXPECT_EQ(s->duration, 100);
        if (c.action >= 0)
            EXPECT_EQ(s->baseAction, c.action);
        else
            EXPECT_LT(s->baseAction, 8);
        std::vector<std::string> sounds;
        for (const auto& sound : rig.env.sounds)
            sounds.push_back(sound.name);
        if (c.sound)
        {
            ASSERT_EQ(sounds, std::vector<std::string>{platform::AcpLiteral(c.sound)});
            if (c.atListener)
                EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 0.0f);
            else
                EXPECT_FLOAT_EQ(rig.env.sounds[0].x, 40.0f);
        }
        else
        {
            EXPECT_TRUE(sounds.empty());
        }
        Reset();
    }
    // The tree: its colour, and its interval, alpha and size drawn in their ranges.
    Serve("몬스터\\Ancient_tree");
    CVelEffect* tree = Start(912, 100);
    ASSERT_TRUE(Run(tree));
    const CEffectPrim* t = Sprites(tree).at(0);
    EXPECT_GE(t->frameInterval, 8);
    EXPECT_LE(t->frameInterval, 10);
    EXPECT_GE(t->alpha, 70.0f);
    EXPECT_LE(t->alpha, 140.0f);
    EXPECT_GE(t->height, 0.4f);
    EXPECT_LE(t->height, 0.8f + 1e-5f);
    EXPECT_EQ(t->red, 85);
    EXPECT_EQ(t->green, 255);
}

TEST_F(SpriteEffectTableTest, TurnedSpritesTakeTheirActionFromTheHeadingAndTheCamera)
{
    struct Case
    {
        float longitude;
        int spread, wide;
    };
    // The target straight along -x from the launcher: heading 0 from the target back.
    const Case cases[] = {{0.0f, 0, 0},   {90.0f, 3, 6},  {180.0f, 2, 4},
                          {270.0f, 1, 2}, {359.0f, 1, 2}, {-90.0f, 1, 2}};
    Serve("이팩트\\m_ef02");
    Serve("이팩트\\스프레드");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.longitude);
        rig.env.longitude = c.longitude;
        for (int id : {584, 645})
        {
            CVelEffect* effect = Start(id, 100);
            effect->m_targetPos = Vec3f{30.0f, 0.0f, 70.0f};
            ASSERT_TRUE(Run(effect));
            EXPECT_EQ(Sprites(effect).at(0)->baseAction, id == 584 ? c.spread : c.wide) << id;
            Reset();
        }
    }
}

TEST_F(SpriteEffectTableTest, TheBreezeShowsTwoSpritesAndARestartShowsAgain)
{
    Serve("몬스터\\breeze");
    CVelEffect* breeze = Start(921, 100);
    ASSERT_TRUE(Run(breeze));
    const std::vector<CEffectPrim*> two = Sprites(breeze);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->baseAction, 0);
    EXPECT_EQ(two[0]->frameInterval, 3);
    EXPECT_EQ(two[1]->baseAction, 4);
    EXPECT_EQ(two[1]->frameInterval, 2);
    EXPECT_EQ(breeze->m_curPrim, two[1]);
    EXPECT_FLOAT_EQ(two[1]->height, 2.5f);
    // The restart frame: shown again at once, the duration kept.
    breeze->m_frame = CVelEffect::kRestartFrame;
    breeze->ProcessHBloodLust(64);
    EXPECT_EQ(breeze->m_frame, 0);
    EXPECT_EQ(breeze->m_duration, 100);
    EXPECT_EQ(Sprites(breeze).size(), 3u);
    // Selector 30 restarted waits its 30 frames again.
    breeze->m_frame = CVelEffect::kRestartFrame;
    breeze->ProcessHBloodLust(30);
    EXPECT_EQ(Sprites(breeze).size(), 3u);
}

} // namespace
