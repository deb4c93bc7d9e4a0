// The video libraries are opened on first use: a process that has played no video has
// none of them in memory, a missing library or function is an error that names it, and
// a video then fails to open with that reason.
#include "platform/video/AvLibrary.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

constexpr const char* kChildVar = "VELKARIS_AV_LIBRARY_TEST_CHILD";

bool CodecLibraryMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libavcodec") != std::string::npos || line.find("libavformat") != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(AvLibrary, TheLibrariesComeIntoMemoryOnlyWhenFirstAskedFor)
{
    if (std::getenv(kChildVar))
    {
        // A fresh program that has opened no video: nothing of the libraries is mapped
        // until they are asked for, and then they are.
        const int before = CodecLibraryMapped() ? 1 : 0;
        const int loaded = platform::AvLibrary::Get() ? 0 : 2;
        const int after = CodecLibraryMapped() ? 0 : 4;
        std::fflush(nullptr);
        _exit(before | loaded | after);
    }
    // This test alone, in a program of its own: other tests in this process may have
    // loaded the libraries already.
    ChildProcess child;
    ChildProcess::Setup setup;
    setup.environment = {{kChildVar, "1"}};
    ASSERT_TRUE(child.ExecTests("AvLibrary.TheLibrariesComeIntoMemoryOnlyWhenFirstAskedFor", setup));
    ASSERT_TRUE(child.Wait(600));
    EXPECT_TRUE(child.ExitedWith(0)) << "ended by " << child.Ending()
                                     << "; 1: mapped at start, 2: not loaded, 4: not mapped once loaded";
}

TEST(AvLibrary, OpensTheLibrariesBuiltAgainstAndFindsEveryFunction)
{
    platform::AvLibrary library;
    std::string error;
    ASSERT_TRUE(library.Open(platform::AvLibrary::DefaultNames(), error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_NE(library.avcodec_find_decoder, nullptr);
    EXPECT_NE(library.sws_scale, nullptr);
    EXPECT_NE(library.swr_convert, nullptr);
    ASSERT_NE(library.avcodec_find_encoder_by_name, nullptr);
    EXPECT_NE(library.avcodec_find_encoder_by_name("ffv1"), nullptr);
}

TEST(AvLibrary, AMissingLibraryIsNamedAndNothingOfTheSetIsKept)
{
    std::vector<std::string> names = platform::AvLibrary::DefaultNames();
    names[2] = "libvelkaris-no-such-demuxers.so.1";
    platform::AvLibrary library;
    std::string error;
    EXPECT_FALSE(library.Open(names, error));
    EXPECT_NE(error.find("libvelkaris-no-such-demuxers.so.1"), std::string::npos) << error;
    EXPECT_EQ(library.avcodec_find_decoder, nullptr);
    EXPECT_EQ(library.av_frame_alloc, nullptr);

    // A library that is there but is another one: the first function missing from it is named.
    names = platform::AvLibrary::DefaultNames();
    names[4] = names[0];
    error.clear();
    EXPECT_FALSE(library.Open(names, error));
    EXPECT_NE(error.find("swr_"), std::string::npos) << error;
    EXPECT_EQ(library.av_frame_alloc, nullptr);

    EXPECT_FALSE(library.Open({}, error));
}
