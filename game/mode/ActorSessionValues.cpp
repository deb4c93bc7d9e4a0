#include "game/mode/ActorSessionValues.h"

#include <algorithm>

ActorSessionValues g_actorSession;

void ActorSessionValues::SetActorDelay(int actorId, int32_t delayMs)
{
    const auto kept = std::find_if(actorDelays.begin(), actorDelays.end(),
                                   [actorId](const std::pair<int, int32_t>& e) { return e.first == actorId; });
    if (kept != actorDelays.end())
        kept->second = delayMs;
    else
        actorDelays.emplace_back(actorId, delayMs);
}
