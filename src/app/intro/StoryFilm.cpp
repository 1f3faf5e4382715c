/*
 * Stages the intro as one 13-second clip. StageStoryFilm creates the objects up front and only
 * records keys and cues for them; the helpers add the ninja, the sushi, the throws and the
 * captions on the same absolute time line. The sushi wake from 4.0 on, the ninja drops in at 8.0,
 * the hits fall between 9.2 and 10.2, and the title comes at 11.0.
 */
#include "app/intro/Splash.h"
#include "app/intro/Story.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/render/Particles.h"
#include "foundation/widgets/Widgets.h"

// The times are those of the cues in the track "story_theme".

namespace app {

using engine::Clip;
using engine::Ease;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float FilmSeconds = 13.0f;
// The hit times in Cast are absolute, so moving this cue does not move the throws with it.
constexpr float LeapAt = 8.0f;
constexpr float TitleAt = 11.0f;
constexpr float FlightSeconds = 0.2f;
const Vec2 NinjaSpot{0, 50};

struct Sushi {
    const char* rig;
    const char* idle;
    const char* burst;
    float wakesAt;
    Vec2 home;
    Vec2 goal;
    float hitAt;
};

// ninjaArrives picks its targets by index, so the order of the rows matters. In a thrown pair the
// first must be hit before the second: rows 0 and 2 at 9.2 and 9.35, rows 1 and 3 at 9.7 and 9.85.
const std::array<Sushi, 5> Cast{{
    {"enemies/onigiri", "sushi_idle", "effects/block_destroy_riceball", 4.0f, {-150, -30}, {-380, -20}, 9.2f},
    {"enemies/salmon_nigiri", "salmon_idle", "effects/block_destroy_salmon", 4.5f, {150, -30}, {380, -20}, 9.7f},
    {"enemies/uni", "uni_idle", "effects/block_destroy_uni", 5.0f, {-80, -70}, {-220, -100}, 9.35f},
    {"enemies/tamago", "egg_idle", "effects/block_destroy_egg", 5.25f, {80, -70}, {220, -100}, 9.85f},
    {"enemies/tako_nigiri", "tako_idle", "effects/block_destroy_tako", 5.5f, {0, -90}, {0, -150}, 10.2f},
}};

void caption(Clip& film, Object& stage, std::string_view text, float from, float until)
{
    auto& line = kit::Label(stage, text, kit::Heading.Sized(72).Wrapped(), {.at = {0, 720}, .size = {940, kit::Hug}});
    // The fades take 0.4 and 0.3 seconds, so a caption needs more than 0.7 for its keys to stay in
    // order. From 0.3 to 3.9 it is fully shown between 0.7 and 3.6.
    film.Alpha(line, {{from, 0}, {from + 0.4f, 1}, {until - 0.3f, 1}, {until, 0}});
}

void wake(Clip& film, Object& set, const Sushi& sushi)
{
    constexpr float Size = 1.3f;
    Object& figure = set.AddChild("Sushi");
    figure.Add<engine::Rig>({.name = sushi.rig, .animation = sushi.idle, .clock = engine::Clock::Real});
    // The figure pops up at its home, sets off half a second after waking and reaches its goal at
    // 8.0, before the earliest hit, so it bursts where it stands.
    film.Active(figure, sushi.wakesAt, sushi.hitAt)
        .Scale(figure,
               {{sushi.wakesAt, {0, 0}, Ease::OutElastic}, {sushi.wakesAt + 0.7f, {1, 1}}, {LeapAt, {Size, Size}}})
        .Position(figure, {{sushi.wakesAt + 0.5f, sushi.home}, {LeapAt, sushi.goal}});

    Object& remains = set.AddChild("Burst", sushi.goal);
    remains.SetLocalScale(Size);
    auto& burst = remains.Add<engine::Rig>({.name = sushi.burst, .clock = engine::Clock::Real});
    // The cue holds a reference to the rig, so the film must not be played once the stage's
    // objects are gone.
    film.Active(remains, sushi.hitAt, FilmSeconds).At(sushi.hitAt, [&burst] { burst.Play("burst"); });
}

/// One shuriken from the ninja to the first of the cast and, rebounding, on to the second.
void fling(Clip& film, Object& set, engine::Rig& ninja, const char* pose, const Sushi& first, const Sushi& second)
{
    // For a first hit at 9.2 the star appears at 9.0 and the pose starts at 8.8, just after the
    // ninja has landed at 8.7.
    const float thrownAt = first.hitAt - FlightSeconds;
    Object& star = kit::Icon(set, "items/srk001", 120).GetObject();
    film.At(thrownAt - FlightSeconds, [&ninja, pose] { ninja.Play(pose); })
        .Active(star, thrownAt, second.hitAt)
        .Rotation(star, {{thrownAt, 0, Ease::Linear}, {second.hitAt, -720}})
        .Position(star, {{thrownAt, NinjaSpot, Ease::Linear},
                         {first.hitAt, first.goal, Ease::Linear},
                         {second.hitAt, second.goal}});
}

void ninjaArrives(Clip& film, Object& set)
{
    Object& figure = set.AddChild("Ninja");
    figure.SetLocalScale(1.5f);
    auto& ninja = figure.Add<engine::Rig>({.name = "characters/ninja", .skin = "chr001", .clock = engine::Clock::Real});
    film.Active(figure, LeapAt, FilmSeconds + 1.0f)
        .Position(figure, {{LeapAt, {420, 1100}, Ease::OutBounce}, {LeapAt + 0.7f, NinjaSpot}})
        .At(LeapAt, [&ninja] { ninja.Play("idle", engine::Loop::Yes); })
        .At(TitleAt - 0.3f, [&ninja] { ninja.Play("cheer", engine::Loop::Yes); });
    fling(film, set, ninja, "shuriken6_2025_2475", Cast[0], Cast[2]);
    fling(film, set, ninja, "shuriken8_2925_3375", Cast[1], Cast[3]);
    // The same target twice means no rebound: the last two position keys coincide at 10.2, where
    // the star disappears.
    fling(film, set, ninja, "shuriken7_2475_2925", Cast[4], Cast[4]);
}

} // namespace

Clip StageStoryFilm(Object& stage)
{
    Clip film("Story", FilmSeconds);
    kit::Backdrop(stage, "menu/backdrop_garden");
    auto& set = kit::Box(stage, {.name = "Set"});
    kit::Art(set, "menu/island_garden", {.size = {1215, 1404}});
    set.Add<engine::Particles>({.pictures = {"effects/particles#petal"},
                                .rate = 7.0f,
                                .prewarm = true,
                                .box = {1200, 1700},
                                .direction = 235.0f,
                                .spread = 30.0f,
                                .speed = {50, 110},
                                .lifetime = 4.0f,
                                .spin = {-120, 120},
                                .alphaOverLife = {0, 1, 1, 0},
                                .clock = engine::Clock::Real});
    // The set is at rest by 3.8, before the first sushi wakes. The repeated centre key holds it
    // there until 10.6; then it sinks by 330 to make room for the logo.
    film.Position(set, {{0, {0, -520}}, {3.5f, {0, 0}}, {TitleAt - 0.4f, {0, 0}}, {TitleAt + 0.4f, {0, -330}}})
        .Scale(set, {{0, {0.6f, 0.6f}}, {3.8f, {1, 1}}});

    ninjaArrives(film, set);
    for (const Sushi& sushi : Cast) {
        wake(film, set, sushi);
    }

    caption(film, stage, "One quiet night, someone left the sushi out under the full moon.", 0.3f, 3.9f);
    caption(film, stage, "It woke up.<br>It was not pleased.", 4.2f, 7.8f);
    caption(film, stage, "Luckily, one ninja had skipped dinner.", LeapAt, TitleAt - 0.2f);

    Object& logo = BuildLogo(stage, {.at = {0, 520}});
    film.Scale(logo, {{TitleAt, {0, 0}, Ease::OutBack}, {TitleAt + 0.4f, {1, 1}}});
    film.Alpha(kit::Solid(stage, kit::color::Plum), {{0, 1}, {0.8f, 0}});
    // The flash peaks at 11.0, just as the logo starts to grow from nothing.
    film.Alpha(kit::Solid(stage, engine::White), {{TitleAt - 0.05f, 0}, {TitleAt, 0.8f}, {TitleAt + 0.4f, 0}});
    return film;
}

} // namespace app
