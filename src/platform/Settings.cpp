#include "platform/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "platform/Aes.h"
#include "platform/Files.h"

namespace platform {

using engine::Json;

namespace {

struct Values {
    Json json = Json::Load("settings.json");
};

Json& values()
{
    return engine::Shared<Values>().json;
}

/// Reads the value the way that the model would be read, which throws if it is of another kind.
void requireSameKind(const Json& value, const Json& model)
{
    if (model.IsBool()) {
        value.AsBool();
    } else if (model.IsInteger()) {
        value.AsInt();
    } else if (model.IsNumber()) {
        value.AsFloat();
    } else if (model.IsString()) {
        value.AsString();
    } else if (model.IsArray()) {
        value.Items();
    } else {
        value.Members();
    }
}

} // namespace

const Json& Settings::Value(std::string_view key)
{
    return values().At(key);
}

const std::string& Settings::SaveKey()
{
    const Json& key = Value("save_key");
    if (key.AsString().size() != Aes::KeySize) {
        key.Fail(fmt::format("expected exactly {} characters", Aes::KeySize));
    }
    return key.AsString();
}

void Settings::Override(std::string_view key, Json value)
{
    requireSameKind(value, Value(key));
    values().Set(key, std::move(value));
}

void Settings::load(const std::filesystem::path& playersFile)
{
    if (const auto text = ReadFile(playersFile)) {
        const Json chosen = Json::Parse(*text, playersFile.string());
        for (const auto& [key, value] : chosen.Members()) {
            if (values().Find(key)) {
                Override(key, value);
            } else {
                engine::Log::Warning("[Settings] {}: there is no setting \"{}\"", playersFile.string(), key);
            }
        }
    }
    // A bad key must stop the start, before it makes the saves look damaged.
    SaveKey();
}

} // namespace platform
