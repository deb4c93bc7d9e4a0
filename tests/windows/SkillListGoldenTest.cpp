// The skill window as the running client draws it on a virtual X display at 1024 x 768,
// over a made-up skill tree with generated pictures: the tree view with a pending raise
// and its prerequisite, and the simple view, each compared with a golden picture. Skipped
// where no virtual X server can be started.
#include "foundation/lua/CLuaBridge.h"
#include "platform/text/CodePage.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"
#include "windows/skills/SkillWindows.h"
#include "windows/skills/UINewSkillListWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kSkillListReady = "skill_list_golden_ready";

constexpr const char* kSkillScript = R"(
names = { [1] = "First Step", [2] = "Quick Hands", [3] = "Stone Skin", [4] = "Old Lore", [5] = "Spark" }
function GetSkillName(id) return names[id] or "Unknown" end
function JobSkillTab_GetTabName(job) return "Basics", "Crafts", "", "" end
)";

CSkillInfo Skill(int id, int pos, int level, int maxLevel, int raisable, int type)
{
    CSkillInfo s;
    s.skillId = id;
    s.type = type;
    s.idName = "GOLDEN_" + std::to_string(id);
    s.treePos = pos;
    s.level = level;
    s.baseLevel = static_cast<int16_t>(level);
    s.maxLevel = maxLevel;
    s.raisable = raisable;
    s.upgradable = level < maxLevel ? 1 : 0;
    s.spCost = 5 * id;
    return s;
}

class SkillListGoldenMode : public GoldenScreenMode
{
public:
    SkillListGoldenMode() : GoldenScreenMode(kSkillListReady, 2) {}

protected:
    void Place() override
    {
        m_lua.Open();
        m_lua.RunBuffer(kSkillScript, static_cast<int>(std::string(kSkillScript).size()));
        g_sessionMgr.m_sessionLua = &m_lua;
        SkillWindows::RegisterWindowClasses();
        CPlayerSkillBundle& b = g_sessionMgr.m_playerSkills;
        b.AddTreeSkill(0, Skill(1, 0, 1, 10, 1, 0));
        CSkillInfo quick = Skill(2, 1, 0, 5, 1, 16);
        quick.needSkills.push_back({1, 3});
        b.AddTreeSkill(0, quick);
        b.AddTreeSkill(0, Skill(3, 7, 2, 10, 1, 4));
        b.AddTreeSkill(0, Skill(4, 9, 0, 1, 0, 4));
        b.AddTreeSkill(1, Skill(5, 0, 1, 5, 1, 4));
        g_sessionMgr.m_plainParams[12] = 5;
        g_sessionMgr.m_isSimpleSkillWnd = 0;
        auto* w = dynamic_cast<UINewSkillListWnd*>(g_windowMgr.MakeWindow(UINewSkillListWnd::kWindowId));
        if (!w)
            return;
        w->Move(20, 20);
        w->SendMsg(nullptr, 22, 0);
        // Quick Hands clicked: it and its prerequisite wait for Apply.
        w->OnMouseHover(68 + 80, 50);
        w->OnLBtnUp(68 + 80, 50);
        // A right click pins its marks, whatever the pointer does next.
        w->OnRBtnUp(68 + 80, 50);
    }
    void PlaceScene(int /*scene*/) override
    {
        g_sessionMgr.m_isSimpleSkillWnd = 1;
        auto* w = dynamic_cast<UINewSkillListWnd*>(g_windowMgr.MakeWindow(UINewSkillListWnd::kWindowId));
        if (!w)
            return;
        w->SendMsg(nullptr, 14, 3, 330, 240);
        w->Move(20, 20);
        w->SendMsg(nullptr, 22, 0);
        w->SendMsg(nullptr, 6, UINewSkillListWnd::kSkillUpFirst + 2);
    }

private:
    CLuaBridge m_lua;
    // The session's script goes back to what the client had before the mode pointed it at
    // its own, which goes with it: the client's shutdown still saves the options through it.
    ScopedRestore<CLuaBridge*> m_sessionLua{g_sessionMgr.m_sessionLua};
};

std::map<int, std::string> SkillTexts()
{
    return {{283, "Skill Tree"}, {284, "Points left: %d"}, {286, "Passive"},
            {1093, "Other"},     {1376, "Describe"},       {2343, "Skill points: "}};
}

DPakFixture SkillListArt()
{
    DPakFixture pak;
    const std::string ui = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\";
    std::vector<uint32_t> chips(32 * 16, 0xFFE8ECF0u);
    chips[2 * 32 + 6] = 0xFFC8E0F8u;
    chips[2 * 32 + 10] = 0xFFE0E0E0u;
    chips[2 * 32 + 14] = 0xFFF8E0C8u;
    pak.Add(ui + "colorchip.bmp", fixtures::Bmp24(32, 16, chips), 0);
    const struct
    {
        const char* name;
        int width, height;
        uint32_t colour, rim;
    } parts[] = {
        {"basic_interface\\skill_upbar_left", 12, 20, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\skill_upbar_mid", 5, 20, 0xFF7090C0u, 0xFF7090C0u},
        {"basic_interface\\skill_upbar_right", 12, 20, 0xFF7090C0u, 0xFF405880u},
        {"basic_interface\\skill_botbar_left", 12, 32, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\skill_botbar_mid", 5, 32, 0xFFC0C8D0u, 0xFFC0C8D0u},
        {"basic_interface\\skill_botbar_right", 12, 32, 0xFFC0C8D0u, 0xFF8090A0u},
        {"basic_interface\\skill_up_a", 14, 14, 0xFF40B040u, 0xFF206020u},
        {"basic_interface\\arw_left", 8, 11, 0xFF6080B0u, 0xFF304060u},
        {"basic_interface\\arw_right", 8, 11, 0xFF6080B0u, 0xFF304060u},
        {"basic_interface\\no_skill", 24, 24, 0xFFE0E0E0u, 0xFFB0B0B0u},
        {"btn_apply", 42, 20, 0xFFC8D8E8u, 0xFF506880u},
        {"btn_reset", 42, 20, 0xFFD8C8B8u, 0xFF506880u},
        {"checkbox_1", 12, 12, 0xFF4070C0u, 0xFF506880u},
        {"checkbox_0", 12, 12, 0xFFFFFFFFu, 0xFF506880u},
        {"btn_resize", 16, 16, 0xFF909090u, 0xFF505050u},
        {"item\\GOLDEN_1", 24, 24, 0xFFE0A040u, 0xFF805010u},
        {"item\\GOLDEN_2", 24, 24, 0xFF40A0E0u, 0xFF105080u},
        {"item\\GOLDEN_3", 24, 24, 0xFF60C060u, 0xFF206020u},
        {"item\\GOLDEN_5", 24, 24, 0xFFC060C0u, 0xFF602060u},
        {"item\\am_berserkpitcher", 24, 24, 0xFF808080u, 0xFF404040u},
    };
    for (const auto& p : parts)
        pak.Add(ui + p.name + ".bmp", fixtures::FramedBmp(p.width, p.height, p.colour, p.rim), 0);
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(SkillTexts()), 0);
    return pak;
}

std::string SkillListGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(SkillListGolden, TreeAndSimpleViewsMatchTheGoldenPictures)
{
    DPakFixture pak = SkillListArt();
    ExpectClientScreensMatchGoldens(
        1024, 768, pak, []() -> CMode* { return new SkillListGoldenMode; }, kSkillListReady,
        {SkillListGolden("skill_list_tree.png"), SkillListGolden("skill_list_simple.png")});
}
