/*
 * Compares flying coins with the words on a screen. WordsOn collects the rectangles of laid-out
 * texts, CoinsOn counts coin centres inside them, and FlightWatch repeats both on every look and
 * gathers the results over a flight.
 */
#include "support/CoinFlights.h"

#include "engine/render/Particles.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/CollectCoinEffect.h"

#include <algorithm>

std::vector<engine::Rect> WordsOn(const engine::Object& screen, const std::function<bool(const engine::Object&)>& spare)
{
    std::vector<engine::Rect> words;
    for (engine::ui::Text* text : screen.FindAllInChildren<engine::ui::Text>()) {
        const engine::Object& object = text->GetObject();
        if (text->LaidOut().PlainText().empty() || (spare && spare(object))) {
            continue;
        }
        words.push_back(object.Transform().Bounds(text->LaidOut().Bounds()));
    }
    return words;
}

int CoinsOn(const engine::Object& screen, const std::vector<engine::Rect>& words)
{
    int covering = 0;
    for (foundation::CollectCoinEffect* effect : screen.FindAllInChildren<foundation::CollectCoinEffect>()) {
        for (const auto& coin : effect->GetObject().Get<engine::Particles>().Living()) {
            // Particle positions are local to the effect's object and must be converted before
            // they meet the words' rectangles.
            const engine::Vec2 at = effect->GetObject().ToWorld(coin.position);
            // A coin over two overlapping words counts twice.
            covering += static_cast<int>(
                std::ranges::count_if(words, [&](const engine::Rect& word) { return word.Contains(at); }));
        }
    }
    return covering;
}

bool FlightWatch::Look(const engine::Object& screen)
{
    const auto flights = screen.FindAllInChildren<foundation::CollectCoinEffect>();
    for (foundation::CollectCoinEffect* effect : flights) {
        // The peak of a single effect, not a sum: effects with 5 and 8 living coins give 8.
        seen = std::max(seen, static_cast<int>(effect->GetObject().Get<engine::Particles>().Living().size()));
    }
    // Adds up over looks, so one coin resting on a word for three looks adds 3.
    onWords += CoinsOn(screen, WordsOn(screen));
    return !flights.empty();
}
