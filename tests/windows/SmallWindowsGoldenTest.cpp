// The hotkey guide (303) with the status line's caps held up, the first page of 31
// emotions in the emotion list (87) and the pet evolution window (261) with its recipe's
// materials, as the running client draws them on a virtual X display at 1024 x 768, each
// compared with a golden picture. Skipped where no virtual X server can be started.
#include "controls/buttons/UIButton.h"
#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenMessageTable.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"
#include "windows/chat/EmotionWindows.h"
#include "windows/chat/UIEmotionListWnd.h"
#include "windows/companions/CompanionWindows.h"
#include "windows/companions/UIPetEvolutionWnd.h"
#include "windows/skills/SkillWindows.h"
#include "windows/skills/UIHotkeyGuideWnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{

constexpr const char* kSmallWindowsReady = "small_windows_golden_ready";

// Status on Alt+V, equipment on Ctrl+Q, skills on Shift+Enter; 31 emotions with their
// chat words.
constexpr const char* kSmallWindowsScript = R"(
keys = { [47] = {86, 18}, [1] = {81, 17}, [2] = {13, 16} }
function GetHotKey(t, i)
  if t ~= 2 then return 0, 0, "", "" end
  local k = keys[i]
  if k == nil then return 0, 0, "", "" end
  return k[1], k[2], "name", "what"
end
function GetWindowInfo(id) return 500, 460, 100, 100 end
function GetEmotionOrderListSize() return 31 end
function GetEmotionActionByWndIdx(i) return i end
function GetEmotionMsg(i) return "/e" .. i end
function ReqEmotionByIndex(i) end
)";

class SmallWindowsGoldenMode : public GoldenScreenMode
{
public:
    SmallWindowsGoldenMode() : GoldenScreenMode(kSmallWindowsReady, 3) {}

protected:
    void Place() override
    {
        m_lua.Open();
        m_lua.RunBuffer(kSmallWindowsScript, static_cast<int>(std::string(kSmallWindowsScript).size()));
        g_sessionMgr.m_sessionLua = &m_lua;
        SkillWindows::RegisterWindowClasses();
        EmotionWindows::RegisterWindowClasses();
        CompanionWindows::RegisterWindowClasses();
        auto* guide = dynamic_cast<UIHotkeyGuideWnd*>(g_windowMgr.MakeWindow(UIHotkeyGuideWnd::kWindowId));
        if (!guide || guide->buttons.empty())
            return;
        // The status line's button held down raises its keys' caps.
        guide->buttons[0]->m_state = 2;
        guide->OnProcess();
    }
    void PlaceScene(int scene) override
    {
        if (scene == 1)
        {
            if (UIWindow* list = g_windowMgr.MakeWindow(UIEmotionListWnd::kWindowId))
                list->Move(100, 100);
            return;
        }
        m_recipes.InsertRecipe(9001, 9002, 501, 3);
        m_recipes.InsertRecipe(9001, 9002, 502, 1);
        g_petEvolutionMgr = &m_recipes;
        if (UIWindow* pet = g_windowMgr.MakeWindow(UIPetEvolutionWnd::kWindowId))
        {
            pet->SendMsg(nullptr, UIPetEvolutionWnd::kSetPetsMsg, 9001, 9002);
            pet->Move(100, 100);
        }
    }

private:
    CLuaBridge m_lua;
    CPetEvolutionMgr m_recipes;
    // The session's script and the pets' recipes go back to what the client had before
    // the mode pointed them at its own, which go with it: the client's shutdown still saves
    // the options through the session's script.
    ScopedRestore<CLuaBridge*> m_sessionLua{g_sessionMgr.m_sessionLua};
    ScopedRestore<CPetEvolutionMgr*> m_petRecipes{g_petEvolutionMgr};
};

std::map<int, std::string> SmallWindowsTexts()
{
    return {{542, "Emotions"},       {574, "Emotion shortcuts"}, {2567, "Pet Evolution"},
            {2569, "Materials"},     {2570, "Evolve the pet?"},  {3128, "Hotkeys"},
            {3129, "Shortcut keys"}, {3045, "Keys"},             {3130, "Hold a line to see its keys"},
            {3131, "Functions"},     {3147, "Non"},              {3148, "Settings"}};
}

std::string SmallWindowsGolden(const char* name)
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / name).string();
}

} // namespace

TEST(SmallWindowsGolden, HotkeyGuideEmotionListAndPetEvolutionMatchTheGoldenPictures)
{
    DPakFixture pak;
    pak.Add(fixtures::kMessageTableName, fixtures::MessageTableText(SmallWindowsTexts()), 0);
    ExpectClientScreensMatchGoldens(1024, 768, pak, []() -> CMode* { return new SmallWindowsGoldenMode; },
                                    kSmallWindowsReady,
                                    {SmallWindowsGolden("hotkey_guide.png"), SmallWindowsGolden("emotion_list.png"),
                                     SmallWindowsGolden("pet_evolution.png")});
}
