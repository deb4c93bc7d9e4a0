#pragma once

#include "actor/SCompanionCommand.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The AI host a homunculus or mercenary may carry: it takes the player's orders for the
// companion and hands them to the companion's AI, which runs while the host is active.
// The client has no AI of its own to run, so a host starts inactive and the orders it
// takes are dropped at its next step.
class CMercenaryAI
{
public:
    // Orders held between two steps; older ones go first when more come.
    static constexpr size_t kMaxPendingCommands = 32;

    // One pending entry: an order, or the id of an object to act on.
    struct lcPending
    {
        bool isObject = false;
        SCompanionCommand command;
        int32_t objectId = 0;
    };

    bool IsActive() const { return m_active != 0; }
    void SetActive(bool active) { m_active = active ? 1 : 0; }

    void PushCommand(const SCompanionCommand& command);
    void PushObjectCommand(int objectId);
    const std::vector<lcPending>& GetPending() const { return m_pending; }
    // The companion's step: the orders taken since the last step go to the AI (none
    // runs: they are dropped).
    void Process();

private:
    void Push(const lcPending& pending);

    uint8_t m_active = 0; // the AI runs
    std::vector<lcPending> m_pending;
};
