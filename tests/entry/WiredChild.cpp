#include "tests/entry/WiredChild.h"
#include "entry/ClientServices.h"
#include "tests/support/ChildProcess.h"

std::string InWiredChild(const std::function<std::string()>& body)
{
    ChildProcess child;
    child.Fork(
        [&child, &body]
        {
            WireClientServices();
            return child.Tell(body()) ? 0 : 1;
        });
    std::string out = child.Answer();
    if (!child.Wait(600))
        child.Kill();
    if (!child.ExitedWith(0))
        out += "child ended by " + child.Ending();
    return out;
}
