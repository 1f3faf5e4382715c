/*
 * Checks how a script line is split into words, how a failing script reports its line, and how the
 * device watches the log. Scripts are run from a string through one helper, and failures are told
 * by the text of the std::runtime_error.
 */
#include "drive/Driver.h"
#include "drive/Script.h"

#include <gmock/gmock.h>
#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

void play(const std::string& text)
{
    engine::Log::PrintFrom(engine::LogLevel::Error);
    std::istringstream script(text);
    drive::Driver({}).Run(script, "script");
}

TEST(DriverTest, QuotesKeepSpacesAndHashes)
{
    // A hash starts a comment even right after a word, but not within quotes, and empty quotes
    // still give a word.
    EXPECT_THAT(drive::SplitWords(R"(  tap "No. #1"  "" x# why)"), ElementsAre("tap", "No. #1", "", "x"));
}

TEST(DriverTest, AFailureNamesItsLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no command 'dance'"},     {"wait", "does not take 0"},       {"wait soon", "not a number"},
        {"tap \"Play", "not closed"},        {"tap Nothing", "no control"},     {"expect Nothing", "no text"},
        {"until Nowhere 1", "did not come"}, {"until-log Never 1", "not come"}, {"shot /nowhere/a.png", "a.png"},
    };
    // Each bad line follows a wait and a comment, so "script:3" also proves that comment lines are
    // counted.
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { play("wait 0.1\n# a comment\n" + line); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("script:3: "), HasSubstr(message))));
    }
}

TEST(DriverTest, AnErrorOrAMissingResourceInTheLogFailsTheScriptUnlessAllowed)
{
    drive::Device device({});
    device.AllowError("expected");
    engine::Log::Error("an expected error");
    device.Frame();
    engine::Log::Error("a surprise");
    EXPECT_THAT([&] { device.Frame(); }, ThrowsMessage<std::runtime_error>(HasSubstr("a surprise")));

    // An ordinary warning passes; a missing text fails the script though it is logged only as a
    // warning.
    engine::Log::Warning("[Test] a passing remark");
    device.Frame();
    engine::Log::Warning("[TextHelper] missing text 'nothing'");
    EXPECT_THAT([&] { device.Frame(); }, ThrowsMessage<std::runtime_error>(HasSubstr("missing text 'nothing'")));
}

} // namespace
