// The pet and monster talk documents: the first byte's low bit picks whether names and
// texts are stored scrambled (service type 0) or plain; the rest is the document, asked
// the questions the pets and monsters ask of it.
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/XmlDocument.h"
#include "fuzz/FuzzTargets.h"
#include "session/CMonsterActionTalk.h"
#include "session/CTalkTables.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(talk_xml)
{
    if (size < 1)
        return 0;
    const int savedService = g_serviceType;
    g_serviceType = (data[0] & 1) ? 0 : 1;
    const char* text = reinterpret_cast<const char*>(data + 1);
    CTalkTables talk;
    if (talk.PetTalk().Parse(text, text + size - 1))
    {
        for (int hunger = 0; hunger <= 5; ++hunger)
            (void)talk.GetPetTalkLines("wobbin", hunger, "feeding");
        int action = 0;
        int loopType = 0;
        for (int skill : {0, 28, -1})
        {
            (void)CMonsterActionTalk::GetSkillInfo(talk.PetTalk(), "Wobbin", skill, &action, &loopType);
            for (int kind = -1; kind <= 7; ++kind)
                (void)CMonsterActionTalk::GetTalkLines(talk.PetTalk(), "WOBBIN", kind, skill);
        }
    }
    g_serviceType = savedService;
    return 0;
}
