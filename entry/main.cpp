#include "app/ClientMain.h"
#include "entry/CHookCensus.h"
#include "entry/ClientServices.h"

#include <cstdio>

int main(int argc, char** argv)
{
    WireClientServices();
    // "velkaris --census" tells how much of the client still stands in for later work:
    // the hooks the wiring leaves empty and the windows that are still placeholders.
    if (CHookCensus::IsCensusCommand(argc, argv))
        return std::fputs(CHookCensus::Report().c_str(), stdout) < 0 ? 1 : 0;
    return ClientMain(argc, argv);
}
