#pragma once

#include "actor/CGameActor.h"
#include "platform/system/TestAccess.h"

#include <functional>
#include <string>

// A non-player actor drawn with one sprite: NPCs, monsters, homunculi and the
// human-bodied jobs. Its sprite and action files are named after its job by the
// session's job-name table.
class CNpc : public CGameActor
{
public:
    // The name a job's files are named after; the session's job-name table by default.
    using JobNameSource = std::function<std::string(int job)>;

    CNpc() = default;

    // Stores the job and loads its sprite.
    void SetJob(int job) override;
    // Changes job and sex and reloads the sprite.
    void SetJobAndSex(int job, int sex, int unused) override;
    // Loads the sprite and action files of the job and shows the state's motion.
    virtual void SetSprAct(int job);

    // "NPC\<name>" for NPC jobs, "인간족\몸통\<name>" for 6017..6046, "homun\<name>" for
    // 6001..6016 and 6047..6052, "몬스터\<name>" for every other job, with the extension
    // (".act" or ".spr"). A job the table does not hold is a monster of the table's
    // default name.
    static std::string SpritePath(int job, const char* extension);
    // The name a job's files are named after, from the installed source.
    static std::string JobName(int job);

private:
    template <class> friend struct ::TestAccess;

    // The installed source of job names; empty for the session's table.
    static JobNameSource& JobNames();
};
