// The whole game starts on a data folder in which one of the player's files has been damaged, and is played for a
// while: whatever the file held, the game gets to a screen and plays on, or refuses to start and says why. Nothing
// escapes as an unhandled exception, and a run that the game opens has enemies to fight.

#include "battle/Arena.h"
#include "battle/field/IBattleObject.h"
#include "data/saves/EncryptionUtil.h"
#include "drive/Autoplay.h"
#include "drive/Device.h"
#include "drive/Monkey.h"
#include "engine/scene/Scene.h"
#include "foundation/C.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "support/Mutator.h"

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Corpus = fs::path(HESTRAL_FUZZ_DIR) / "corpus";
const fs::path Cases = fs::path(HESTRAL_FUZZ_DIR) / "cases";
/// The bot's time in a run before the monkey's: a run's first enemy comes within a few seconds.
constexpr float RunSeconds = 10.0f;
/// A new player's first run opens with a lesson, and its first enemy may take longer.
constexpr float LessonSeconds = 30.0f;

bool isRun(std::string_view screen)
{
    return screen == "Gameplay" || screen == "GameplayLevel";
}

bool anEnemyIsOnTheField()
{
    for (battle::Arena* arena : engine::Scene::FindAll<battle::Arena>()) {
        for (battle::IBattleObject* object : arena->Field().GetAllObjects()) {
            if (object->AsBlock()) {
                return true;
            }
        }
    }
    return false;
}

/// Holds the errors that the game logs.
class Errors {
public:
    Errors()
        : _listener([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) {
                  _lines.emplace_back(line);
              }
          })
    {
        engine::Log::PrintFrom(engine::LogLevel::Error);
    }

    /// An exception that nothing expected, or an index out of range in a library, is no clear error, even when
    /// something catches it.
    void ExpectClear()
    {
        for (const std::string& error : std::exchange(_lines, {})) {
            for (const std::string_view phrase :
                 {"Unhandled exception", "_M_", "bad_", "map::at", "array::at", "basic_string", "stoi", "vector"}) {
                EXPECT_EQ(error.find(phrase), std::string::npos) << error;
            }
        }
    }

private:
    std::vector<std::string> _lines;
    engine::LogListener _listener;
};

/// Boots the game on the folder at that screen, plays a while and quits; `meanwhile` runs after the first seconds.
/// A start that is refused must say why, in a few words; true when it was.
bool play(const fs::path& folder, const std::string& screen, std::uint64_t seed,
          const std::function<void()>& meanwhile = {})
{
    try {
        app::Options start;
        start.dataFolder = folder;
        start.seed = seed;
        start.screen = screen;
        drive::Device device(start);
        // Errors that say what was wrong with a file are the game's to log; the sanitizers judge the rest.
        device.AllowError("");
        bool enemies = false;
        device.AfterFrame = [&] { enemies = enemies || anEnemyIsOnTheField(); };
        // A run's screen starts playing at once, and the bot plays it a while; the monkey then plays on it and away
        // from it.
        if (isRun(screen)) {
            drive::Autoplay bot(device, drive::Autoplay::Style::Fight);
            bot.Play(RunSeconds);
            for (float played = RunSeconds; !enemies && played < LessonSeconds; ++played) {
                bot.Play(1.0f);
            }
        } else {
            device.Wait(3.0f);
        }
        if (meanwhile) {
            meanwhile();
        }
        drive::Monkey(device).Play(20.0f);
        device.AfterFrame = nullptr;
        EXPECT_TRUE(enemies || !isRun(screen)) << "no enemy came into the run";
        device.Quit();
        return false;
    } catch (const std::runtime_error& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 600u) << error.what();
        return true;
    }
}

/// Notices a game that stalls, and frees it from a pipe in its data folder that it waits on, so that a stall fails the
/// test and the rest go on.
class Watchdog {
public:
    explicit Watchdog(fs::path folder) : _folder(std::move(folder)), _thread([this] { watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog()
    {
        {
            const std::scoped_lock lock(_mutex);
            _done = true;
        }
        _wake.notify_one();
        _thread.join();
        for (const int pipe : _pipes) {
            ::close(pipe);
        }
    }

    bool Barked() const { return _barked; }

private:
    /// Much longer than a start and a minute of play take under the sanitizers, on a busy machine.
    static constexpr auto Patience = std::chrono::seconds(60);

    void watch()
    {
        std::unique_lock lock(_mutex);
        if (_wake.wait_for(lock, Patience, [this] { return _done; })) {
            return;
        }
        _barked = true;
        do {
            std::error_code ignored;
            for (const auto& entry : fs::directory_iterator(_folder, ignored)) {
                // Open for both reading and writing, a pipe lets an open that waits at either end go on.
                if (entry.is_fifo(ignored)) {
                    _pipes.push_back(::open(entry.path().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
                }
            }
        } while (!_wake.wait_for(lock, std::chrono::seconds(1), [this] { return _done; }));
    }

    fs::path _folder;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _done = false;
    std::atomic<bool> _barked = false;
    std::vector<int> _pipes;
    std::thread _thread;
};

struct PlayersFile {
    std::string name;
    std::string corpus;
    bool enciphered = false;
    /// Where the game is opened, so that the file's reader and its users run.
    std::string screen;
};

TEST(GameFilesFuzz, TheGameStartsAndPlaysWhateverItsFilesHold)
{
    const PlayersFile files[] = {
        {C::FilePaths::Profile, "profile.json", true, "TarnelMainMenu"},
        {C::FilePaths::Profile, "profile-classic.json", true, "Gameplay"},
        {C::FilePaths::GameData, "run-snapshot.json", true, "Gameplay"},
        {"preferences.json", "preferences.json", false, "TarnelMainMenu"},
        {"remote_config.json", "remote_config.json", false, "TarnelMainMenu"},
        {"cpc.csv", "cpc.csv", false, "TarnelMainMenu"},
        {"notifications.json", "notifications.json", false, "TarnelMainMenu"},
        {"leaderboard.json", "leaderboard.json", false, "Leaderboard"},
        {"purchases.json", "purchases.json", false, "Shop"},
    };
    const FuzzOptions options = FuzzOptions::FromEnvironment(18);
    Mutator mutator(options.seed);
    Errors errors;
    // The kept files first, each where it is used, then the mutations.
    struct Kept {
        std::string_view prefix;
        std::string name;
        bool enciphered = false;
        std::vector<std::string> screens;
    };
    const Kept kept[] = {
        {"profile-", C::FilePaths::Profile, true, {"GameplayLevel", "Gameplay", "Dojo", "TarnelMainMenu"}},
        {"snapshot-", C::FilePaths::GameData, true, {"Gameplay"}},
        {"preferences-", "preferences.json", false, {"GameplayLevel", "Gameplay", "TarnelMainMenu"}},
    };
    std::vector<std::pair<PlayersFile, std::string>> inputs;
    for (const auto& entry : fs::directory_iterator(Cases)) {
        const std::string caseName = entry.path().filename();
        for (const Kept& kind : kept) {
            for (const std::string& screen :
                 caseName.starts_with(kind.prefix) ? kind.screens : std::vector<std::string>()) {
                inputs.emplace_back(PlayersFile{kind.name, caseName, kind.enciphered, screen},
                                    platform::ReadFile(entry.path()).value());
            }
        }
    }
    for (int i = 0; i < options.inputs; ++i) {
        const PlayersFile& file = files[static_cast<std::size_t>(i) % std::size(files)];
        const std::string original = platform::ReadFile(Corpus / file.corpus).value();
        inputs.emplace_back(file, mutator.Next(std::span(&original, 1)));
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto& [file, damaged] = inputs[i];
        const platform::TemporaryFolder folder;
        platform::WriteFile(folder.Path() / file.name,
                            file.enciphered ? data::EncryptionUtil::Encrypt(damaged) : damaged);
        // The process in the name keeps two builds' tests, run side by side, from writing over each other.
        const fs::path kept = fs::temp_directory_path() / fmt::format("hestral-fuzz-{}-{}", ::getpid(), file.name);
        platform::WriteFile(kept, damaged);
        SCOPED_TRACE(file.name + " from " + file.corpus + " on " + file.screen);
        // Only the player's settings may stop the start, and they are none of these.
        EXPECT_FALSE(play(folder.Path(), file.screen, options.seed + static_cast<std::uint64_t>(i)))
            << "the start was refused";
        errors.ExpectClear();
        if (testing::Test::HasFailure()) {
            FAIL() << "the damaged file is kept as " << kept;
        }
        fs::remove(kept);
    }
}

/// The text of a JSON list member, with its first entry repeated until the list has `count` more.
std::string grown(std::string text, std::string_view member, int count)
{
    const std::size_t list = text.find('[', text.find(fmt::format("\"{}\"", member)));
    const std::size_t first = text.find('{', list);
    std::size_t end = first;
    for (int depth = 0; end < text.size(); ++end) {
        depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
        if (depth == 0) {
            break;
        }
    }
    const std::string entry = text.substr(first, end + 1 - first) + ",";
    std::string entries;
    entries.reserve(entry.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries += entry;
    }
    return text.insert(list + 1, entries);
}

TEST(GameFilesFuzz, TheGameStartsSoonWhateverTheSizeOfItsFiles)
{
    // Far more than a real game holds: such a file is refused or cut down, so that the start stays short.
    std::string purchases = "[";
    for (int i = 0; i < 200'000; ++i) {
        purchases += fmt::format(R"({{"sku": "com.hestral.coinpack1", "token": "local-{}"}},)", i);
    }
    purchases.back() = ']';
    std::string preferences = "{";
    for (int i = 0; i < 100'000; ++i) {
        preferences += fmt::format(R"("key{}": {},)", i, i);
    }
    preferences.back() = '}';
    const std::string snapshot = platform::ReadFile(Corpus / "run-snapshot.json").value();
    const std::tuple<std::string_view, std::string, std::string_view, std::string> files[] = {
        {"purchases.json", purchases, "Shop", "200,000 unconsumed purchases"},
        {"preferences.json", preferences, "TarnelMainMenu", "100,000 preferences"},
        {C::FilePaths::GameData, grown(snapshot, "Balls", 100'000), "Gameplay", "a run of 100,000 shurikens"},
        {C::FilePaths::GameData, grown(snapshot, "Blocks", 20'000), "Gameplay", "a run of 20,000 enemies"},
    };
    Errors errors;
    std::uint64_t seed = FuzzOptions::FromEnvironment(0).seed;
    for (const auto& [name, text, screen, what] : files) {
        SCOPED_TRACE(what);
        const platform::TemporaryFolder folder;
        const bool enciphered = name == C::FilePaths::GameData;
        platform::WriteFile(folder.Path() / name, enciphered ? data::EncryptionUtil::Encrypt(text) : text);
        const Watchdog watchdog(folder.Path());
        EXPECT_FALSE(play(folder.Path(), std::string(screen), ++seed));
        EXPECT_FALSE(watchdog.Barked()) << "the game stalled";
        errors.ExpectClear();
    }
}

TEST(GameFilesFuzz, TheGameGoesOnWhateverStandsInPlaceOfItsFiles)
{
    enum class Odd { Pipe, Link, Folder };
    const std::string_view names[] = {
        C::FilePaths::Profile,
        C::FilePaths::Profile_backup,
        C::FilePaths::GameData,
        "preferences.json",
        "settings.json",
        "remote_config.json",
        "cpc.csv",
        "purchases.json",
        "notifications.json",
        "leaderboard.json",
        "analytics.jsonl",
        "breadcrumbs.jsonl",
        "attribution.jsonl",
    };
    Errors errors;
    std::uint64_t seed = FuzzOptions::FromEnvironment(0).seed;
    for (const std::string_view name : names) {
        for (const Odd odd : {Odd::Pipe, Odd::Link, Odd::Folder}) {
            const char* const kinds[] = {"a pipe", "a link", "a folder"};
            SCOPED_TRACE(fmt::format("{} in the place of {}", kinds[static_cast<int>(odd)], name));
            const platform::TemporaryFolder elsewhere;
            const fs::path outside = elsewhere.Path() / "outside.json";
            platform::WriteFile(outside, R"({"games": 3})");
            const platform::TemporaryFolder folder;
            const fs::path path = folder.Path() / name;
            if (odd == Odd::Pipe) {
                ASSERT_EQ(::mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0);
            } else if (odd == Odd::Link) {
                fs::create_symlink(outside, path);
            } else {
                fs::create_directory(path);
            }
            const Watchdog watchdog(folder.Path());
            // A run: the game writes the most files in one. Settings that cannot be read stop the start, saying why.
            const bool refused = play(folder.Path(), "Gameplay", ++seed);
            EXPECT_EQ(refused, name == "settings.json");
            EXPECT_FALSE(watchdog.Barked()) << "the game stalled";
            EXPECT_EQ(platform::ReadFile(outside), R"({"games": 3})");
            errors.ExpectClear();
        }
    }

    SCOPED_TRACE("the data folder removed during play");
    const platform::TemporaryFolder folder;
    EXPECT_FALSE(play(folder.Path(), "Gameplay", ++seed, [&] { fs::remove_all(folder.Path()); }));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / C::FilePaths::Profile));
    errors.ExpectClear();
}

} // namespace
