#include "app/ManagerSingletons.h"
#include "foundation/shell/CShellHooks.h"

#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"

#include <map>

namespace
{

constexpr const char* kWaitForWeb = "<wait for web requests>";

std::vector<ManagerStep> MakeSteps()
{
    using C = ManagerStep;
    auto checked = [](const char* name) { return ManagerStep{name, std::string(name) + "::CreateInstance()", C::CHECKED, {}, {}}; };
    auto unchecked = [](const char* name) { return ManagerStep{name, "", C::UNCHECKED, {}, {}}; };
    auto boxed = [](const char* name, const char* box) { return ManagerStep{name, box, C::BOX_ON_INIT, {}, {}}; };
    return {
        checked("CConfigMgr"),
        checked("CReassemblyPacketMgr"),
        unchecked("CEZ2STREffectMgr"),
        checked("CEffectMgr"),
        checked("CEffectMemoryMgr"),
        checked("CEntryQueueMgr"),
        checked("CTimeScheduler"),
        checked("CUIResourceMgr"),
        boxed("CTownInfoMgr", "TownInfo file Init"),
        checked("CCooltimerMgr"),
        checked("CRenewQuestMgr"),
        checked("CClanInfoMgr"),
        boxed("CChampionMonsterMgr", "ChampionMonster file Init"),
        boxed("CSpriteDataInfoMgr", "CSpriteDataInfoMgr file Init"),
        checked("CMapPropertyMgr"),
        unchecked("CSessionMgr::LoadMapInfoTables"),
        checked("CRodexSystemMgr"),
        checked("CRoulletteMgr"),
        checked("CCURLMgr"),
        checked("CAccountLinkedUserDataMgr"),
        checked("CCharacterLinkedUserDataMgr"),
        checked("CTwitterDataMgr"),
        checked("NMessageMgr"),
        checked("CAsyncWorkMgr"),
        ManagerStep{"NAsyncWorkMgr::Start", "InstanceCAsyncWorkMgr()->Start()", C::CHECKED, {}, {}},
        checked("CWhisperBlockMgr"),
        checked("CPlayerNameDictionary"),
        checked("CGuildMgr"),
        checked("CEmblemDataMgr"),
        checked("CTagMgr"),
        checked("CConnectSnsMgr"),
        checked("CSignBoardMgr"),
        checked("CAdventurerAgencyMgr"),
        checked("UIRequestJoinPartyMgr"),
        unchecked("CReputeMgr"),
        unchecked("CItemDBToIDMgr"),
        unchecked("CItemReformMgr"),
        unchecked("CEnchantMgr"),
        unchecked("CSaveLogMgr"),
        unchecked("CMapSkyMgr"),
        unchecked("CSelectPackageItemMgr"),
    };
}

std::map<std::string, std::function<void()>>& Destroys()
{
    static std::map<std::string, std::function<void()>> destroys;
    return destroys;
}

} // namespace

std::vector<ManagerStep>& ManagerFactorySteps()
{
    static std::vector<ManagerStep> steps = MakeSteps();
    return steps;
}

ManagerStep* FindManagerStep(const std::string& name)
{
    for (ManagerStep& s : ManagerFactorySteps())
        if (s.name == name)
            return &s;
    return nullptr;
}

void SetManagerDestroy(const std::string& name, std::function<void()> destroy)
{
    Destroys()[name] = std::move(destroy);
}

const std::vector<std::string>& ManagerTeardownOrder()
{
    static const std::vector<std::string> order = {
        "CSkillActionMgr", "CEZ2STREffectMgr", "CMapSkyMgr", "CEnchantMgr", "CItemReformMgr", "CItemDBToIDMgr",
        "CReputeMgr", "CSignBoardMgr", "CConnectSnsMgr", "CTagMgr", "CEmblemDataMgr", "CGuildMgr",
        "CPlayerNameDictionary", kWaitForWeb, kStopAsyncWork, "CWhisperBlockMgr", "CAsyncWorkMgr", "NMessageMgr",
        "CAccountLinkedUserDataMgr", "CCharacterLinkedUserDataMgr", "CTwitterDataMgr", "CSaveLogMgr", "CCURLMgr",
        "CRoulletteMgr", "CRodexSystemMgr", "CMapPropertyMgr", "CSpriteDataInfoMgr", "CChampionMonsterMgr",
        "CClanInfoMgr", "CRenewQuestMgr", "CCooltimerMgr", "CTownInfoMgr", "CUIResourceMgr", "CTimeScheduler",
        "CEntryQueueMgr", "CEffectMemoryMgr", "CEffectMgr", "CReassemblyPacketMgr", "CSelectPackageItemMgr",
        "CConfigMgr", "CAdventurerAgencyMgr", "UIRequestJoinPartyMgr",
    };
    return order;
}

FactoryResult CreateManagerSingletons()
{
    for (const ManagerStep& step : ManagerFactorySteps())
    {
        if (!step.create)
            continue;
        const bool created = step.create();
        switch (step.check)
        {
        case ManagerStep::CHECKED:
            if (!created)
                return {false, step.failText};
            if (step.init)
                step.init(); // the init of a checked step is not looked at
            break;
        case ManagerStep::UNCHECKED:
            if (created && step.init)
                step.init();
            break;
        case ManagerStep::BOX_ON_INIT:
            // An instance that failed to create is never initialised.
            if (created && step.init && !step.init())
                platform::MessageBox::Show(step.failText, "Error", platform::MB_OK);
            break;
        }
    }
    return {true, "good"};
}

void DestroyManagerSingletons()
{
    auto& destroys = Destroys();
    for (const std::string& name : ManagerTeardownOrder())
    {
        if (name == kWaitForWeb)
        {
            for (int pass = 0; pass < 30; ++pass)
            {
                const int pending = g_shellHooks.web.pendingRequests ? g_shellHooks.web.pendingRequests() : 0;
                if (pending == 0)
                    break;
                platform::Clock::SleepMs(100);
                if (g_shellHooks.web.processResponses)
                    g_shellHooks.web.processResponses(1000);
            }
            continue;
        }
        auto it = destroys.find(name);
        if (it != destroys.end() && it->second)
            it->second();
    }
}
