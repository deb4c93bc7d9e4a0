#include "data/pet/CPetEvolutionMgr.h"

#include "foundation/language/CodePageMessageBox.h"
#include "foundation/lua/LuaDataScript.h"
#include "foundation/lua/LuaNumberToInt.h"
#include "session/CSessionMgr.h"

#include <algorithm>
#include <cstdio>

CPetEvolutionMgr* g_petEvolutionMgr = nullptr;

namespace
{

std::string Filled(const char* format, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Filled(const char* format, const std::string& value)
{
    return std::string(format, std::string_view(format).find("%s")) + value;
}

// The script functions' argument checks, in order; their numbers truncated to int32.
bool ReadNumbers(const std::vector<LuaDataScript::Number>& args, size_t count, std::vector<int32_t>* out,
                 std::string* refusal)
{
    static const char* const kOrdinals[] = {"1st", "2nd", "3th", "4th"};
    for (size_t i = 0; i < count; ++i)
    {
        if (i >= args.size() || !args[i].isNumber)
        {
            *refusal = std::string("argment ") + kOrdinals[i] + " is must number";
            return false;
        }
        out->push_back(LuaNumberToInt(args[i].value));
    }
    return true;
}

} // namespace

bool CPetEvolutionMgr::CreateInstance()
{
    if (g_petEvolutionMgr)
        return false;
    auto* mgr = new CPetEvolutionMgr;
    const std::string failure = mgr->Load();
    if (!failure.empty())
    {
        ShowCodePageMessageBox(failure, "CPetEvolutionMgr");
        delete mgr;
        return false;
    }
    g_petEvolutionMgr = mgr;
    return true;
}

std::string CPetEvolutionMgr::Load()
{
    return LuaDataScript::Run(kDataFile, ScriptFunctions());
}

std::vector<LuaDataScript::Function> CPetEvolutionMgr::ScriptFunctions()
{
    using Args = const std::vector<LuaDataScript::Number>&;
    return {
        {"InsertEvolutionRecipeLGU",
         [this](Args args) -> LuaDataScript::Answer {
             std::vector<int32_t> n;
             std::string refusal;
             if (!ReadNumbers(args, 4, &n, &refusal))
                 return {false, refusal};
             if (!CSessionMgr::IsPetEgg(n[0]))
                 return {false, Filled("PetEgg Item %d not found or not petegg", n[0])};
             if (!CSessionMgr::IsPetEgg(n[1]))
                 return {false, Filled("Revolutuion PetEgg Item %d not found or not petegg", n[1])};
             if (n[3] <= 0)
                 return {false, Filled("Material Item Cnt %d Error", n[3])};
             const Answer answer = InsertRecipe(n[0], n[1], n[2], n[3]);
             return answer.first ? answer : Answer{false, Filled("InsertRecipe : %s", answer.second)};
         }},
        {"InsertPetAutoFeeding",
         [this](Args args) -> LuaDataScript::Answer {
             std::vector<int32_t> n;
             std::string refusal;
             if (!ReadNumbers(args, 1, &n, &refusal))
                 return {false, refusal};
             if (!CSessionMgr::IsPetEgg(n[0]))
                 return {false, Filled("PetEgg Item %d not found or not petegg", n[0])};
             const Answer answer = AddAutoFeedingPet(n[0]);
             return answer.first ? answer : Answer{false, Filled("InsertPetAutoFeeding : %s", answer.second)};
         }},
    };
}

void CPetEvolutionMgr::Destroy()
{
    delete g_petEvolutionMgr;
    g_petEvolutionMgr = nullptr;
}

CPetEvolutionMgr::Answer CPetEvolutionMgr::InsertRecipe(int32_t egg, int32_t evolvedEgg, int32_t material,
                                                        int32_t amount)
{
    std::vector<Recipe>& recipes = m_recipes[egg];
    const auto recipe =
        std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.evolvedEgg == evolvedEgg; });
    if (recipe == recipes.end())
    {
        recipes.push_back({evolvedEgg, {{material, amount}}});
        return {true, "good"};
    }
    if (std::any_of(recipe->materials.begin(), recipe->materials.end(),
                    [&](const Material& m) { return m.itemId == material; }))
        return {false, "duplicate material ITID"};
    recipe->materials.push_back({material, amount});
    return {true, "good"};
}

CPetEvolutionMgr::Answer CPetEvolutionMgr::AddAutoFeedingPet(int32_t egg)
{
    if (IsAutoFeedingPet(egg))
        return {false, "PetEggITID already exist in AutoFeedingPetList"};
    m_autoFeeding.push_back(egg);
    return {true, "good"};
}

CPetEvolutionMgr::Evolutions CPetEvolutionMgr::GetEvolutions(int32_t egg) const
{
    Evolutions out;
    const auto it = m_recipes.find(egg);
    if (it == m_recipes.end())
        return out;
    out.found = true;
    for (const Recipe& r : it->second)
        out.eggs.push_back(r.evolvedEgg);
    return out;
}

std::vector<CPetEvolutionMgr::Material> CPetEvolutionMgr::GetMaterials(int32_t egg, int32_t evolvedEgg) const
{
    const auto it = m_recipes.find(egg);
    if (it != m_recipes.end())
        for (const Recipe& r : it->second)
            if (r.evolvedEgg == evolvedEgg)
                return r.materials;
    return {};
}

bool CPetEvolutionMgr::IsAutoFeedingPet(int32_t egg) const
{
    return std::find(m_autoFeeding.begin(), m_autoFeeding.end(), egg) != m_autoFeeding.end();
}
