#include "tools/sampledata/SamplePlayTexts.h"

const std::vector<SampleTexts::Text>& SamplePlayTexts::Texts()
{
    static const std::vector<SampleTexts::Text> texts = {
        // A name another character has.
        {10, "That name is taken. Choose another."},
        // The quit the map server refuses.
        {502, "You cannot leave the game right now."},
        // The experience gained or lost: base or job, then which.
        {1615, " gained."},
        {1616, " lost."},
        {3220, "Base experience %d"},
        {3227, "Job experience %d"},
    };
    return texts;
}
