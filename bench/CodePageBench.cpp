// Short texts of code page 949 (names, chat lines, item names: Hangul with some ASCII)
// converted to UTF-8 by the client's converter and, on the same texts in the same
// iteration, by iconv opened once, the yardstick. Each side is timed on the thread's
// processor time; "vs_iconv" is the client's time over iconv's (goal: at most 1.0).

#include "platform/text/CodePage.h"

#include <benchmark/benchmark.h>

#include <iconv.h>
#include <time.h>

#include <string>
#include <vector>

namespace
{

double ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

std::vector<std::string> ShortTexts()
{
    static const char* const kUtf8[] = {
        "바람의 검",        "Aster",          "하늘빛 방패 [1]", "초록 열매",     "안녕하세요!",
        "길잡이 노을",      "Wren: 가자",     "빛나는 돌 x3",    "등불 조합",     "새벽 망토",
        "모래시계",         "Lv 12 파수꾼",   "은빛 반지",       "물약 (중)",     "구름다리 마을",
        "오늘은 맑음 :)",
    };
    std::vector<std::string> texts;
    for (const char* text : kUtf8)
        texts.push_back(platform::CodePage::FromUtf8(text, 949));
    return texts;
}

std::string IconvToUtf8(iconv_t cd, const std::string& bytes)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[512];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, &in, &inLeft, &out, &outLeft);
    return std::string(buffer, sizeof buffer - outLeft);
}

void ToUtf8BesideIconv(benchmark::State& state)
{
    const std::vector<std::string> texts = ShortTexts();
    iconv_t cd = iconv_open("UTF-8", "CP949");
    if (cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
    {
        state.SkipWithError("iconv has no CP949");
        return;
    }
    for (const auto& text : texts)
    {
        if (platform::CodePage::ToUtf8(text, 949) != IconvToUtf8(cd, text))
        {
            state.SkipWithError("the two conversions differ");
            iconv_close(cd);
            return;
        }
    }
    double ownNs = 0;
    double iconvNs = 0;
    for (auto _ : state)
    {
        double start = ThreadCpuNs();
        for (const auto& text : texts)
        {
            std::string utf8 = platform::CodePage::ToUtf8(text, 949);
            benchmark::DoNotOptimize(utf8.data());
        }
        ownNs += ThreadCpuNs() - start;
        start = ThreadCpuNs();
        for (const auto& text : texts)
        {
            std::string utf8 = IconvToUtf8(cd, text);
            benchmark::DoNotOptimize(utf8.data());
        }
        iconvNs += ThreadCpuNs() - start;
    }
    iconv_close(cd);
    const double conversions = static_cast<double>(state.iterations()) * static_cast<double>(texts.size());
    state.counters["own_ns"] = conversions > 0 ? ownNs / conversions : 0.0;
    state.counters["iconv_ns"] = conversions > 0 ? iconvNs / conversions : 0.0;
    state.counters["vs_iconv"] = iconvNs > 0 ? ownNs / iconvNs : 0.0;
}

} // namespace

BENCHMARK(ToUtf8BesideIconv)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
