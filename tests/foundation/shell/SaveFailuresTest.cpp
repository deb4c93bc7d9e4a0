#include "foundation/shell/SaveFailures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the exit tells of failed saves reads right whether a file or a save on the web
// service failed, and whether its name is singular or plural.
TEST(SaveFailures, TheBoxAndTheLinesNameFilesAndWebSavesAlike)
{
    const SaveFailures::Failure store{"/home/p/.config/velkaris/registry.json", "Is a directory"};
    const SaveFailures::Failure web{"the account's settings on the web service", "the web service did not answer"};
    EXPECT_EQ(SaveFailures::Describe({web}),
              "This could not be saved:\n"
              "the account's settings on the web service: the web service did not answer\n");
    EXPECT_EQ(SaveFailures::Describe({store, web}),
              "These could not be saved:\n"
              "/home/p/.config/velkaris/registry.json: Is a directory\n"
              "the account's settings on the web service: the web service did not answer\n");
    EXPECT_EQ(SaveFailures::Line(web),
              "could not save the account's settings on the web service: the web service did not answer");
    EXPECT_EQ(SaveFailures::Line(store), "could not save /home/p/.config/velkaris/registry.json: Is a directory");
}
