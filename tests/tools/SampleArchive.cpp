#include "tests/tools/SampleArchive.h"

#include "platform/text/CodePage.h"

#include <algorithm>
#include <string>

const std::vector<SampleData::File>& SampleArchive::Files()
{
    // The golden scenes show their windows over a plain screen: without the login
    // screens' sky the login frame draws no background behind them.
    static const std::vector<SampleData::File> files = [] {
        std::vector<SampleData::File> all = SampleData::ArchiveFiles();
        const std::string sky = "data\\texture\\" + platform::AcpLiteral("유저인터페이스") + "\\t_login.jpg";
        all.erase(std::remove_if(all.begin(), all.end(), [&](const SampleData::File& f) { return f.name == sky; }),
                  all.end());
        return all;
    }();
    return files;
}
