#pragma once

#include "tools/sampledata/SampleData.h"

#include <cstdint>
#include <string>
#include <vector>

// The sample's small pictures that show a thing rather than a panel: the job marks of
// the character slots, the status panel and the party windows (a badge in the job's
// colour with its emblem), the emotions over a head (a speech balloon with the
// emotion's sign), and the cash shop's call button (a coin purse).
class SampleIconArt
{
public:
    static std::vector<SampleData::File> Files();

    // The sample's jobs that have marks, by the number the mark's file carries ("0",
    // "4218", "0000" for a first use, "death").
    static const std::vector<std::string>& MarkedJobs();
    // The emotion sprite's actions that show an emotion, and the sign each shows.
    struct Emotion
    {
        int action;
        const char* sign;
    };
    static const std::vector<Emotion>& Emotions();
};
