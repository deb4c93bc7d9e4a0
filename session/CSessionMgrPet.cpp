// Pet state and pet queries, and the status-icon image names of the session.
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"

#include <cstring>
#include <map>

namespace
{

void PetCopyOut(char* out, const std::string& text)
{
    if (!out)
        return;
    std::memcpy(out, text.c_str(), text.size() + 1);
}

// Emotion numbers by hunger level, intimacy level and action 0..6. The entry for
// action 6 at intimacy level 0 is written as 0: the table has no emotion there.
constexpr int kPetEmotions[5][5][7] = {
    {{32, 32, 29, 29, 6, 23, 0}, {32, 32, 29, 29, 6, 6, 4}, {20, 32, -1, 32, 4, 20, 9}, {33, -1, -1, 9, 20, 9, 5},
     {18, -1, -1, 20, 33, 2, 5}},
    {{20, 32, 29, 29, 32, 32, 0}, {20, 32, -1, 32, 29, 32, 32}, {33, -1, -1, 9, 20, 9, 5}, {18, -1, -1, 20, 33, 2, 5},
     {15, -1, -1, 19, 3, 2, 21}},
    {{32, 32, -1, 32, 29, 4, 0}, {20, -1, -1, 9, 9, 9, 20}, {33, -1, -1, 20, 33, 2, 5}, {18, -1, -1, 19, 18, 2, 21},
     {15, 21, -1, 23, 14, 33, 21}},
    {{32, -1, -1, 9, 9, 9, 0}, {32, -1, -1, 20, 20, 20, 9}, {20, -1, -1, 19, 21, 2, 5}, {33, 21, 19, 23, 3, 33, 21},
     {18, 21, 26, 28, 30, 22, 18}},
    {{23, -1, -1, 20, 20, 20, 0}, {32, -1, -1, 19, 20, 0, 0}, {32, 21, 19, 23, 18, 33, 21}, {20, 21, 26, 28, 3, 18, 18},
     {20, 21, 26, 28, 30, 18, 30}},
};

const std::map<int, const char*>& PetTalkNames()
{
    static const std::map<int, const char*> names = {
        {1005, "FARMILIAR"}, {1010, "wilow"}, {1011, "chonchon"}, {1014, "spore"}, {1019, "dunestrider"},
        {1023, "ork_warrior"}, {1026, "munak"}, {1029, "isis"}, {1031, "poruroze"}, {1035, "hunter_fly"},
        {1040, "GOLEM"}, {1041, "mummy"}, {1042, "steel_chonchon"}, {1049, "picky"}, {1052, "rocker"},
        {1056, "smokie"}, {1057, "yoyo"}, {1058, "metaller"}, {1063, "lunatic"}, {1077, "poison_spore"},
        {1090, "mastering"}, {1096, "angeling"}, {1101, "baphomet_j"}, {1106, "DESERT_WOLF"},
        {1107, "desert_wolf_babe"}, {1109, "deviruchi"}, {1110, "dokebi"}, {1113, "drops"}, {1122, "goblin_1"},
        {1123, "goblin_2"}, {1125, "goblin_4"}, {1143, "MARIONETTE"}, {1148, "MEDUSA"}, {1150, "moonlight"},
        {20424, "moonlight"}, {1155, "petit"}, {1159, "phreeoni"}, {20425, "phreeoni"}, {1166, "savage"},
        {1167, "savage_babe"}, {1170, "sohee"}, {1179, "WHISPER"}, {1180, "nine_tail"}, {1188, "bon_gun"},
        {1198, "DARK_PRIEST"}, {1200, "zherlthsh"}, {1208, "wander_man"}, {1213, "high_orc"}, {1214, "choco"},
        {1242, "MARIN"}, {1245, "gobline_xmas"}, {1275, "alice"}, {1297, "ancient_mummy"},
        {1299, "GOBLIN_LEADER"}, {1301, "am_mut"}, {1307, "cat_o_nine_tail"}, {1369, "grand_peco"},
        {1370, "SUCCUBUS"}, {1374, "INCUBUS"}, {1379, "NIGHTMARE_TERROR"}, {1382, "diabolic"},
        {1385, "deleter_"}, {1401, "SHINOBI"}, {1404, "MIYABI_NINGYO"}, {1416, "WICKED_NYMPH"},
        {1495, "STONE_SHOOTER"}, {1504, "DULLAHAN"}, {1505, "LOLI_RURI"}, {1512, "hyegun"},
        {1513, "CIVIL_SERVANT"}, {1519, "CHUNG_E"}, {1631, "CHUNG_E"}, {1586, "LEAF_CAT"}, {1622, "teddy_bear"},
        {1630, "BACSOJIN_"}, {1632, "gremlin"}, {1735, "ALICEL"}, {1736, "ALIOT"}, {1737, "ALIZA"},
        {1773, "hodremlin"}, {1782, "roween"}, {1815, "event_ricecake"}, {1837, "IMP"}, {1879, "ECLIPSE_P"},
        {1894, "pouring"}, {1963, "P_CHUNG_E"}, {2200, "J_TAINI"}, {2210, "XMAS_LUNATIC"}, {2313, "TIKBALANG"},
        {2336, "DOMOVOI"}, {2398, "LITTLE_RUROZE"}, {2995, "xm_teddy_bear"}, {3023, "FIRE_GOLEM"},
        {3257, "male_ruroze"}, {3258, "female_ruroze"}, {3261, "BLUE_UNICORN"}, {3495, "dr_eggring"},
        {3496, "dr_lunatic"}, {3636, "LITTLE_ISIS"}, {3669, "diabolic2"}, {3670, "deleter_2"},
        {3731, "scatleton"}, {3790, "sweets_drops"}, {3971, "skelion"}, {20338, "nightmare_terror_mj"},
        {20373, "nightmare_terror_mj"}, {20420, "wander_man_mj"}, {20423, "bacsojin2"},
        {20525, "ILL_BAPHOMET_J"}, {20571, "ORK_HERO2"}, {20619, "gloomundernight2"}, {20696, "child_admin_b"},
        {20697, "child_admin_a"}, {21089, "WANDERING_DUCK"}, {21290, "pet_kiel"}, {21291, "capoo_tw"},
        {21502, "BAPHOMET2"}, {21630, "WILD_ROSE3"}, {21631, "BLUEMOON_LOLI_RURI2"}, {21632, "FARMILIAR2"},
        {21650, "CWHITEKNIGHT"}, {21651, "KNIGHT_OF_ABYSS2"}, {21652, "GH_WHITEKNIGHT"}, {21653, "EDDGA3"},
        {21919, "LARVA_VIOLET"}, {21965, "ep20_copo"}, {21966, "ep20_icewind1"}, {21967, "ep20_icewind2"},
        {22185, "DARK_LORD2"}, {23000, "DARK_ILLUSION2"}, {23009, "PITAYA_R_PET"}, {23215, "PITAYA_B_PET"},
        {23216, "HOSANGTO_PET"},
    };
    return names;
}

} // namespace

int CSessionMgr::GetHungerLevel(int fullness)
{
    if (fullness >= 0 && fullness <= 10)
        return 0;
    if (fullness >= 11 && fullness <= 25)
        return 1;
    if (fullness >= 26 && fullness <= 75)
        return 2;
    if (fullness >= 76 && fullness <= 90)
        return 3;
    if (fullness >= 91 && fullness <= 100)
        return 4;
    return 0;
}

int CSessionMgr::GetIntimacyLevel(int intimacy)
{
    if (intimacy <= 100)
        return 0;
    if (intimacy <= 250)
        return 1;
    if (intimacy <= 750)
        return 2;
    if (intimacy <= 900)
        return 3;
    return 4;
}

void CSessionMgr::GetHungerName(int fullness, char* out)
{
    const char* name = "몰라요.";
    if (fullness >= 0 && fullness <= 100)
    {
        static const char* const kNames[5] = {"배고픔", "출출함", "보통", "배부름", "아주 배부름"};
        name = kNames[GetHungerLevel(fullness)];
    }
    PetCopyOut(out, platform::AcpLiteral(name));
}

void CSessionMgr::GetIntimacyName(int intimacy, char* out)
{
    const char* name = "저는 모릅니다아아아.";
    if (intimacy >= 0 && intimacy <= 1000)
    {
        static const char* const kNames[5] = {"서먹서먹함", "어색함", "보통", "친함", "절친함"};
        name = kNames[GetIntimacyLevel(intimacy)];
    }
    PetCopyOut(out, platform::AcpLiteral(name));
}

const char* CSessionMgr::GetPetActionName(int action)
{
    static const char* const kNames[11] = {"feeding",  "hunting",  "danger",   "dead",     "stand",  "perfor_s",
                                           "levelup",  "perfor_1", "perfor_2", "perfor_3", "connect"};
    return action >= 0 && action <= 10 ? kNames[action] : "normal";
}

const char* CSessionMgr::GetPetTalkName(int petClass)
{
    const auto& names = PetTalkNames();
    auto it = names.find(petClass);
    return it == names.end() ? "ruroze" : it->second;
}

void CSessionMgr::ResetPetEmotionTable()
{
    std::memcpy(m_petEmotionTable, kPetEmotions, sizeof(m_petEmotionTable));
}

int CSessionMgr::GetPetEmotionValue(int hungerLevel, int intimacyLevel, int action) const
{
    if (hungerLevel < 0 || hungerLevel > 4 || intimacyLevel < 0 || intimacyLevel > 4 || action < 0 || action > 6)
        return -1;
    const int emotion = m_petEmotionTable[hungerLevel][intimacyLevel][action];
    return emotion == -1 ? -1 : emotion * 10 + 2;
}

int CSessionMgr::GetPetTalkKey(int petClass, int action, int hungerLevel) const
{
    return 1000 * petClass + 100 * action + 10 * hungerLevel + m_sex;
}

bool CSessionMgr::IsPetEgg(int itemId)
{
    return itemId >= 9001 && itemId <= 9499;
}

void CSessionMgr::ResetPetClassAndEgg()
{
    m_petEggIndex = -1;
    m_petClass = -1;
}

bool CSessionMgr::CheckPetTalkInterval(int64_t intervalMs)
{
    const int64_t now = static_cast<int32_t>(platform::Clock::Milliseconds());
    if (now < static_cast<int64_t>(m_petTalkStamp) + intervalMs)
        return false;
    m_petTalkStamp = static_cast<int>(now);
    return true;
}

std::string CSessionMgr::FormatTalkLine(const std::string& text, int aid, bool substitute) const
{
    std::string line = !text.empty() && text[0] == '\t' ? text.substr(1) : text;
    if (substitute)
    {
        static const std::pair<const char*, const char*> kPairs[13] = {
            {"아빠", "엄마"}, {"형님", "누님"}, {"오빠", "언니"}, {"도련님", "아가씨"}, {"형씨", "아가씨"},
            {"도련님은", "아가씨는"}, {"도련님을", "아가씨를"}, {"도련님과", "아가씨와"}, {"아빠", "엄마"},
            {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}, {"아빠", "엄마"}};
        size_t position = 0;
        for (bool replaced = true; replaced;)
        {
            replaced = false;
            for (const auto& [from, to] : kPairs)
            {
                const std::string& word = platform::AcpLiteral(from);
                const size_t at = line.find(word, position);
                if (at == std::string::npos)
                    continue;
                const std::string& partner = platform::AcpLiteral(to);
                line.replace(at, word.size(), partner);
                position = at + partner.size();
                replaced = true;
                break;
            }
        }
    }
    std::string speaker = m_host->GetActorInfo(aid).nameCardName;
    if (speaker.empty() && aid == m_petId && m_petId != -1)
        speaker = m_petName;
    if (speaker.empty())
        return std::string();
    std::string out = speaker + " : " + line;
    if (!out.empty() && out.back() == '\t')
        out.pop_back();
    return out;
}

const char* CSessionMgr::GetPetAccActName(int accessoryId) const
{
    static std::string text;
    const char* name = nullptr;
    if (m_sessionLua && m_sessionLua->IsOpen() && m_sessionLua->CallFunc("GetPetAccActName", "d>s", accessoryId, &name) &&
        name && m_host->ResourceExists(name))
        text = name;
    else
        text = platform::AcpLiteral("몬스터\\chocho_방독면.act");
    return text.c_str();
}

std::string CSessionMgr::GetPetIllustName(int petClass, bool accessoryWorn) const
{
    const char* name = nullptr;
    if (m_sessionLua && m_sessionLua->IsOpen() &&
        m_sessionLua->CallFunc("GetPetIllustName_V3", "db>s", petClass, accessoryWorn ? 1 : 0, &name) && name)
        return name;
    return "UserInterface\\illust\\PET_NOIMAGE.bmp";
}

const char* CSessionMgr::GetPetString(int petClass) const
{
    static std::string text;
    const char* value = nullptr;
    if (!m_sessionLua || !m_sessionLua->IsOpen() || !m_sessionLua->CallFunc("GetPetString", "d>s", petClass, &value) ||
        !value)
        return nullptr;
    text = value;
    return text.c_str();
}

int CSessionMgr::GetPetFood(int petClass) const
{
    int food = -1;
    if (m_sessionLua && m_sessionLua->IsOpen())
        m_sessionLua->CallFunc("GetPetFood", "d>d", petClass, &food);
    return food;
}

int CSessionMgr::GetPetJobByEggItem(int eggItemId) const
{
    int job = -1;
    if (m_sessionLua && m_sessionLua->IsOpen())
        m_sessionLua->CallFunc("GetPetJTID_by_PetEggITID", "d>d", eggItemId, &job);
    return job;
}

bool CSessionMgr::IsPetAccessory(int itemId) const
{
    bool answer = false;
    if (!m_sessionLua || !m_sessionLua->IsOpen() || !m_sessionLua->CallFunc("IsPetAccessory", "d>b", itemId, &answer))
        return false;
    return answer;
}
