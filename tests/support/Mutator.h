#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

/// Makes damaged copies of real files to feed a reader, the way disks, networks and hand edits damage them: flipped
/// bits, cuts, splices of two files, nesting far too deep, numbers at and past every limit, and broken UTF-8. The same
/// seed makes the same inputs.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// One to four damages done to one file of the corpus, now and then spliced with another.
    std::string Next(std::span<const std::string> corpus);

private:
    void damage(std::string& text, std::span<const std::string> corpus);
    void replaceNumber(std::string& text);
    void nest(std::string& text);
    std::size_t anywhere(const std::string& text);
    int below(int count);

    std::mt19937_64 _random;
};

/// The fuzzing's own settings, from the environment, so that tools/fuzz can run the same tests for longer:
/// HESTRAL_FUZZ_SEED (1 by default) and HESTRAL_FUZZ_INPUTS (how many inputs each reader gets, `fallback` by default).
struct FuzzOptions {
    std::uint64_t seed = 1;
    int inputs = 0;

    static FuzzOptions FromEnvironment(int fallback);
};
