/*
 * Decodes an Ogg Vorbis file slice by slice into one growing buffer in the mixer's output format.
 * `Decode` reads samples and puts them through an SDL audio stream that converts them, `collect`
 * gathers the result, and `Take` hands it over once all is done. An error also counts as done, but
 * leaves nothing to take.
 */
#include "engine/audio/ClipDecoder.h"

#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

namespace engine {

namespace {

// What SDL_mixer asks of the library: 16-bit signed samples in the machine's order.
constexpr int BigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int TwoBytes = 2;
constexpr int Signed = 1;
constexpr int ReadBytes = 4096;

} // namespace

struct ClipDecoder::Parts {
    OggVorbis_File file{};
    bool isOpen = false;
    SDL_AudioStream* stream = nullptr;
    int section = -1;
    int rate = 0;
    int channels = 0;

    ~Parts()
    {
        if (stream) {
            SDL_FreeAudioStream(stream);
        }
        if (isOpen) {
            ov_clear(&file);
        }
    }
};

ClipDecoder::ClipDecoder(std::filesystem::path path) : _path(std::move(path)), _parts(std::make_unique<Parts>())
{
    if (ov_fopen(_path.c_str(), &_parts->file) != 0) {
        fail("not an Ogg Vorbis file");
        return;
    }
    _parts->isOpen = true;
    putSection(0);
}

ClipDecoder::~ClipDecoder()
{
    SDL_free(_samples);
}

bool ClipDecoder::Decode(float seconds)
{
    // Counted per channel, at the section's own rate: a full buffer of 4096 bytes in stereo is
    // 4096 / (2 * 2) = 1024. A slice may run over by part of one read.
    auto samplesLeft = std::int64_t(double(seconds) * _parts->rate);
    char buffer[ReadBytes];
    while (!_done && samplesLeft > 0) {
        int section = _parts->section;
        const long read = ov_read(&_parts->file, buffer, ReadBytes, BigEndian, TwoBytes, Signed, &section);
        if (read < 0) {
            return fail("a damaged stream");
        }
        // The bytes just read already belong to the new section, so the stream is changed before
        // they are put in. When that fails, `fail` has run and decoding is over.
        if (section != _parts->section && !putSection(section)) {
            return true;
        }
        if (read == 0) {
            // The stream may hold back samples for resampling until it is flushed.
            SDL_AudioStreamFlush(_parts->stream);
            collect();
            _done = true;
        } else if (SDL_AudioStreamPut(_parts->stream, buffer, int(read)) != 0) {
            return fail(SDL_GetError());
        }
        samplesLeft -= read / (TwoBytes * _parts->channels);
    }
    collect();
    return _done;
}

Mix_Chunk* ClipDecoder::Take()
{
    if (!_done || !_samples) {
        return nullptr;
    }
    // An `allocated` of 1 makes `Mix_FreeChunk` free the samples too, so they and the chunk come
    // from SDL's allocator. The exchange gives up ownership: the destructor has nothing left to
    // free, and a second call returns null.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    *chunk = {
        .allocated = 1, .abuf = std::exchange(_samples, nullptr), .alen = Uint32(_length), .volume = MIX_MAX_VOLUME};
    return chunk;
}

bool ClipDecoder::fail(std::string_view reason)
{
    Log::Error("[Audio] Cannot decode {}: {}", _path.string(), reason);
    SDL_free(std::exchange(_samples, nullptr));
    _done = true;
    // True means finished, which `Decode` passes on; `putSection` negates it to report failure.
    return true;
}

/// Each section of a file may have its own rate and channels, so it goes through a stream of its own.
bool ClipDecoder::putSection(int section)
{
    const vorbis_info* info = ov_info(&_parts->file, section);
    if (!info) {
        return !fail("a section without a header");
    }
    if (_parts->stream) {
        // What the old stream still holds comes before the new section, so it is collected first.
        SDL_AudioStreamFlush(_parts->stream);
        collect();
        SDL_FreeAudioStream(std::exchange(_parts->stream, nullptr));
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The target is the format the mixer was opened with, so the mixer must be open by now.
    Mix_QuerySpec(&rate, &format, &channels);
    _parts->stream =
        SDL_NewAudioStream(AUDIO_S16, Uint8(info->channels), int(info->rate), format, Uint8(channels), rate);
    if (!_parts->stream) {
        return !fail(SDL_GetError());
    }
    _parts->section = section;
    _parts->rate = int(info->rate);
    _parts->channels = info->channels;
    return true;
}

void ClipDecoder::collect()
{
    const int available = _parts->stream ? SDL_AudioStreamAvailable(_parts->stream) : 0;
    if (available <= 0) {
        return;
    }
    if (_length + std::size_t(available) > _capacity) {
        // At least doubled, so that a long clip is not copied at every slice.
        _capacity = std::max(_capacity * 2, _length + std::size_t(available));
        _samples = static_cast<std::uint8_t*>(SDL_realloc(_samples, _capacity));
    }
    _length += std::size_t(SDL_AudioStreamGet(_parts->stream, _samples + _length, available));
}

} // namespace engine
