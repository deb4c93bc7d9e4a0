#pragma once

#include "platform/system/TestAccess.h"

#include <string>
#include <vector>

namespace platform
{

// What the system's input method holds for the main window: the composition being
// typed with its cursor, the last result string and the open candidate list. The
// window layer fills it from the input-method events (the composition and result
// strings; candidates only where the layer can get them) and then hands the language
// object the matching message. Texts are UTF-16.
class InputContext
{
public:
    // The main window's context; null while no input method is available.
    static InputContext* Get();

    std::u16string composition;
    int cursor = 0;
    std::u16string result;
    std::vector<std::u16string> candidates;
    int candidateSelection = 0;
    int candidatePageSize = 0;

    // Drops the composition and the candidates, as when the program cancels typing.
    void Cancel();
    // Counts Cancel calls, for tests.
    int cancelCount = 0;

private:
    template <class> friend struct ::TestAccess;

    static bool s_available; // the tests turn the context off
};

} // namespace platform
