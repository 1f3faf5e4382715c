#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <string>

namespace foundation {
class XToggle;
}

namespace classic {

/// The sound and music switches of a classic dialog. They report their taps as `prefix` and "sound" or "music".
class AudioSwitches final : public engine::Component {
public:
    static void Build(kit::Parent dialog, std::string prefix);

    AudioSwitches(foundation::XToggle& sound, foundation::XToggle& music, std::string prefix)
        : _sound(sound), _music(music), _prefix(std::move(prefix))
    {
    }

private:
    void OnEnable() override;

    foundation::XToggle& _sound;
    foundation::XToggle& _music;
    std::string _prefix;
};

} // namespace classic
