/*
 * Damages texts at random to feed readers. Next picks a file from the corpus and passes it through
 * damage one to four times, each on the result of the last. Every choice draws from the same
 * generator through below and anywhere, so adding, removing or reordering a draw changes all
 * inputs that follow for a given seed.
 */
#include "support/Mutator.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

/// What readers get wrong at the edges of numbers.
constexpr std::string_view ExtremeNumbers[] = {
    "0",
    "-0",
    "1e308",
    "-1e308",
    "1e309",
    "-1e999",
    "1e-400",
    "2147483647",
    "2147483648",
    "-2147483649",
    "9223372036854775807",
    "9223372036854775808",
    "18446744073709551616",
    "1e19",
    "NaN",
    "nan",
    "Infinity",
    "-Infinity",
    "inf",
    "0x7fffffff",
    "1.",
    ".5",
    "-",
    "+",
    "1e",
    "00012",
    "3.4028235e38",
    "3.5e38",
    "1.17549435e-38",
    "4.9e-324",
    "99999999999999999999999999999999999999999",
};

/// Bytes that are not the UTF-8 that a reader hopes for.
constexpr std::string_view OddText[] = {
    "\xff",
    "\xc0\x80",
    "\xed\xa0\x80",
    "\xf4\x90\x80\x80",
    "\xe2\x9c",
    "\xef\xbb\xbf",
    "\\ud800",
    "\\udfff\\ud800",
    "\\u0000",
    "\\u",
    "\\x41",
    std::string_view("\0", 1),
    "\r\n",
    "\"",
    "\\",
    "<color=#",
    "<size=99999999>",
    "<br>",
    "<size=-1e30>",
    "</color></size>",
    "=",
    ",",
    "[",
    "]",
    "\n[Section]\n",
    "\n;",
    "\xe2\x80\xae",
};

} // namespace

std::string Mutator::Next(std::span<const std::string> corpus)
{
    // An empty corpus is allowed: the damages then start from an empty text.
    std::string text = corpus.empty() ? std::string() : corpus[static_cast<std::size_t>(below(int(corpus.size())))];
    const int damages = 1 + below(4);
    for (int i = 0; i < damages; ++i) {
        damage(text, corpus);
    }
    return text;
}

void Mutator::damage(std::string& text, std::span<const std::string> corpus)
{
    // Twelve equal chances: numbers and odd text hold two each, the other kinds one.
    switch (below(12)) {
    case 0:
        if (!text.empty()) {
            // A position may equal the size, which is no character; the modulo turns it into 0.
            // The check for an empty text keeps the modulo from dividing by zero.
            text[anywhere(text) % text.size()] ^= static_cast<char>(1 << below(8));
        }
        break;
    case 1:
        if (!text.empty()) {
            text[anywhere(text) % text.size()] = static_cast<char>(below(256));
        }
        break;
    case 2:
        text.resize(anywhere(text));
        break;
    case 3: {
        const std::size_t at = anywhere(text);
        // Takes 0 to 63 bytes, fewer when the text ends sooner.
        text.erase(at, static_cast<std::size_t>(below(64)));
        break;
    }
    case 4: {
        const std::size_t from = anywhere(text);
        const std::string piece = text.substr(from, static_cast<std::size_t>(below(256)));
        // One time in eight the piece is repeated up to 1000 times, so 200 bytes can add 200,000.
        // The loop stops once the text has reached 1 MiB, which the last copy may overshoot.
        const int copies = below(8) == 0 ? 1000 : 1 + below(3);
        for (int i = 0; i < copies && text.size() < (1 << 20); ++i) {
            text.insert(anywhere(text), piece);
        }
        break;
    }
    case 5:
        if (!corpus.empty()) {
            const std::string& other = corpus[static_cast<std::size_t>(below(int(corpus.size())))];
            // The other file gives its tail from a random position, and may be the same file as
            // the first.
            const std::size_t from = other.empty() ? 0 : anywhere(other) % other.size();
            text = text.substr(0, anywhere(text)) + other.substr(from);
        }
        break;
    case 6:
    case 7:
        replaceNumber(text);
        break;
    case 8:
        nest(text);
        break;
    case 9:
    case 10:
        text.insert(anywhere(text), OddText[static_cast<std::size_t>(below(int(std::size(OddText))))]);
        break;
    default:
        // A text far longer than any that the reader expects.
        text.insert(anywhere(text), std::string(static_cast<std::size_t>(1000 + below(100000)), 'a' + char(below(26))));
        break;
    }
}

void Mutator::replaceNumber(std::string& text)
{
    const std::string_view number = ExtremeNumbers[static_cast<std::size_t>(below(int(std::size(ExtremeNumbers))))];
    // The search starts at a random spot so that later numbers get their turn too. It can start
    // inside a number: from the third digit of 12345, "12" stays in front of the replacement.
    const std::size_t digit = text.find_first_of("0123456789", anywhere(text));
    if (digit == std::string::npos) {
        // With no digit from there to the end, the number is inserted instead.
        text.insert(anywhere(text), number);
        return;
    }
    // Signs, points and exponents count as part of the number, so 1.5e-3 goes as a whole. A minus
    // before the first digit stays.
    const std::size_t end = text.find_first_not_of("0123456789.eE+-", digit);
    text.replace(digit, end == std::string::npos ? std::string::npos : end - digit, number);
}

void Mutator::nest(std::string& text)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Brackets{
        {{"[", "]"}, {"{\"a\":", "}"}, {"<color=red>", "</color>"}, {"<size=150%>", "</size>"}}};
    const auto& [open, close] = Brackets[static_cast<std::size_t>(below(int(Brackets.size())))];
    // One time in three the nesting is 100,000 levels deep, otherwise 1 to 300.
    const int depth = below(3) == 0 ? 100000 : 1 + below(300);
    std::string opening;
    std::string closing;
    for (int i = 0; i < depth; ++i) {
        opening += open;
        // All levels use the same bracket, so appending the closers in order still pairs them.
        closing += close;
    }
    const std::size_t at = anywhere(text);
    // Now and then left open, as in a cut file.
    text.insert(at, below(2) == 0 ? opening + closing : opening);
}

std::size_t Mutator::anywhere(const std::string& text)
{
    // The end is included: it is a valid place to insert or cut, but not to index.
    return std::uniform_int_distribution<std::size_t>(0, text.size())(_random);
}

int Mutator::below(int count)
{
    // For a count of 0 or 1 nothing is drawn, since a range from 0 to -1 is not allowed.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_random);
}

FuzzOptions FuzzOptions::FromEnvironment(int fallback)
{
    FuzzOptions options{.inputs = fallback};
    // Without the variable the default stays; text that does not start with a number gives 0.
    if (const char* seed = std::getenv("HESTRAL_FUZZ_SEED")) {
        options.seed = std::strtoull(seed, nullptr, 10);
    }
    if (const char* inputs = std::getenv("HESTRAL_FUZZ_INPUTS")) {
        options.inputs = std::atoi(inputs);
    }
    return options;
}
