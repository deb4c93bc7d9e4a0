// The client-info file as start-up reads it: any bytes under the file's name, read into
// the configuration. A file it refuses is named in the one error it gives; one it takes
// leaves a configuration whose texts are bounded.
#include "app/CClientConfig.h"
#include "foundation/shell/CShellHooks.h"
#include "fuzz/FuzzTargets.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/MessageBoxAccess.h"

#include <cstddef>
#include <cstdint>
#include <string>

VELKARIS_FUZZ_TARGET(client_info)
{
    static const bool quiet = []
    {
        TestAccess<platform::MessageBox>::SetHook([](const platform::MessageBox::Shown&)
                                                  { return platform::IDOK; });
        return true;
    }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CShellHooks saved = g_shellHooks;
    g_shellHooks.files.load = [&bytes](const std::string& name, std::string& out) {
        if (name != "sclientinfo.xml")
            return false;
        out = bytes;
        return true;
    };
    CClientConfig config;
    const bool taken = config.LoadClientInfo("sclientinfo.xml", "", false);
    if (!taken && config.clientInfoError.find("sclientinfo.xml") == std::string::npos)
        __builtin_trap();
    if (taken && (!config.clientInfoError.empty() || config.agencyAddress.size() > 128))
        __builtin_trap();
    g_shellHooks = saved;
    return 0;
}
