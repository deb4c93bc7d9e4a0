#pragma once

#include "foundation/lua/LuaDataScript.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The pets' evolution recipes (which egg a pet's egg can become, for which materials) and
// the pets that feed themselves. Filled line by line by the data script's functions; read
// by the pet windows and the item packets.
class CPetEvolutionMgr
{
public:
    struct Material
    {
        int32_t itemId = 0;
        int32_t amount = 0;
    };
    struct Recipe
    {
        int32_t evolvedEgg = 0;
        std::vector<Material> materials;
    };
    struct Evolutions
    {
        bool found = false;
        std::vector<int32_t> eggs;
    };
    // A script line's answer: taken, or refused with its text.
    using Answer = std::pair<bool, std::string>;

    virtual ~CPetEvolutionMgr() = default;

    static constexpr const char* kDataFile = "system\\PetEvolutionCln_ziv.lub";

    // The one instance, loaded from the data file; false when one exists already or the
    // data does not load (a box captioned with the class name tells why, and no
    // instance is left).
    static bool CreateInstance();
    static void Destroy();

    Answer InsertRecipe(int32_t egg, int32_t evolvedEgg, int32_t material, int32_t amount);
    Answer AddAutoFeedingPet(int32_t egg);
    Evolutions GetEvolutions(int32_t egg) const;
    // The recipe's materials; empty when the recipe is unknown.
    std::vector<Material> GetMaterials(int32_t egg, int32_t evolvedEgg) const;
    bool IsAutoFeedingPet(int32_t egg) const;

private:
    template <class> friend struct ::TestAccess;

    std::string Load();
    // The script's two functions, bound to this manager.
    std::vector<LuaDataScript::Function> ScriptFunctions();

    std::map<int32_t, std::vector<Recipe>> m_recipes;
    std::vector<int32_t> m_autoFeeding;
};

extern CPetEvolutionMgr* g_petEvolutionMgr;
