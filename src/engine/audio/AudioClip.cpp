/*
 * Keeps one clip per name and finds its length from the two ends of the file, without decoding:
 * samples in total divided by samples a second. Preloading is left to the shared `Mixer`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"

#include <fmt/core.h>
#include <fstream>
#include <map>

namespace engine {

namespace {

constexpr float StreamedAboveSeconds = 20.0f;

// The first packet of the file states the sample rate, and its last page how many samples there are.
constexpr std::string_view IdentificationMark = "\x01vorbis";
// Counted from the start of the mark: its own 7 bytes, 4 of version and 1 of channels come first.
constexpr std::size_t SampleRateOffset = 12;
constexpr std::streamoff FirstPageBytes = 64;
// The length is spelled out because a plain conversion would stop at the null.
constexpr std::string_view PageMark{"OggS\0", 5};
constexpr std::size_t SampleCountOffset = 6;
// A header of 27 bytes, 255 segment sizes and 255 * 255 bytes of data, so a tail this long holds
// the start of the last page.
constexpr std::streamoff LongestPageBytes = 65307;

std::string readBytes(std::ifstream& file, std::streamoff from, std::streamoff to)
{
    std::string bytes(static_cast<std::size_t>(to - from), '\0');
    file.seekg(from).read(bytes.data(), to - from);
    return bytes;
}

/// The little-endian number at an offset from a mark, or 0 when it is not there.
std::uint64_t numberAt(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size)
{
    std::uint64_t number = 0;
    if (mark != bytes.npos && mark + offset + size <= bytes.size()) {
        for (std::size_t i = size; i-- > 0;) {
            // The highest byte comes last, so it is taken first: the bytes 1, 2 give 2, then 2 *
            // 256 + 1 = 513. The cast keeps bytes above 127 from turning negative.
            number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
        }
    }
    return number;
}

float readLength(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        throw ResourceError(fmt::format("Cannot read {}", path.string()));
    }
    const std::streamoff size = file.tellg();
    const std::string head = readBytes(file, 0, std::min(size, FirstPageBytes));
    const std::string tail = readBytes(file, size - std::min(size, LongestPageBytes), size);
    const auto rate = numberAt(head, head.find(IdentificationMark), SampleRateOffset, sizeof(std::uint32_t));
    const auto samples = numberAt(tail, tail.rfind(PageMark), SampleCountOffset, sizeof(std::uint64_t));
    if (rate == 0 || samples == 0) {
        throw ResourceError(fmt::format("{} is not an Ogg Vorbis file", path.string()));
    }
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

} // namespace

const AudioClip& AudioClip::Get(std::string_view name)
{
    auto& clips = Shared<std::map<std::string, AudioClip, std::less<>>>();
    auto found = clips.find(name);
    if (found == clips.end()) {
        // A clip that throws is not stored, so the next call tries again. Entries of a map do not
        // move, so references handed out earlier survive the insertion.
        found = clips.emplace(name, AudioClip(Resources::PathOf(fmt::format("audio/{}.ogg", name)))).first;
    }
    return found->second;
}

AudioClip::AudioClip(std::filesystem::path path) : _path(std::move(path)), _length(readLength(_path)) {}

bool AudioClip::PreloadSlice() const
{
    return Shared<Mixer>().PreloadSlice(*this);
}

bool AudioClip::IsStreamed() const
{
    return _length > StreamedAboveSeconds;
}

} // namespace engine
