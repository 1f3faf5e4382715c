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

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Corpus = fs::path(HESTRAL_FUZZ_DIR) / "corpus";
const fs::path Cases = fs::path(HESTRAL_FUZZ_DIR) / "cases";
/// The bot's time in a run before the monkey's: a run's first enemy comes within a few seconds.
constexpr float RunSeconds = 10.0f;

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
    engine::Log::PrintFrom(engine::LogLevel::Error);
    std::vector<std::string> errors;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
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
        try {
            app::Options start;
            start.dataFolder = folder.Path();
            start.seed = options.seed + static_cast<std::uint64_t>(i);
            start.screen = file.screen;
            drive::Device device(start);
            // Errors that say what was wrong with the file are the game's to log; the sanitizers judge the rest.
            device.AllowError("");
            bool enemies = false;
            device.AfterFrame = [&] { enemies = enemies || anEnemyIsOnTheField(); };
            // A run's screen starts playing at once, and the bot plays it a while; the monkey then plays on it and
            // away from it.
            if (isRun(file.screen)) {
                drive::Autoplay(device, drive::Autoplay::Style::Fight).Play(RunSeconds);
            } else {
                device.Wait(3.0f);
            }
            drive::Monkey(device).Play(20.0f);
            device.AfterFrame = nullptr;
            EXPECT_TRUE(enemies || !isRun(file.screen)) << "no enemy came into the run";
            device.Quit();
        } catch (const std::runtime_error& error) {
            // A start that is refused must say why, in a few words.
            EXPECT_LT(std::string_view(error.what()).size(), 600u) << error.what();
        }
        // An exception that nothing expected, or an index out of range in a library, is no clear error, even when
        // something catches it.
        for (const std::string& error : std::exchange(errors, {})) {
            for (const std::string_view phrase :
                 {"Unhandled exception", "_M_", "bad_", "map::at", "array::at", "basic_string", "stoi", "vector"}) {
                EXPECT_EQ(error.find(phrase), std::string::npos) << error;
            }
        }
        if (testing::Test::HasFailure()) {
            FAIL() << "the damaged file is kept as " << kept;
        }
        fs::remove(kept);
    }
}

} // namespace
