// The login mode fed what a hostile account, character or map server could send. The
// first four bytes choose the state the mode starts in, the service type, how message
// boxes are answered and whether the character server's account-id echo is still due;
// the rest is the server's stream. It is put in the receive queue and the mode runs
// frames until the stream is used up. States that would open a connection are not
// entered: no socket is ever opened.
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "foundation/shell/AppGlobals.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/LoginTestEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace login_packets_fuzz
{
namespace
{

// States the mode may start in: none of them connects.
constexpr int kStartStates[] = {3, 6, 7, 8, 9, 10, 19, 24, 27, 30, 31};

bool Connects(int state)
{
    return state == 4 || state == 5 || state == 12 || state == 38;
}

constexpr int kAnswers[] = {ILoginWindows::ANSWER_OK, ILoginWindows::ANSWER_YES, ILoginWindows::ANSWER_NO,
                            ILoginWindows::ANSWER_CONNECTION_CANCEL};

} // namespace

VELKARIS_FUZZ_TARGET(login_packets)
{
    if (size < 4 || size > 65536)
        return 0;
    LoginTestEnvironment env;
    const int startState = kStartStates[data[0] % std::size(kStartStates)];
    g_serviceType = data[1] % 24;
    const int answer = kAnswers[data[2] % std::size(kAnswers)];
    env.windows.answer = [answer](const LoginBox&) { return answer; };
    g_loginStartState = startState;

    CLoginMode mode;
    mode.OnInit("login.rsw");
    g_expectAccountIdEcho = data[3] & 1;

    CVelConnection* conn = InstanceCVelConnection();
    if (conn->IsOpen())
        __builtin_trap();
    conn->PushFrontRecv(static_cast<int>(size - 4), data + 4);
    // A frame handles every whole packet unless a handler stops the polling; a frame that
    // leaves the queue as it was ends the run.
    for (int frame = 0; frame < 64 && conn->GetRecvSize() > 0; ++frame)
    {
        const int before = conn->GetRecvSize();
        const int pending = mode.GetPendingState();
        if (pending != -1 && !Connects(pending))
            mode.RunPass();
        else
            mode.OnUpdate();
        if (conn->IsOpen())
            __builtin_trap();
        if (conn->GetRecvSize() > before)
            __builtin_trap();
        if (conn->GetRecvSize() == before && mode.GetPendingState() == pending)
            break;
    }
    mode.OnExit();
    return 0;
}

} // namespace login_packets_fuzz
