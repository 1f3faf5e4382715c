#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace engine {

/// Decodes an Ogg Vorbis file into a chunk in the format of the opened sound device, a slice at a time, so that a
/// long clip takes no long frame. The samples are those that SDL_mixer's own loading gives.
class ClipDecoder {
public:
    explicit ClipDecoder(std::filesystem::path path);
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;
    ~ClipDecoder();

    /// Decodes about that many more seconds of the clip, and tells whether all of it is decoded (or has failed).
    bool Decode(float seconds);
    /// Once decoded: the chunk, which `Mix_FreeChunk` frees. Null, and the reason logged, if the file could not be
    /// decoded.
    Mix_Chunk* Take();

private:
    struct Parts;

    bool fail(std::string_view reason);
    bool putSection(int section);
    void collect();

    std::filesystem::path _path;
    std::unique_ptr<Parts> _parts;
    std::uint8_t* _samples = nullptr;
    std::size_t _length = 0;
    std::size_t _capacity = 0;
    bool _done = false;
};

} // namespace engine
