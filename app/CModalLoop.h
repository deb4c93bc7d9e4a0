#pragma once

#include <functional>

// The loop a modal message box runs while it waits for its answer: it keeps calling the
// current mode's frame update on the same stack, so input, the network poll, the
// keep-alive, the timeouts and the drawing go on while the caller waits. Only one loop
// runs at a time. The window manager's modal windows (its message boxes, those of the
// login mode among them) wait here; the shell's own boxes do when no window manager runs.
class CModalLoop
{
public:
    enum Result
    {
        RESULT_NONE = 0,
        // The program is quitting: the loop ends without waiting (also the OK answer).
        RESULT_BROKEN = 179,
        // Another loop is running: nothing is shown.
        RESULT_BUSY = 180,
    };

    // Runs frames until answer() gives a result other than 0 and returns it. 180 at once
    // while another loop runs; 179 when the quit flag is set before or after a frame, when
    // the client's counter 20 is above 0 after a frame, or when there is no current mode
    // whose frames could bring an answer.
    static int Run(const std::function<int()>& answer);
    static bool IsRunning();
    // The loop was broken (quit flag or counter 20): the answer means nothing.
    static bool IsBroken();
};
