/*
 * Checks how the game's files cope with a pipe, link or folder in their place, and with a data
 * folder removed during play. The tests with odd things put one there, let the platform open and
 * write, and then look at the new file, at what was set aside and at the outside file that a link
 * points to. Work that may block on a pipe goes through WithoutStalling. Other tests cover the
 * folder's permissions and its lock.
 */
#include "platform/Files.h"
#include "platform/FileDescriptor.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/analytics/JsonLinesFile.h"
#include "support/PlatformTest.h"

#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>

using namespace platform;
using testing::EndsWith;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms PrivateFolder = fs::perms::owner_all;

/// What a player, or a mishap, may leave in the place of one of the game's files.
enum class Odd { Pipe, Link, Folder };

class FilesTest : public PlatformTest {
protected:
    FilesTest() { PutOutside(R"({"games": 3})"); }

    void PutOdd(Odd kind, std::string_view fileName) const
    {
        const fs::path path = PathOf(fileName);
        // Clears the place first, as mkfifo and create_symlink fail on an existing path.
        // remove_all takes a link away without touching its target.
        fs::remove_all(path);
        switch (kind) {
        case Odd::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
            break;
        case Odd::Link:
            fs::create_symlink(Outside(), path);
            break;
        case Odd::Folder:
            fs::create_directory(path);
            break;
        }
    }

    static fs::file_type TypeOf(Odd kind)
    {
        // Indexed by the enum's value, so the order must match Odd: Link is 1 and gives symlink.
        constexpr fs::file_type Types[] = {fs::file_type::fifo, fs::file_type::symlink, fs::file_type::directory};
        return Types[static_cast<int>(kind)];
    }

    // symlink_status describes the link itself, where status would follow it and report the
    // target's type.
    fs::file_type TypeAt(std::string_view fileName) const { return fs::symlink_status(PathOf(fileName)).type(); }
    fs::perms PermissionsOf(std::string_view fileName) const
    {
        return fs::status(PathOf(fileName)).permissions() & fs::perms::all;
    }

    /// A file that a link may point to, and that the game must never touch through it.
    fs::path Outside() const { return PathOf("elsewhere.json"); }
    void PutOutside(std::string_view content) const { WriteFile(Outside(), content); }
    std::optional<std::string> OutsideText() const { return ReadFile(Outside()); }

    /// Runs `act`, failing rather than hanging if it waits for someone to read the pipe at `fileName`.
    void WithoutStalling(std::string_view fileName, const std::function<void()>& act) const
    {
        constexpr auto Patience = std::chrono::seconds(10);
        // Opening a pipe for writing blocks until a reader comes, so act runs on its own thread
        // while this one keeps the time.
        auto done = std::async(std::launch::async, act);
        if (done.wait_for(Patience) == std::future_status::timeout) {
            ADD_FAILURE() << "stalled on " << fileName;
            // A reader lets the write go on; it stays open until then, or the write would end the tests.
            const FileDescriptor reader(::open(PathOf(fileName).c_str(), O_RDONLY | O_NONBLOCK));
            done.wait();
        }
        // Rethrows on the test's thread anything that act threw.
        done.get();
    }
};

TEST_F(FilesTest, AJournalPutsWhatStandsInItsPlaceAsideAndGoesOn)
{
    for (const Odd kind : {Odd::Pipe, Odd::Link, Odd::Folder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The count includes earlier rounds, so the one new warning is measured from here.
        const int warned = Logged("journal.damaged");
        PutOdd(kind, "journal");
        WithoutStalling("journal", [] {
            JsonLinesFile journal("journal");
            journal.Append({{"n", 1}});
            journal.Append({{"n", 2}});
        });

        EXPECT_THAT(FileText("journal").value_or(""), EndsWith("\"n\":2}\n"));
        EXPECT_EQ(TypeAt("journal.damaged"), TypeOf(kind));
        EXPECT_EQ(PermissionsOf("journal"), Private);
        EXPECT_EQ(Logged("journal.damaged"), warned + 1);
        EXPECT_EQ(OutsideText(), R"({"games": 3})");
        fs::remove_all(PathOf("journal"));
        fs::remove_all(PathOf("journal.damaged"));
    }
}

TEST_F(FilesTest, APlayersFileIsNeverReadOrWrittenThroughALinkOrAPipe)
{
    for (const Odd kind : {Odd::Pipe, Odd::Link}) {
        SCOPED_TRACE(static_cast<int>(kind));
        fs::remove(PathOf("preferences.json.damaged"));
        WithoutStalling("preferences.json", [&] { RestartPlatform([&] { PutOdd(kind, "preferences.json"); }); });
        // The link leads to a file that holds "games", so finding the key would mean that the link
        // was followed.
        EXPECT_FALSE(Preferences::HasKey("games"));

        Preferences::SetInt("wins", 1);
        Preferences::Save();
        EXPECT_EQ(TypeAt("preferences.json.damaged"), TypeOf(kind));
        EXPECT_THAT(FileText("preferences.json").value_or(""), HasSubstr("\"wins\": 1"));
        EXPECT_EQ(OutsideText(), R"({"games": 3})");
    }
    // Link is the last round, so what was set aside is a link here, and reading it must be
    // refused.
    EXPECT_THAT([&] { ReadFile(PathOf("preferences.json.damaged")); },
                testing::ThrowsMessage<FileError>(HasSubstr("it is a link")));
}

TEST_F(FilesTest, AJournalRemovedDuringPlayStartsAgain)
{
    JsonLinesFile journal("journal");
    journal.Append({{"n", 1}});
    // The journal may still hold its file open. On POSIX a descriptor goes on accepting writes to
    // a deleted file, so the second record would be lost unless a new file is made.
    fs::remove_all(PathOf(""));
    journal.Append({{"n", 2}});
    EXPECT_THAT(FileText("journal").value_or(""), EndsWith("\"n\":2}\n"));
    EXPECT_EQ(Logged("is made again"), 1);
}

TEST_F(FilesTest, TheFolderThatTheGameMakesIsPrivate)
{
    RestartEngine();
    Platform::Start({.dataFolder = PathOf("made/hestral"), .simulated = true});
    EXPECT_EQ(PermissionsOf("made/hestral"), PrivateFolder);
}

TEST_F(FilesTest, AFolderRemovedDuringPlayIsMadeAgainForTheNextSave)
{
    JsonLinesFile journal("journal");
    journal.Append({{"n", 1}});
    Preferences::SetInt("wins", 4);
    fs::remove_all(PathOf(""));
    Preferences::Save();
    journal.Append({{"n", 2}});

    EXPECT_THAT(FileText("preferences.json").value_or(""), HasSubstr("\"wins\": 4"));
    EXPECT_THAT(FileText("journal").value_or(""), EndsWith("\"n\":2}\n"));
    // Save makes the folder again, so the journal's write finds it there and one line is logged,
    // not two.
    EXPECT_EQ(Logged("is made again"), 1);
    EXPECT_EQ(PermissionsOf(""), PrivateFolder);
    // The folder made again is held against a second copy of the game, as the first one was.
    const FileDescriptor otherCopy(::open(PathOf("").c_str(), O_RDONLY));
    // A flock belongs to the open file description, so this second open conflicts even within the
    // same process, and a non-zero result shows that the lock is held.
    EXPECT_NE(::flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
}

} // namespace
