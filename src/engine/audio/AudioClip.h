#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// One of the Ogg Vorbis files in resources/audio. Its length is known without a sound device.
class AudioClip {
public:
    /// The clip of that file name, without the ending. Throws `ResourceError` for a missing or malformed file.
    static const AudioClip& Get(std::string_view name);

    /// Decodes about a second more of the clip, so that its first play does not stall a frame and a long clip takes
    /// no long frame either. Tells whether it is ready.
    bool PreloadSlice() const;

    const std::filesystem::path& Path() const { return _path; }
    /// In seconds.
    float Length() const { return _length; }
    /// Long music is decoded while it plays. One such clip sounds at a time: the one started last.
    bool IsStreamed() const;

private:
    explicit AudioClip(std::filesystem::path path);

    std::filesystem::path _path;
    float _length = 0.0f;
};

} // namespace engine
