#include "actor/CMercenaryAI.h"

void CMercenaryAI::PushCommand(const SCompanionCommand& command)
{
    Push({false, command, 0});
}

void CMercenaryAI::PushObjectCommand(int objectId)
{
    Push({true, SCompanionCommand{}, objectId});
}

void CMercenaryAI::Push(const lcPending& pending)
{
    if (m_pending.size() >= kMaxPendingCommands)
        m_pending.erase(m_pending.begin());
    m_pending.push_back(pending);
}

void CMercenaryAI::Process()
{
    m_pending.clear();
}
