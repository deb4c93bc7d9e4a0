#pragma once

#include "platform/system/TestAccess.h"
#include "resource/CRmaRes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

template <> struct TestAccess<CRmaRes>
{
    // Whether a line of the text defined the action.
    static bool IsActionDefined(const CRmaRes& rma, int action)
    {
        const CRmaRes::lcAction* a = Action(rma, action);
        return a && a->second != -1;
    }
    // The first number of the action's list; -1 for none.
    static int GetListFirst(const CRmaRes& rma, int action)
    {
        const CRmaRes::lcAction* a = Action(rma, action);
        return a && !a->list.empty() ? a->list.front() : -1;
    }
    static bool ListContains(const CRmaRes& rma, int action, int32_t value)
    {
        const CRmaRes::lcAction* a = Action(rma, action);
        return a && std::find(a->list.begin(), a->list.end(), value) != a->list.end();
    }
    // The model name of the action; empty when it has none.
    static std::string GetActionModelName(const CRmaRes& rma, int action)
    {
        const auto& models = rma.GetActionModels();
        if (action < 0 || static_cast<size_t>(action) >= models.size())
            return {};
        const int32_t model = models[static_cast<size_t>(action)];
        const auto& names = rma.GetModelNames();
        return model >= 0 && static_cast<size_t>(model) < names.size() ? names[static_cast<size_t>(model)]
                                                                       : std::string();
    }

private:
    static const CRmaRes::lcAction* Action(const CRmaRes& rma, int action)
    {
        const auto& actions = rma.GetActions();
        return action >= 0 && static_cast<size_t>(action) < actions.size()
                   ? &actions[static_cast<size_t>(action)]
                   : nullptr;
    }
};
