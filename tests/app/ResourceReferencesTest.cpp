/*
 * Searches the game's source text and data tables for the names of screens, sounds, texts,
 * animations, pictures and skill visuals, and checks that each one exists. SourceScan loads the
 * sources, and its Find turns regular expressions into references with the place they came from.
 * Each test may add names from constants or tables, then passes the list to missing with a test
 * for existence. The result is compared with an empty string, so a failure prints every missing
 * name at once. A lookup that matches nothing fails too, so the patterns must follow changes in
 * how the code is written.
 */
#include "app/Screens.h"
#include "chapter/skills/SkillVfxConfig.h"
#include "classic/progress/EnemyKinds.h"
#include "engine/animation/RigData.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "player/EnergyEffect.h"
#include "player/attacks/LightingAttack.h"
#include "player/attacks/WindEffect.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// A name that the game asks for, and where.
struct Reference {
    std::string name;
    // Used only in messages: "path:line (what)" for source text, or a path such as
    // "file.list[2].name" for a table.
    std::string where;
};

/// Where names in the source are looked up. A pattern's groups are the names; `suffixes` turn a group into the names
/// actually asked for (a confirm dialog asks for "<key>_title" and "<key>_content"). A `joined` lookup makes one name
/// of all its groups, such as "<rig> <animation>".
struct Lookup {
    std::string_view what;
    std::regex pattern;
    // The single empty suffix asks for the name as it stands. An empty list would make Find record
    // nothing for this lookup.
    std::vector<std::string> suffixes{""};
    // Takes groups 1 and 2 with a space between them and ignores the suffixes, so such a pattern
    // needs at least two groups.
    bool joined = false;
};

/// The game's sources, without the engine (which names nothing of the game) and the tools.
class SourceScan {
public:
    // Reads the files into memory up front. The fixture holds a scan as a member, so this runs
    // again for each test.
    SourceScan()
    {
        const fs::path root = HESTRAL_SOURCE_DIR;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const fs::path relative = fs::relative(entry.path(), root);
            // The first part of the relative path: "ui" for "ui/Shop.cpp". A file directly under
            // the root gives its own name and so is not excluded by folder.
            const std::string top = relative.begin()->string();
            const std::string extension = entry.path().extension().string();
            // The walk still descends into the excluded folders; their files are dropped here one
            // by one.
            if (!entry.is_regular_file() || top == "engine" || top == "devtools" || top == "drive" ||
                (extension != ".cpp" && extension != ".h")) {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The "src/" prefix is part of the key, and Constants relies on it when it asks for
            // "src/foundation/C.h".
            _files.emplace("src/" + relative.string(), text.str());
        }
    }

    /// Every name that the lookups find; each lookup must find at least one, or it has gone stale.
    std::vector<Reference> Find(const std::vector<Lookup>& lookups) const
    {
        std::vector<Reference> found;
        for (const Lookup& lookup : lookups) {
            const std::size_t before = found.size();
            for (const auto& [path, text] : _files) {
                // The iterator and its matches point into the text and the pattern without copying
                // them. Both must outlive the loop, as the map entry and the lookup do.
                for (auto match = std::sregex_iterator(text.begin(), text.end(), lookup.pattern);
                     match != std::sregex_iterator(); ++match) {
                    const auto line = 1 + std::count(text.begin(), text.begin() + match->position(), '\n');
                    const std::string where = fmt::format("{}:{} ({})", path, line, lookup.what);
                    if (lookup.joined) {
                        found.push_back({(*match)[1].str() + " " + (*match)[2].str(), where});
                        continue;
                    }
                    for (std::size_t group = 1; group < match->size(); ++group) {
                        // A group in a branch that did not take part has no text, and would
                        // otherwise be recorded as an empty name.
                        if (!(*match)[group].matched) {
                            continue;
                        }
                        // With the suffixes "_title" and "_content", a captured "buy" becomes
                        // "buy_title" and "buy_content".
                        for (const std::string& suffix : lookup.suffixes) {
                            found.push_back(
                                {(*match)[group].str() + suffix, fmt::format("{}:{} ({})", path, line, lookup.what)});
                        }
                    }
                }
            }
            // Checked for each lookup by itself, so one that still matches can't hide one that no
            // longer does. An ASSERT can't be used here, because it returns without a value.
            EXPECT_GT(found.size(), before) << "The lookup '" << lookup.what << "' finds nothing any more";
        }
        return found;
    }

    /// The constants of one namespace of foundation/C.h, by their C++ name.
    std::map<std::string, std::string> Constants(std::string_view space) const
    {
        const std::string& text = _files.at("src/foundation/C.h");
        // For "AudioIds::Music" this looks for "namespace AudioIds::Music {", so the header must
        // open the namespace under its full name, with this spacing.
        const std::size_t begin = text.find(fmt::format("namespace {} {{", space));
        // The closing comment that names the namespace marks the end of the body, so it is needed
        // as much as the opening line.
        const std::size_t end = text.find(fmt::format("}} // namespace {}", space), begin);
        EXPECT_NE(begin, std::string::npos) << space;
        std::map<std::string, std::string> constants;
        const std::string body = text.substr(begin, end - begin);
        // Takes constants whose whole declaration, with a plain string literal, has exactly this
        // spacing. Other types are passed over. Being static, the pattern is compiled once.
        static const std::regex Constant(R"re(constexpr const char\* (\w+) = "([^"]*)";)re");
        for (auto match = std::sregex_iterator(body.begin(), body.end(), Constant); match != std::sregex_iterator();
             ++match) {
            constants.emplace((*match)[1], (*match)[2]);
        }
        return constants;
    }

private:
    std::map<std::string, std::string> _files;
};

// Describes the references whose name doesn't exist, one per line, or gives an empty string when
// there are none. The set sorts the lines and merges a name reported twice at the same place.
std::string missing(const std::vector<Reference>& references, const std::function<bool(const std::string&)>& exists)
{
    std::set<std::string> lines;
    for (const Reference& reference : references) {
        if (!exists(reference.name)) {
            lines.insert(fmt::format("'{}' asked for at {}", reference.name, reference.where));
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

/// Every string member of every table, with its file and member name.
void collectTableStrings(const engine::Json& json, const std::string& where, std::vector<Reference>& into)
{
    // Only string values are collected, not member names. Numbers, booleans and nulls match no
    // branch and end the recursion there.
    if (json.IsString()) {
        into.push_back({json.AsString(), where});
    } else if (json.IsArray()) {
        for (std::size_t i = 0; i < json.Items().size(); ++i) {
            collectTableStrings(json.Items()[i], fmt::format("{}[{}]", where, i), into);
        }
    } else if (json.IsObject()) {
        for (const auto& member : json.Members()) {
            collectTableStrings(member.value, where + "." + member.name, into);
        }
    }
}

class ResourceReferencesTest : public EngineTest {
protected:
    /// A picture, a part of a sheet ("enemies/uni#face"), a rig, or a folder of pictures that is preloaded whole.
    static bool hasPicture(const std::string& name)
    {
        // "enemies/uni#face" reads "art/enemies/uni.svg" and looks for id="face" in its text. A
        // missing sheet counts as a missing picture.
        if (const std::size_t hash = name.find('#'); hash != std::string::npos) {
            const auto sheet = engine::Resources::TryRead("art/" + name.substr(0, hash) + ".svg");
            return sheet && sheet->find(fmt::format("id=\"{}\"", name.substr(hash + 1))) != std::string::npos;
        }
        return engine::Resources::Exists("art/" + name + ".svg") ||
               engine::Resources::Exists("rigs/" + name + ".json") ||
               fs::is_directory(engine::Resources::PathOf("art/" + name));
    }

    // The animation names of all rigs together. A plain Play call doesn't say which rig it acts
    // on, so its name can only be looked up among them all.
    static const std::set<std::string>& allAnimations()
    {
        // Loading every rig is slow work, so it is done on the first call and kept for the rest of
        // the run.
        static const std::set<std::string> names = [] {
            std::set<std::string> all;
            for (const std::string& file : engine::Resources::List("rigs", ".json")) {
                const std::string rig = fs::path(file).replace_extension().string();
                for (const auto& [name, animation] : engine::RigData::Get(rig).animations) {
                    all.insert(name);
                }
            }
            return all;
        }();
        return names;
    }

    SourceScan Sources;
};

TEST_F(ResourceReferencesTest, EveryScreenThatTheCodeOpensIsRegistered)
{
    // Registration must come first, since the check at the end asks the scene registry.
    app::RegisterScreens();
    const std::map<std::string, std::string> scenes = Sources.Constants("Scenes");
    std::vector<Reference> opened = Sources.Find({
        {"a screen constant", std::regex(R"re(Scenes::(\w+))re")},
    });
    // The pattern finds the C++ name after "Scenes::", while screens are registered under the
    // constant's value. A name without such a constant stays as it is and is then reported as
    // missing.
    for (Reference& reference : opened) {
        if (const auto constant = scenes.find(reference.name); constant != scenes.end()) {
            reference.name = constant->second;
        }
    }
    EXPECT_EQ(missing(opened, [](const std::string& name) { return engine::Scene::IsRegistered(name); }), "");
}

TEST_F(ResourceReferencesTest, EverySoundThatTheCodeNamesIsShipped)
{
    std::vector<Reference> sounds = Sources.Find({
        {"a sound played by name",
         std::regex(R"re((?:PlaySound|StopSound|PlayBackgroundMusic|PlayLoopBackgroundMusic|SetAudioId)\("(\w+)")re")},
    });
    // The pattern sees only literal names in calls. Sounds played through a constant are covered
    // by adding both namespaces whole, whether or not a constant is used.
    for (const std::string_view space : {"AudioIds::Music", "AudioIds::Sound"}) {
        for (const auto& [name, id] : Sources.Constants(space)) {
            sounds.push_back({id, fmt::format("C::{}::{}", space, name)});
        }
    }
    EXPECT_EQ(missing(sounds, [](const std::string& id) { return engine::Resources::Exists("audio/" + id + ".ogg"); }),
              "");
}

TEST_F(ResourceReferencesTest, EveryTextKeyThatTheCodeAsksForHasItsText)
{
    // The keys of the English table are the measure; other languages are not compared here.
    std::set<std::string> texts;
    const engine::Json table = engine::Json::Load("Data/General/Text.json");
    for (const auto& member : table.At("en").Members()) {
        texts.insert(member.name);
    }
    // One quoted key in one group. A pattern that joins it twice has two groups, and Find records
    // both.
    const std::string key = R"re("([a-z][a-z0-9_]*)")re";
    // The literal must follow the bracket directly in the first lookup, so a call with a condition
    // in front, such as GetTextByKey(late ? "a" : "b"), is left to the second.
    std::vector<Reference> keys = Sources.Find({
        {"a text key", std::regex(R"re(GetTextByKey\()re" + key)},
        // Both literals of a choice between two keys inside the call.
        {"a choice of text keys", std::regex(R"re(GetTextByKey\([^;\n]*\? )re" + key + " : " + key)},
        {"a tutorial help", std::regex(R"re(helpText\()re" + key)},
        {"a warning", std::regex(R"re(\b(?:ShowWarning|warn)\()re" + key + ", " + key)},
        {"a feedback warning", std::regex(R"re(\bwarn\(_layout\.\w+, )re" + key)},
        // The first argument only names the dialog for the analytics.
        {"a confirm dialog", std::regex(R"re(\bconfirm\("\w+", )re" + key), {"_title", "_content"}},
        {"a special-attack hint", std::regex(R"re(\{"\w+", )re" + key + ", " + key + R"re(, "\w+"\},)re")},
    });
    // These keys are put together from a prefix and the kind's own key, so no pattern could find
    // them as literals. A kind with the key "x" needs "howto_name_x" and "howto_des_x".
    for (const classic::EnemyKind& kind : classic::EnemyKinds()) {
        for (const char* prefix : {"howto_name_", "howto_des_"}) {
            keys.push_back({fmt::format("{}{}", prefix, kind.TextKey()), "classic::EnemyKinds"});
        }
    }
    EXPECT_EQ(missing(keys, [&texts](const std::string& name) { return texts.contains(name); }), "");
}

TEST_F(ResourceReferencesTest, EveryAnimationThatTheCodePlaysIsInItsRig)
{
    const std::vector<Reference> played = Sources.Find({
        {"an animation played by name", std::regex(R"re((?:\.Play|\.Queue|SetAnimationName)\("(\w+)")re")},
    });
    EXPECT_EQ(missing(played, [](const std::string& name) { return allAnimations().contains(name); }), "");

    // A figure on a screen names its rig beside the animation.
    const std::vector<Reference> figures = Sources.Find({
        {"a figure", std::regex(R"re(\bFigure\([^;]*?"([a-z_/]+)", "(\w+)")re"), {""}, true},
    });
    EXPECT_EQ(
        missing(figures,
                [](const std::string& pair) {
                    // A rig's name, as the pattern takes it, has no space, so the first space is
                    // the one that Find put between rig and animation.
                    const std::size_t space = pair.find(' ');
                    return engine::RigData::Get(pair.substr(0, space)).animations.contains(pair.substr(space + 1));
                }),
        "");

    // The animation tables that name the animations of one rig.
    using Energy = player::EnergyEffect::AnimationName;
    using Wind = player::WindEffect::AnimationName;
    using Lightning = player::LightingAttack::AnimationName;
    // Written out by hand: a constant added to one of these AnimationName groups is checked only
    // once it is listed here too.
    const std::vector<std::pair<std::string, std::vector<const char*>>> tables{
        {"effects/energy", {Energy::Appear, Energy::Idle, Energy::Fly}},
        {"effects/whirlwind",
         {Wind::AppearTop, Wind::AppearBot, Wind::IdleTop, Wind::IdleBot, Wind::DisappearTop, Wind::DisappearBot}},
        {"effects/thunder",
         {Lightning::Appear, Lightning::Idle, Lightning::Disappear, Lightning::ThunderTop, Lightning::ThunderTop2,
          Lightning::ThunderBot, Lightning::ThunderBot2, Lightning::StatueTop, Lightning::StatueBot}},
    };
    for (const auto& [rig, animations] : tables) {
        for (const char* animation : animations) {
            EXPECT_TRUE(engine::RigData::Get(rig).animations.contains(animation)) << rig << ": " << animation;
        }
    }
    // A kind names its figure and idle animation as data, not in a call that the patterns would
    // find, so each kind is asked directly.
    for (const classic::EnemyKind& kind : classic::EnemyKinds()) {
        EXPECT_TRUE(engine::RigData::Get(kind.Figure()).animations.contains(kind.Idle())) << kind.Figure();
        EXPECT_TRUE(hasPicture(std::string(kind.Figure()))) << kind.Figure();
    }
}

TEST_F(ResourceReferencesTest, EveryPictureThatTheCodeOrATableNamesExists)
{
    // The folder group captures nothing itself, so that group 1 of the pattern below is the whole
    // name. A picture in a new top folder is noticed only once the folder is added here.
    const std::string folders = "(?:ui|items|field|menu|skills|pickups|effects|enemies|characters)";
    std::vector<Reference> pictures = Sources.Find({
        {"a picture or rig", std::regex("\"(" + folders + R"re(/[A-Za-z0-9_/]+(?:#\w+)?)")re")},
    });
    // Holds every string of the tables at first, including ids and plain text; only those shaped
    // like a picture's path are kept below.
    std::vector<Reference> strings;
    for (const std::string& file : engine::Resources::List("Data", ".json")) {
        collectTableStrings(engine::Json::Load("Data/" + file + ".json"), file, strings);
    }
    const std::regex picture(folders + "/[A-Za-z0-9_/]+");
    // The whole string must match, so a sentence that merely mentions such a path is not taken for
    // a picture.
    std::ranges::copy_if(strings, std::back_inserter(pictures),
                         [&picture](const Reference& reference) { return std::regex_match(reference.name, picture); });
    EXPECT_EQ(missing(pictures, hasPicture), "");
}

TEST_F(ResourceReferencesTest, EverySkinAndAttachmentThatTheCataloguesNameIsDrawn)
{
    // The catalogue, the member that names the part, and where that part must be.
    const std::vector<std::tuple<std::string, std::string, std::function<bool(const std::string&)>>> parts{
        {"Katanas", "skin_name",
         [](const std::string& skin) { return engine::RigData::Get("characters/katana").skins.contains(skin); }},
        {"Characters", "skin_name",
         [](const std::string& skin) { return engine::RigData::Get("characters/ninja").skins.contains(skin); }},
        {"Shurikens", "attachment_name", [](const std::string& name) { return hasPicture("items/" + name); }},
    };
    for (const auto& [catalogue, member, exists] : parts) {
        const engine::Json table = engine::Json::Load("Data/General/" + catalogue + ".json");
        std::vector<Reference> named;
        for (const engine::Json& row : table.At("list").Items()) {
            // A row without the member, or with an empty one, names no part and has nothing to be
            // drawn.
            if (const engine::Json* part = row.Find(member); part && !part->AsString().empty()) {
                named.push_back({part->AsString(), fmt::format("{} {}", catalogue, row.At("id").AsString())});
            }
        }
        // Guards against a renamed member: with every row skipped, the check after it would pass
        // without having looked at anything.
        EXPECT_FALSE(named.empty()) << catalogue;
        EXPECT_EQ(missing(named, exists), "");
    }
}

TEST_F(ResourceReferencesTest, EverySkillVisualThatAnEffectAsksForHasItsTemplate)
{
    // An effect names its visuals by constants of its own: its key, and the keys of what it shows beside.
    const std::string key = R"re("([a-z][a-z0-9_]*)")re";
    // Finds constants whose name ends in "Key" and that are declared in exactly this form, so a
    // new effect has to declare its key the same way to be checked.
    const std::vector<Reference> asked = Sources.Find({
        {"a skill visual's key", std::regex(R"re(static constexpr std::string_view \w*Key = )re" + key)},
    });
    const chapter::SkillVfxConfig config = chapter::ShippedSkillVfx();
    EXPECT_EQ(missing(asked,
                      [&config](const std::string& name) {
                          // The one effect whose key is no visual: it shows "bounce_aoe" beside the bomb's blast.
                          return name == "aoe_explosion" ||
                                 std::ranges::any_of(config.Entries, [&name](const auto& entry) {
                                     // An entry with the right key is not enough; its template
                                     // must be set as well.
                                     return entry.SkillIdOrKey == name && entry.Prefab;
                                 });
                      }),
              "");
}

} // namespace
