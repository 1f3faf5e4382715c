#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace devtools {

/// Null when no object of the scene bears that name.
engine::Object* FindObjectNamed(std::string_view name);

/// Keeps the banner and any cheat panel off a sandbox: the banner stops loading and hides, and the cheat panel's
/// objects go.
void SuppressAdsAndCheat();

} // namespace devtools
