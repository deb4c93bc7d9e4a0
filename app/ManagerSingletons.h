#pragma once

#include <functional>
#include <string>
#include <vector>

// The factory and teardown of the manager singletons, in their fixed orders. Each step
// names its manager; the calls of a step come from the manager's own subsystem, and a
// step whose manager is not part of this build yet is passed over.
struct ManagerStep
{
    enum Check
    {
        CHECKED,       // a false create (or init) ends the factory with the step's text
        UNCHECKED,     // results are not looked at
        BOX_ON_INIT,   // a false init shows the step's text in an "Error" box and continues
    };
    std::string name;       // class name, e.g. "CEffectMgr"
    std::string failText;   // the text of a checked failure or of the box
    Check check = CHECKED;
    std::function<bool()> create; // empty: not built yet
    std::function<bool()> init;   // runs only when create succeeded
};

struct FactoryResult
{
    bool ok;
    std::string text;
};

// The steps of the factory in their order; tests and subsystems fill in the calls.
std::vector<ManagerStep>& ManagerFactorySteps();
ManagerStep* FindManagerStep(const std::string& name);

// Teardown: destroy calls by class name, run in the fixed order.
void SetManagerDestroy(const std::string& name, std::function<void()> destroy);
// The teardown step that stops the worker threads before their managers go.
inline constexpr const char kStopAsyncWork[] = "NAsyncWorkMgr::Stop";
// The names in teardown order, the wait for web requests standing between the groups.
const std::vector<std::string>& ManagerTeardownOrder();

FactoryResult CreateManagerSingletons();
void DestroyManagerSingletons();
