// Every reader of outside text gets damaged copies of real files. It must give its clear error or its fallback: a
// crash, a hang or another kind of exception fails. The inputs that once broke a reader are kept in tests/fuzz/cases/.
// tools/fuzz runs the same tests with more inputs and other seeds.

#include "chapter/LevelData.h"
#include "chapter/waves/WaveConfig.h"
#include "chapter/waves/WaveSpawnSelector.h"
#include "data/cloud/CloudError.h"
#include "data/cloud/CloudGetCountryRequest.h"
#include "data/json/GenericsJSONParser.h"
#include "data/json/JsonObjectExtensions.h"
#include "data/profile/ProfileData.h"
#include "data/saves/EncryptionUtil.h"
#include "data/saves/GameData.h"
#include "data/saves/LocalPersistentService.h"
#include "data/tables/DataService.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLayout.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/utils/CSVReader.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/TemporaryFolder.h"
#include "platform/remote/LocalRemoteConfig.h"
#include "services/sdk/config/AppConfigs.h"
#include "services/tracking/TrackingManager.h"
#include "support/Mutator.h"
#include "support/PlatformTest.h"

#include <fmt/core.h>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path Here = HESTRAL_FUZZ_DIR;

std::string fileText(const fs::path& path)
{
    return platform::ReadFile(path).value();
}

std::vector<std::string> corpusOf(std::initializer_list<fs::path> paths)
{
    std::vector<std::string> corpus;
    for (const fs::path& path : paths) {
        corpus.push_back(fileText(path));
    }
    return corpus;
}

/// The lines of a corpus file, each one input.
std::vector<std::string> linesOf(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The kept inputs whose names start with `prefix`: they come first, before the mutations.
std::vector<std::string> keptCases(std::string_view prefix)
{
    std::vector<std::string> cases;
    for (const auto& entry : fs::directory_iterator(Here / "cases")) {
        if (entry.path().filename().string().starts_with(prefix)) {
            cases.push_back(fileText(entry.path()));
        }
    }
    return cases;
}

class ReadersFuzz : public PlatformTest {
protected:
    /// A logged error is the clear error of many readers, so long as it is not a library's complaint about an index.
    ReadersFuzz()
    {
        AllowError("");
        G::Provide(data::CloudController::CreateIns());
    }

    void TearDown() override
    {
        constexpr std::string_view Unclear[] = {"_M_",          "bad_", "map::at", "array::at",
                                                "basic_string", "stoi", "stof",    "vector"};
        for (const std::string& error : _errors) {
            for (const std::string_view phrase : Unclear) {
                EXPECT_EQ(error.find(phrase), std::string::npos) << error;
            }
        }
    }

    /// Feeds `read` the kept cases, then the mutations. It may throw what `IsClearError` accepts.
    template <class Read>
    void Feed(std::string_view name, const std::vector<std::string>& corpus, Read read, int inputs = 250)
    {
        const FuzzOptions options = FuzzOptions::FromEnvironment(inputs);
        Mutator mutator(options.seed ^ std::hash<std::string_view>()(name));
        std::vector<std::string> all = keptCases(name);
        for (int i = 0; i < options.inputs; ++i) {
            all.push_back(mutator.Next(corpus));
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A crash leaves the input behind to be looked at.
            platform::WriteFile(LastInput(name), all[i]);
            try {
                read(all[i]);
            } catch (const std::runtime_error& error) {
                EXPECT_TRUE(IsClearError(error)) << name << " input " << i << ": " << error.what();
            } catch (const std::exception& error) {
                ADD_FAILURE() << name << " input " << i << " threw " << typeid(error).name() << ": " << error.what();
            }
            if (HasFailure()) {
                FAIL() << "the input is kept as " << LastInput(name);
            }
            clearDamagedCopies();
        }
        fs::remove(LastInput(name));
    }

    /// A player's folder keeps the copies of a few damaged files. Thousands of them, one from each input, would make
    /// every new copy look through them all for its name, and a long fuzzing round slower with each input.
    void clearDamagedCopies() const
    {
        for (const auto& entry : fs::directory_iterator(PathOf(""))) {
            if (entry.path().filename().string().find(".damaged") != std::string::npos) {
                fs::remove(entry.path());
            }
        }
    }

    static fs::path LastInput(std::string_view name)
    {
        // The process in the name keeps two builds' tests, run side by side, from writing over each other.
        return fs::temp_directory_path() / fmt::format("hestral-fuzz-{}-{}", ::getpid(), name);
    }

    /// An error that says what is wrong, in words and without dumping the input.
    static bool IsClearError(const std::runtime_error& error)
    {
        constexpr std::size_t LongestMessage = 600;
        const std::string_view message = error.what();
        return !message.empty() && message.size() < LongestMessage;
    }

    const fs::path Resources = engine::Resources::Root();

private:
    std::vector<std::string> _errors;
    const engine::LogListener _listener{[this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            _errors.emplace_back(line);
        }
    }};
};

TEST_F(ReadersFuzz, JsonTextGivesAValueOrAJsonError)
{
    const auto corpus = corpusOf({Resources / "settings.json", Resources / "Data/General/PowerUps.json",
                                  Resources / "Data/Chapters/Wave20Config.json", Here / "corpus/profile.json"});
    Feed("json", corpus, [](const std::string& text) {
        const engine::Json json = engine::Json::Parse(text, "fuzz.json");
        EXPECT_NO_THROW(engine::Json::Parse(json.Dump(), "dumped.json"));
    });
}

TEST_F(ReadersFuzz, TableJsonDecodesToAValueOrToNone)
{
    const auto corpus = corpusOf(
        {Resources / "Data/General/Text.json", Resources / "Data/Base/BlockConfig.json", Here / "corpus/replies.txt"});
    Feed("tablejson", corpus, [](const std::string& text) {
        using namespace data;
        const JsonValue value = GenericsJSONParser::JsonDecode(text);
        if (const auto encoded = GenericsJSONParser::JsonEncode(value)) {
            GenericsJSONParser::JsonDecode(*encoded);
        }
        for (const char* key : {"list", "en", "id", "a"}) {
            JsonObjectExtensions::tryParseJsonInt(value, key, 0);
            JsonObjectExtensions::tryParseJsonFloat(value, key, 0.0f);
            JsonObjectExtensions::parseJsonString(value, key);
            JsonObjectExtensions::parseJsonBool(value, key);
        }
    });
}

TEST_F(ReadersFuzz, SavesGiveTheRecordTheBackupOrANewOne)
{
    const auto corpus = corpusOf(
        {Here / "corpus/profile.json", Here / "corpus/profile-classic.json", Here / "corpus/run-snapshot.json"});
    Feed(
        "save", corpus,
        [this](const std::string& json) {
            // Straight from the text, which is the clear error that the layer below turns into a fallback.
            try {
                data::JsonService::ToObject<data::ProfileData>(json);
            } catch (const engine::JsonError&) {
            }
            try {
                data::JsonService::ToObject<data::GameData>(json);
            } catch (const engine::JsonError&) {
            }
            // And through the files, enciphered or plain, where nothing may escape.
            // Saving never enciphers an empty text, which is refused; an empty file is still a case to read.
            const bool plain = json.empty() || json.size() % 3 == 0;
            const std::string file = plain ? json : data::EncryptionUtil::Encrypt(json);
            PutFile(C::FilePaths::Profile, file);
            PutFile(C::FilePaths::GameData, file);
            data::LocalPersistentService<data::ProfileData> profile(C::FilePaths::Profile, true,
                                                                    C::FilePaths::Profile_backup);
            data::LocalPersistentService<data::GameData> snapshot(C::FilePaths::GameData);
            profile.Load();
            snapshot.Load();
            EXPECT_NO_THROW(data::JsonService::ToObject<data::ProfileData>(profile.ToRaw()));
            // The copies of damaged files, which each new one would have to be compared with.
            for (const auto& entry : fs::directory_iterator(PathOf(""))) {
                if (entry.path().filename().string().find(".damaged") != std::string::npos) {
                    fs::remove(entry.path());
                }
            }
        },
        150);
}

TEST_F(ReadersFuzz, PreferencesAreReadOrStartAgain)
{
    Feed(
        "preferences", corpusOf({Here / "corpus/preferences.json"}),
        [this](const std::string& text) {
            RestartPlatform([&] { PutFile("preferences.json", text); });
            platform::Preferences::GetInt("SESSION_COUNT");
            platform::Preferences::GetFloat("AD_CUM_SUM_VALUE_USD");
            platform::Preferences::GetString("LAST_OPEN_DATE");
            platform::Preferences::SetInt("SESSION_COUNT", 2);
            platform::Preferences::Save();
        },
        150);
}

TEST_F(ReadersFuzz, PlayersSettingsStartTheGameOrSayWhyNot)
{
    Feed(
        "settings", corpusOf({Resources / "settings.json"}),
        [this](const std::string& text) {
            if (Engine) {
                Engine->Quit();
            }
            StopEngine();
            PutFile("settings.json", text);
            RestartEngine();
            // A start that fails says why, as a runtime error; the next input starts again.
            platform::Platform::Start({.dataFolder = PathOf(""), .simulated = true});
            platform::Settings::SaveKey();
        },
        150);
}

TEST_F(ReadersFuzz, RemoteConfigurationLeavesOutWhatIsWrong)
{
    Feed("remote", corpusOf({Here / "corpus/remote_config.json"}), [this](const std::string& text) {
        PutFile(platform::LocalRemoteConfig::FileName, text);
        const platform::LocalRemoteConfig config;
        for (const char* key : {"game_mode", "is_show_banner_action_phase", "cpc_data_url", "ad_configuration"}) {
            const platform::RemoteConfigValue value = config.GetValue(key);
            value.LongValue();
            value.BooleanValue();
            value.DoubleValue();
        }
    });
}

TEST_F(ReadersFuzz, SdkConfigurationIsReadOrRefused)
{
    Feed("appconfigs", corpusOf({Resources / services::sdk::AppConfigs::ResourceName}), [](const std::string& text) {
        services::sdk::AppConfigs configs;
        configs.Load(text);
        try {
            const services::sdk::ConfigValue& value = configs.GetValue("app_key", "Analytics");
            (void)value;
        } catch (const services::sdk::ConfigError&) {
        }
    });
}

TEST_F(ReadersFuzz, AdValueTableGivesValuesOrTheDefault)
{
    Feed("csv", corpusOf({Here / "corpus/cpc.csv"}), [](const std::string& text) {
        for (const auto& row : foundation::CSVReader::Read(text)) {
            for (const auto& [column, value] : row) {
                if (const std::string* cell = std::get_if<std::string>(&value)) {
                    services::TrackingManager::PriceStringToFloat(*cell, 0.01f);
                }
            }
        }
    });
}

TEST_F(ReadersFuzz, HttpRepliesAreParsedWhateverTheBody)
{
    Feed("reply", linesOf(Here / "corpus/replies.txt"), [](const std::string& body) {
        const int status = static_cast<int>(body.size() % 600);
        const platform::HttpReply reply{.status = status, .body = body, .error = status >= 400 ? "HTTP 500" : ""};
        data::CloudResponse response;
        response.parseResponse(reply);
        data::CloudGetCountryResponse country;
        country.parseResponse(reply);
        data::CloudError error;
        error.parseResponse(reply);
    });
}

TEST_F(ReadersFuzz, RichTextIsLaidOutWhateverTheMarkup)
{
    std::vector<std::string> corpus = linesOf(Here / "corpus/rich.txt");
    corpus.push_back(fileText(Resources / "Data/General/Text.json"));
    engine::TextLayout layout;
    Feed("rich", corpus, [&](const std::string& text) {
        layout.SetStyle({.size = 48, .minSize = text.size() % 3 == 0 ? 8.0f : 0.0f, .wrap = text.size() % 2 == 0});
        layout.SetBox({{-300, -100}, {300, 100}});
        layout.SetText(text);
        layout.Bounds();
        layout.Glyphs();
        layout.EndPosition();
        layout.PlainText();
        layout.Measure(400);
    });
}

TEST_F(ReadersFuzz, WaveRecipesAreReadAndSpawnOnTheRing)
{
    std::vector<std::string> corpus;
    for (const auto& entry : fs::directory_iterator(Resources / "Data/Chapters")) {
        corpus.push_back(fileText(entry.path()));
    }
    chapter::WaveSpawnSelector selector;
    std::vector<engine::Vec2> ring;
    for (int i = 0; i < 38; ++i) {
        ring.push_back(engine::Vec2{std::sin(i * 0.165f), std::cos(i * 0.165f)} * 12.0f);
    }
    selector.Configure(ring, {});
    Feed("waves", corpus, [&](const std::string& text) {
        const auto config = engine::FromJson<chapter::WaveConfig>(engine::Json::Parse(text, "waves.json"));
        float root = -1.0f;
        for (const chapter::WaveRecipe& recipe : config.Waves) {
            root = chapter::WaveSpawnSelector::PickRoot(root);
            selector.Select(recipe, root);
            for (const chapter::SpawnPin& pin : recipe.Spawns) {
                selector.NearestToClock(pin.Clock, {});
            }
        }
    });
}

/// The shipped tables in a folder of their own, where one file at a time is damaged.
class TablesFuzz : public ReadersFuzz {
protected:
    TablesFuzz()
    {
        fs::copy(Resources, _root.Path(), fs::copy_options::recursive | fs::copy_options::directories_only);
        for (const auto& entry : fs::recursive_directory_iterator(Resources)) {
            if (entry.is_regular_file() && entry.path().string().find("/art/") == std::string::npos) {
                fs::copy_file(entry.path(), _root.Path() / fs::relative(entry.path(), Resources));
            }
        }
        engine::Resources::SetRoot(_root.Path());
    }
    ~TablesFuzz() override { engine::Resources::SetRoot(Resources); }

    platform::TemporaryFolder _root;
};

TEST_F(TablesFuzz, DamagedTablesStopTheLoadNamingTheFile)
{
    std::vector<fs::path> tables;
    for (const auto& entry : fs::recursive_directory_iterator(_root.Path() / "Data")) {
        if (entry.path().extension() == ".json") {
            tables.push_back(entry.path());
        }
    }
    std::vector<std::string> errors;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    const FuzzOptions options = FuzzOptions::FromEnvironment(120);
    Mutator mutator(options.seed);
    for (int round = 0; round < options.inputs; ++round) {
        const fs::path& table = tables[static_cast<std::size_t>(round) % tables.size()];
        const std::string original = fileText(table);
        const std::string damaged = mutator.Next(std::span(&original, 1));
        platform::WriteFile(table, damaged);
        platform::WriteFile(LastInput("tables"), damaged);
        errors.clear();
        data::DataService service;
        Await(service.Init());
        Await(service.InitGameModeParade());
        try {
            chapter::LevelData::Reload();
            chapter::LevelData::SetWaveConfigOverride({"Data/Chapters/EmberPeak"});
        } catch (const engine::ResourceError& error) {
            errors.emplace_back(error.what());
        }
        platform::WriteFile(table, original);
        const std::string name = table.stem().string();
        // The file list of the parade levels names other files, which may then be missing.
        for (const std::string& error : errors) {
            EXPECT_TRUE(error.find(name) != std::string::npos || error.find("is missing") != std::string::npos)
                << table << ": " << error;
        }
        if (HasFailure()) {
            FAIL() << "the damaged table is kept as " << LastInput("tables");
        }
    }
    fs::remove(LastInput("tables"));
    chapter::LevelData::Reload();
}

} // namespace
