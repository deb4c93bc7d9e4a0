// The pets' evolution recipes and the list of pets that feed themselves.
#include "data/pet/CPetEvolutionMgr.h"

#include "tests/data/pet/CPetEvolutionMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(PetEvolution, MaterialsOfOneEvolutionJoinOneRecipeAndRepeatsAreRefused)
{
    CPetEvolutionMgr mgr;
    EXPECT_EQ(mgr.InsertRecipe(9001, 9002, 1000, 3), CPetEvolutionMgr::Answer(true, "good"));
    EXPECT_EQ(mgr.InsertRecipe(9001, 9002, 1001, 5), CPetEvolutionMgr::Answer(true, "good"));
    EXPECT_EQ(mgr.InsertRecipe(9001, 9002, 1000, 7), CPetEvolutionMgr::Answer(false, "duplicate material ITID"));
    ASSERT_TRUE(mgr.InsertRecipe(9001, 9003, 1000, 1).first);

    const CPetEvolutionMgr::Evolutions evolutions = mgr.GetEvolutions(9001);
    EXPECT_TRUE(evolutions.found);
    EXPECT_EQ(evolutions.eggs, (std::vector<int32_t>{9002, 9003}));
    const std::vector<CPetEvolutionMgr::Material> materials = mgr.GetMaterials(9001, 9002);
    ASSERT_EQ(materials.size(), 2u) << "the refused repeat left the recipe as it was";
    EXPECT_EQ(materials[0].amount, 3);
    EXPECT_EQ(materials[1].itemId, 1001);

    EXPECT_FALSE(mgr.GetEvolutions(9005).found);
    EXPECT_TRUE(mgr.GetMaterials(9005, 9002).empty());
    EXPECT_TRUE(mgr.GetMaterials(9001, 9004).empty());
}

TEST(PetEvolution, AutoFeedingPetsAreListedOnce)
{
    CPetEvolutionMgr mgr;
    EXPECT_FALSE(mgr.IsAutoFeedingPet(9010));
    EXPECT_TRUE(mgr.AddAutoFeedingPet(9010).first);
    const CPetEvolutionMgr::Answer again = mgr.AddAutoFeedingPet(9010);
    EXPECT_FALSE(again.first);
    EXPECT_EQ(again.second, "PetEggITID already exist in AutoFeedingPetList");
    EXPECT_TRUE(mgr.IsAutoFeedingPet(9010));
}

// The script's function calls: what main answers with the call's own answer.
TEST(PetEvolution, ScriptFunctionsCheckTheirArgumentsInOrder)
{
    const struct
    {
        const char* call;
        const char* failure; // empty: taken
    } cases[] = {
        {"InsertEvolutionRecipeLGU(9001, 9002, 1000, 3)", ""},
        {"InsertEvolutionRecipeLGU('a', 9002, 1000, 3)", "error : argment 1st is must number"},
        {"InsertEvolutionRecipeLGU(9001, 9002, 1000)", "error : argment 4th is must number"},
        {"InsertEvolutionRecipeLGU(9001, 9002, nil, 3)", "error : argment 3th is must number"},
        {"InsertEvolutionRecipeLGU(8000, 10000, 1000, 3)", "error : PetEgg Item 8000 not found or not petegg"},
        {"InsertEvolutionRecipeLGU(9001, 10000, 1000, 3)",
         "error : Revolutuion PetEgg Item 10000 not found or not petegg"},
        {"InsertEvolutionRecipeLGU(9001, 9002, 1000, 0)", "error : Material Item Cnt 0 Error"},
        {"InsertEvolutionRecipeLGU(9001, 9002.9, 1000, 1e300)", ""},
        {"InsertPetAutoFeeding(9003.5)", ""},
        {"InsertPetAutoFeeding()", "error : argment 1st is must number"},
        {"InsertPetAutoFeeding(9500)", "error : PetEgg Item 9500 not found or not petegg"},
    };
    for (const auto& c : cases)
    {
        CPetEvolutionMgr mgr;
        const std::string script = std::string("function main() return ") + c.call + " end";
        EXPECT_EQ(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, script), c.failure) << c.call;
    }
}

TEST(PetEvolution, ScriptsThatFailSayWhy)
{
    CPetEvolutionMgr mgr;
    const std::string repeat = "InsertEvolutionRecipeLGU(9001, 9002, 1000, 3)\n"
                               "function main() return InsertEvolutionRecipeLGU(9001, 9002, 1000, 5) end";
    EXPECT_EQ(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, repeat),
              "error : InsertRecipe : duplicate material ITID");
    const std::string twice = "InsertPetAutoFeeding(9010)\n"
                              "function main() return InsertPetAutoFeeding(9010) end";
    EXPECT_EQ(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, twice),
              "error : InsertPetAutoFeeding : PetEggITID already exist in AutoFeedingPetList");
    EXPECT_EQ(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, "function main() return true, 7 end"), "")
        << "a number counts as a string";
    EXPECT_EQ(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, "function main() return true end"),
              "second return value is not string...");
    EXPECT_NE(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, "function main( return"), "");
    EXPECT_NE(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, "error('broken data')"), "");
    EXPECT_NE(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, "x = 1"), "") << "no main";
    EXPECT_NE(TestAccess<CPetEvolutionMgr>::LoadScript(mgr, std::string("\x1bLua\x51\x00", 6)), "")
        << "precompiled bytes are not run";
}

TEST(PetEvolution, OneInstanceAtATimeAndNoneWithoutItsData)
{
    ScopedDataFolder folder;
    ASSERT_TRUE(folder.Write("system\\PetEvolutionCln_ziv.lub",
                             "InsertPetAutoFeeding(9020)\nfunction main() return true, 'good' end"));
    ASSERT_TRUE(CPetEvolutionMgr::CreateInstance());
    ASSERT_NE(g_petEvolutionMgr, nullptr);
    EXPECT_TRUE(g_petEvolutionMgr->IsAutoFeedingPet(9020));
    EXPECT_FALSE(CPetEvolutionMgr::CreateInstance());
    CPetEvolutionMgr::Destroy();
    EXPECT_EQ(g_petEvolutionMgr, nullptr);

    testsupport::MessageBoxRecorder boxes;
    ASSERT_TRUE(folder.Write("system\\PetEvolutionCln_ziv.lub", "function main() return false, 'half' end"));
    EXPECT_FALSE(CPetEvolutionMgr::CreateInstance());
    EXPECT_EQ(g_petEvolutionMgr, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].title, "CPetEvolutionMgr");
    EXPECT_EQ(boxes.Boxes()[0].text, "error : half");
}

} // namespace
