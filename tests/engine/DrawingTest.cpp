#include "engine/core/Resources.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Clipper.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/Window.h"
#include "engine/render/WorldText.h"
#include "engine/render/backend/RasterCache.h"
#include "engine/render/backend/ShelfPacker.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <unistd.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr std::string_view Sheet = R"(<svg viewBox="-200 -200 400 400">
  <!-- Red above blue, <g> in a comment. -->
  <g id="top"><g><rect x="-200" y="-200" width="400" height="200" fill="#ff0000"/></g></g>
  <g id="bottom"><rect x="-200" y="0" width="400" height="200" fill="#0000ff"/></g>
  <g id="spare" display="none"><rect x="-200" y="-200" width="400" height="400" fill="#00ff00"/></g>
  <g id="nothing"></g>
</svg>)";

/// The most that any channel of any pixel differs by.
int farthestApart(const std::vector<Pixel>& a, const std::vector<Pixel>& b)
{
    int most = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            most = std::max(most, std::abs(int(a[i].*channel) - int(b[i].*channel)));
        }
    }
    return most;
}

/// How many pixels differ by more than `tolerance` in any channel.
int pixelsApart(const std::vector<Pixel>& a, const std::vector<Pixel>& b, int tolerance)
{
    int apart = int(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const bool far = std::ranges::any_of(std::array{&Pixel::r, &Pixel::g, &Pixel::b}, [&](auto channel) {
            return std::abs(int(a[i].*channel) - int(b[i].*channel)) > tolerance;
        });
        apart += far ? 1 : 0;
    }
    return apart;
}

class RightHalf final : public Clipper {
    Rect ClipRect() const override { return {{0, -1000}, {1000, 1000}}; }
};

/// The initial of the pure colour at a point of the canvas, or '-' for a dark one.
char colourAt(const Bitmap& image, Vec2 point)
{
    const Vec2 at = (Vec2{point.x, -point.y} / CanvasSize + 0.5f) * Vec2{image.width, image.height};
    const Pixel pixel = image.At(int(at.x), int(at.y));
    return "-rgybmcw"[(pixel.r > 200 ? 1 : 0) + (pixel.g > 200 ? 2 : 0) + (pixel.b > 200 ? 4 : 0)];
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest()
    {
        std::filesystem::create_directories(Folder / "art");
        std::ofstream(Folder / "art/sheet.svg") << Sheet;
        std::ofstream(Folder / "art/torn.svg") << Sheet.substr(0, 150);
        Resources::SetRoot(Folder);
    }
    ~DrawingTest() override { std::filesystem::remove_all(Folder); }

    /// Draws with SDL's software renderer while what it gives lives.
    static auto SoftwareRenderer()
    {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        return ScopeExit([] { ::unsetenv("SDL_RENDER_DRIVER"); });
    }

    /// Runs `check` with OpenGL, then with SDL's software renderer, each under a trace that names it.
    static void OnBothRenderers(const std::function<void()>& check)
    {
        {
            SCOPED_TRACE("OpenGL");
            check();
        }
        const auto software = SoftwareRenderer();
        SCOPED_TRACE("software");
        check();
    }

    /// A sprite that can be told in the list by its number.
    static Sprite& Numbered(Object& parent, int number, Vec2 position = {})
    {
        return parent.AddChild("Sprite", position).Add<Sprite>({.picture = "sheet", .color = {float(number)}});
    }

    /// Takes `frames` screenshots of that size, each after `change(frame)`, and expects each but the first to have
    /// drawn two triangles: one sprite, over what is kept.
    static void ExpectOnlyTwoTrianglesAfterTheFirstFrame(int frames, glm::ivec2 size,
                                                         const std::function<void(int)>& change)
    {
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            const DrawStats stats = Screenshot::Take(size.x, size.y).stats;
            if (frame > 0) {
                EXPECT_EQ(stats.triangles, 2) << "frame " << frame;
            }
        }
    }

    /// The pixels of `frames` screenshots, each after `place(frame)`, as they are drawn with nothing kept.
    static std::vector<std::vector<Pixel>> DrawnStraight(int frames, const std::function<void(int)>& place)
    {
        std::vector<std::vector<Pixel>> straight;
        for (int frame = 0; frame < frames; ++frame) {
            place(frame);
            straight.push_back(Screenshot::Take(108, 192).image.pixels);
        }
        return straight;
    }

    /// Takes four screenshots, each after `place(frame)`, as they are drawn with nothing kept; then, with what lies
    /// below the canvas of order 20 kept, forty frames, each of which must be within `tolerance` of the one of its
    /// place, and from the 35th on must send `triangles(frame)` triangles.
    static void ExpectKeptFramesAsDrawnStraight(const std::function<void(int)>& place, int tolerance,
                                                const std::function<int(int)>& triangles)
    {
        // The first frame may show a text from a raster that the next ones replace.
        Screenshot::Take(108, 192);
        const std::vector<std::vector<Pixel>> straight = DrawnStraight(4, place);
        Camera::Main().SetStillBelowOrder(20);
        for (int frame = 0; frame < 40; ++frame) {
            place(frame);
            const Screenshot shot = Screenshot::Take(108, 192);
            const std::vector<Pixel>& expected = straight[std::size_t(frame % 4)];
            if (tolerance == 0) {
                EXPECT_EQ(shot.image.pixels, expected) << "frame " << frame;
            } else {
                EXPECT_LE(farthestApart(shot.image.pixels, expected), tolerance) << "frame " << frame;
            }
            if (frame >= 35) {
                EXPECT_EQ(shot.stats.triangles, triangles(frame)) << "frame " << frame;
            }
        }
    }

    /// Pictures "squares/0" on, each a black square that many art units wide.
    void WriteSquares(int count, int size) const
    {
        std::filesystem::create_directories(Folder / "art/squares");
        for (int i = 0; i < count; ++i) {
            std::ofstream(Folder / fmt::format("art/squares/{}.svg", i)) << fmt::format(
                R"(<svg viewBox="{0} {0} {1} {1}"><rect x="{0}" y="{0}" width="{1}" height="{1}"/></svg>)", -size / 2,
                size);
        }
    }

    std::vector<int> Drawn()
    {
        BuildDrawList(List);
        std::vector<int> numbers;
        for (const DrawCommand& command : List.Commands()) {
            numbers.push_back(int(command.paint.color.r));
        }
        return numbers;
    }

    /// The four quarters around the middle of the canvas, in reading order.
    static std::string Quarters()
    {
        const Bitmap image = Screenshot::Take(108, 192).image;
        return {colourAt(image, {-100, 100}), colourAt(image, {100, 100}), colourAt(image, {-100, -100}),
                colourAt(image, {100, -100})};
    }

    std::filesystem::path Folder = std::filesystem::temp_directory_path() / fmt::format("hestral-art-{}", getpid());
    Object& Root = Object::Create("Root");
    DrawList List;
};

TEST_F(DrawingTest, MissingAndMalformedPicturesAreNamed)
{
    EXPECT_TRUE(Picture::Find("sheet#nothing"));
    EXPECT_FALSE(Picture::Find("sheet#absent"));
    for (const char* name : {"absent", "sheet#absent", "torn"}) {
        EXPECT_THAT([&] { Picture::Load(name); }, testing::ThrowsMessage<ResourceError>(testing::HasSubstr(name)));
    }
}

TEST_F(DrawingTest, TheFieldIsSortedAndCulledAndCanvasesFollowInOrder)
{
    Object& canvas = Root.AddChild("Canvas");
    canvas.Add<Canvas>(1);
    Object& nested = canvas.AddChild("Nested");
    nested.Add<Canvas>(Camera::BlurredBelowOrder);
    Numbered(nested, 8);
    Numbered(canvas, 6).SetSortingOrder(100);
    Numbered(canvas, 7);

    Numbered(Root, 5).SetSortingLayer(1);
    Numbered(Root, 3).SetSortingOrder(50);
    Numbered(Root, 4).SetSortingOrder(50);
    Numbered(Root, 2, {0, -1}).SetSortsByY(true);
    Numbered(Root, 1, {0, 1}).SetSortsByY(true);
    Numbered(Root, 90, {20, 0});
    Numbered(Root, 91).SetEnabled(false);
    Numbered(Root, 92).GetObject().Add<CanvasGroup>(0.0f);
    Sprite& farBehind = Numbered(Root, 0, {0, -2});
    farBehind.SetSortingLayer(-1);
    farBehind.SetSortingOrder(1 << 20);
    farBehind.SetSortsByY(true);
    Camera::Main().SetBlurred(true);

    EXPECT_THAT(Drawn(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(List.BlurredCount(), 8u);
}

TEST_F(DrawingTest, APoolOfIdleChildrenIsPassedOverUntilOneWakesOrMovesIn)
{
    Object& pool = Root.AddChild("Pool");
    std::vector<Object*> idle;
    for (int number = 1; number <= 3; ++number) {
        idle.push_back(&Numbered(pool, number).GetObject());
        idle.back()->SetActive(false);
    }
    Object& elsewhere = Numbered(Root, 9).GetObject();
    EXPECT_THAT(Drawn(), ElementsAre(9));

    idle[1]->SetActive(true);
    EXPECT_THAT(Drawn(), ElementsAre(2, 9));
    idle[1]->SetParent(&Root);
    EXPECT_THAT(Drawn(), ElementsAre(9, 2));
    elsewhere.SetParent(&pool);
    idle[0]->SetActive(true);
    idle[0]->SetSiblingIndex(5);
    EXPECT_THAT(Drawn(), ElementsAre(9, 1, 2));

    elsewhere.Destroy();
    idle[0]->SetActive(false);
    Frames();
    EXPECT_THAT(Drawn(), ElementsAre(2));
    idle[2]->SetActive(true);
    EXPECT_THAT(Drawn(), ElementsAre(3, 2));
}

TEST_F(DrawingTest, PartsFillsAndClipsReachThePixels)
{
    Root.Add<Canvas>();
    auto& sprite = Root.AddChild("Sprite").Add<Sprite>({.picture = "sheet"});
    EXPECT_EQ(Quarters(), "rrbb");
    sprite.SetFlipY(true);
    EXPECT_EQ(Quarters(), "bbrr");
    sprite.SetFlipY(false);
    sprite.SetFill({Fill::Clockwise, 0.75f});
    EXPECT_EQ(Quarters(), "-rbb");
    sprite.SetPicture("sheet#bottom");
    EXPECT_EQ(Quarters(), "--bb");
    sprite.SetFlash(White);
    EXPECT_EQ(Quarters(), "--ww");
    sprite.SetFlash(Transparent);
    sprite.SetFill({Fill::FromLeft, 0.5f});
    EXPECT_EQ(Quarters(), "--b-");

    sprite.SetFillAmount(1.0f);
    Root.AddChild("Glow").Add<Sprite>({.picture = "sheet#spare", .blend = Blend::Add});
    EXPECT_EQ(Quarters(), "ggcc");
    Root.Add<RightHalf>();
    EXPECT_EQ(Quarters(), "-g-c");
}

TEST_F(DrawingTest, EachCommandKeepsTheClipAndTheRangesThatItWasAddedWith)
{
    const Rect left{{-500, -1000}, {0, 1000}};
    const Rect right{{0, -1000}, {500, 1000}};
    const Rect everywhere = Rect::Around({}, CanvasSize);
    const Affine middle = Affine::From({0, 0}, 0.0f, Vec2{0.1f});
    const std::array<MeshVertex, 3> triangle{{{{-50, -50}}, {{50, -50}}, {{0, 50}}}};
    const std::array<int, 3> corners{0, 1, 2};
    const std::array<PlacedGlyph, 2> word{{{.code = 'h', .size = 20}, {.code = 'i', .position = {10, 0}, .size = 20}}};

    List.Clear();
    List.SetClip(left);
    List.AddSprite(Picture::Load("sheet"), middle);
    List.SetClip(right);
    List.AddMesh(triangle, corners, {});
    List.SetClip(left);
    List.AddGlyphs(word, {}, White, 0.1f);
    List.AddMesh(triangle, corners, Affine::From({200, 0}));
    List.SetClip(everywhere);
    List.AddMesh(triangle, corners, {});

    const auto commands = List.Commands();
    ASSERT_EQ(commands.size(), 5u);
    const std::array clips{left, right, left, left, everywhere};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(List.ClipOf(commands[i]), clips[i]) << i;
    }
    EXPECT_EQ(List.VerticesOf(commands[1]).size(), 3u);
    EXPECT_EQ(List.IndicesOf(commands[1]).size(), 3u);
    // The outline goes behind the glyphs, as a run of its own over the same glyphs.
    EXPECT_EQ(List.RunOf(commands[2]).outline, 0.1f);
    EXPECT_EQ(List.RunOf(commands[3]).outline, 0.0f);
    for (const DrawCommand& run : commands.subspan(2, 2)) {
        ASSERT_EQ(List.GlyphsOf(run).size(), 2u);
        EXPECT_EQ(List.GlyphsOf(run)[1].code, U'i');
    }
    // The mesh out of sight was dropped, and the one after it starts after the first mesh's vertices.
    EXPECT_EQ(commands[4].kind, DrawCommand::Kind::Mesh);
    EXPECT_EQ(List.VerticesOf(commands[4]).data(), List.VerticesOf(commands[1]).data() + 3);
    EXPECT_EQ(List.IndicesOf(commands[4])[2], 2);
}

TEST_F(DrawingTest, FollowersComeBetweenTheListsCommandsBeforeAndAfterThemAndKeepTheirOwnClips)
{
    const Rect left{{-500, -1000}, {0, 1000}};
    const Rect right{{0, -1000}, {500, 1000}};
    const Affine middle = Affine::From({0, 0}, 0.0f, Vec2{0.1f});
    const std::array<MeshVertex, 3> triangle{{{{-50, -50}}, {{50, -50}}, {{0, 50}}}};
    const std::array<int, 3> corners{0, 1, 2};
    const Picture sheet = Picture::Load("sheet");

    List.Clear();
    List.SetClip(left);
    List.AddSprite(sheet, middle);
    List.OpenFollowers(2);
    DrawList& first = List.Follower(0);
    first.Clear(1.0f, left);
    first.AddMesh(triangle, corners, {});
    first.SetClip(right);
    first.AddSprite(sheet, middle);
    DrawList& second = List.Follower(1);
    second.Clear(1.0f, right);
    second.AddMesh(triangle, corners, {});
    // Still before the followers.
    List.AddSprite(sheet, middle);
    List.CloseFollowers();
    // After them, under the clip that the last of them ended with.
    List.AddSprite(sheet, middle);
    List.BlurBehind();
    List.AddMesh(triangle, corners, {});

    const std::vector<DrawPiece> pieces = List.Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    const std::array<const DrawList*, 4> lists{&List, &first, &second, &List};
    const std::array<std::size_t, 4> sizes{2, 2, 1, 2};
    std::vector<Rect> clips;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].list, lists[i]) << i;
        EXPECT_EQ(pieces[i].commands.size(), sizes[i]) << i;
        for (const DrawCommand& command : pieces[i].commands) {
            clips.push_back(pieces[i].list->ClipOf(command));
        }
    }
    EXPECT_EQ(clips, (std::vector{left, left, left, right, right, right, right}));
    EXPECT_EQ(List.CommandCount(), 7u);
    // Counted through the followers.
    EXPECT_EQ(List.BlurredCount(), 6u);
    EXPECT_EQ(second.VerticesOf(pieces[2].commands[0]).size(), 3u);
    EXPECT_EQ(List.VerticesOf(pieces[3].commands[1]).size(), 3u);

    // Cleared, the list has none.
    List.Clear();
    List.AddSprite(sheet, middle);
    EXPECT_EQ(List.Pieces().size(), 1u);
    EXPECT_EQ(List.CommandCount(), 1u);
}

TEST_F(DrawingTest, SDLsSoftwareRendererBlursAnEvenColourWithoutDarkeningIt)
{
    // A machine without OpenGL falls back to it. Its blending rounds down at each pass.
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Object& ground = Root.AddChild("Ground");
    ground.SetLocalScale(CanvasSize);
    // Each channel apart, so that one taken for another shows too.
    ground.Add<Sprite>(Picture::White()).SetColor({0.8f, 0.6f, 0.2f, 1.0f});
    Object::Create("Dialog").Add<Canvas>(Camera::BlurredBelowOrder);
    Camera::Main().SetBlurred(true);

    const Pixel middle = Screenshot::Take(108, 192).image.At(54, 96);
    EXPECT_NEAR(middle.r, 204, 1);
    EXPECT_NEAR(middle.g, 153, 1);
    EXPECT_NEAR(middle.b, 51, 1);
}

TEST_F(DrawingTest, ABlurredBackdropIsSoftenedAgainOnlyWhenItOrItsVeilChanges)
{
    Root.Add<Canvas>();
    auto& sprite = Root.AddChild("Sprite").Add<Sprite>({.picture = "sheet"});
    Object& dialog = Object::Create("Dialog");
    dialog.Add<Canvas>(Camera::BlurredBelowOrder);
    Object& veilObject = dialog.AddChild("Veil");
    veilObject.SetLocalScale(CanvasSize);
    auto& veil = veilObject.Add<Sprite>(Picture::White());
    veil.SetColor(Transparent);
    Camera::Main().SetBlurred(true);

    const Screenshot first = Screenshot::Take(108, 192);
    const Screenshot kept = Screenshot::Take(108, 192);
    EXPECT_EQ(kept.image.pixels, first.image.pixels);
    EXPECT_GT(first.stats.drawCalls, 0);
    EXPECT_EQ(kept.stats.drawCalls, 0);
    EXPECT_EQ(Quarters(), "rrbb");
    sprite.SetFlipY(true);
    EXPECT_EQ(Quarters(), "bbrr");

    // A plain colour over the whole canvas is softened along with the backdrop, and costs no call of its own.
    const Pixel plain = Screenshot::Take(108, 192).image.At(44, 86);
    veil.SetColor(White.WithAlpha(0.5f));
    const Pixel veiled = Screenshot::Take(108, 192).image.At(44, 86);
    EXPECT_EQ(Screenshot::Take(108, 192).stats.drawCalls, 0);
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        EXPECT_NEAR(veiled.*channel, (plain.*channel + 255) / 2, 2);
    }
    veil.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(Quarters(), "gggg");
}

/// A field drawn below a dialog's canvas at order 20, sharp or blurred; it takes both down, with the camera's settings,
/// and lets `settle` run the frames that see them go.
struct DialogOverField {
    DialogOverField(bool blurred, std::function<void()> settle)
        : settle(std::move(settle)),
          below(Object::Create("Below")),
          dialog(Object::Create("Dialog")),
          sprite(addField(below))
    {
        dialog.Add<Canvas>(20);
        Camera::Main().SetBlurred(blurred);
    }
    DialogOverField(const DialogOverField&) = delete;
    DialogOverField& operator=(const DialogOverField&) = delete;
    ~DialogOverField()
    {
        Camera::Main().SetStillBelowOrder(std::nullopt);
        Camera::Main().SetBlurred(false);
        below.Destroy();
        dialog.Destroy();
        settle();
    }

    static Sprite& addField(Object& below)
    {
        below.Add<Canvas>();
        return below.AddChild("Sprite").Add<Sprite>({.picture = "sheet"});
    }

    /// A green card on the dialog, and above it a piece of that size that the test moves.
    Object& AddCardAndMoving(Vec2 movingSize) const
    {
        dialog.AddChild("Card")
            .Add<Sprite>({.picture = "sheet", .color = {0.0f, 1.0f, 0.0f, 1.0f}})
            .SetSize({300, 300});
        Object& moving = dialog.AddChild("Moving");
        moving.Add<Sprite>({.picture = "sheet#bottom"}).SetSize(movingSize);
        return moving;
    }

    std::function<void()> settle;
    Object& below;
    Object& dialog;
    Sprite& sprite;
};

TEST_F(DrawingTest, WhatLiesBelowADialogIsKeptAsOnePictureWhileItStaysTheSame)
{
    for (const bool blurred : {false, true}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Sprite& sprite = scene.sprite;
        Object& dialog = scene.dialog;
        Object& veil = dialog.AddChild("Veil");
        veil.SetLocalScale(CanvasSize);
        veil.Add<Sprite>(Picture::White()).SetColor({0.0f, 0.0f, 0.0f, 0.25f});
        dialog.AddChild("Card")
            .Add<Sprite>({.picture = "sheet", .color = {0.0f, 1.0f, 0.0f, 1.0f}})
            .SetSize({200, 200});
        const Screenshot drawn = Screenshot::Take(108, 192);
        // With nothing kept, the veil is softened with the field; below a dialog whose pieces are kept, it is drawn
        // over the softened field. The two round apart by a few levels.
        const int rounding = blurred ? 4 : 0;
        const auto alike = [&](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
            return farthestApart(a, b) <= rounding;
        };

        Camera::Main().SetStillBelowOrder(20);
        const Screenshot changing = Screenshot::Take(108, 192);
        EXPECT_TRUE(alike(changing.image.pixels, drawn.image.pixels));
        // What lies below is kept at once, the dialog's pieces once they have stood still for a while.
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_TRUE(alike(Screenshot::Take(108, 192).image.pixels, drawn.image.pixels)) << "frame " << frame;
        }
        const Screenshot kept = Screenshot::Take(108, 192);
        EXPECT_TRUE(alike(kept.image.pixels, drawn.image.pixels));
        // Nothing is drawn: the veil and the card stay the same, and are kept with the picture below them.
        EXPECT_EQ(kept.stats.drawCalls, 0);
        // While it changes, what lies below is drawn straight.
        EXPECT_GT(changing.stats.drawCalls, 0);

        sprite.SetFlipY(true);
        const Screenshot moved = Screenshot::Take(108, 192);
        Camera::Main().SetStillBelowOrder(std::nullopt);
        const std::vector<Pixel> flipped = Screenshot::Take(108, 192).image.pixels;
        EXPECT_TRUE(alike(moved.image.pixels, flipped));
        EXPECT_NE(moved.image.pixels, drawn.image.pixels);

        // Below, something that moves every few frames, kept or not, is shown as it is each time.
        Camera::Main().SetStillBelowOrder(20);
        for (int frame = 0; frame < 40; ++frame) {
            sprite.SetFlipY(frame / 3 % 2 == 0);
            EXPECT_TRUE(
                alike(Screenshot::Take(108, 192).image.pixels, frame / 3 % 2 == 0 ? flipped : drawn.image.pixels))
                << "frame " << frame;
        }
        Camera::Main().SetStillBelowOrder(std::nullopt);
    }
}

TEST_F(DrawingTest, AVeilThatFadesWithADialogLeavesTheFieldBelowItSoftenedOnceOrKept)
{
    for (const bool blurred : {true, false}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Object& veilObject = scene.dialog.AddChild("Veil");
        veilObject.SetLocalScale(CanvasSize);
        auto& veil = veilObject.Add<Sprite>(Picture::White());
        Camera::Main().SetStillBelowOrder(20);
        // The veil alone, over the field softened in the first frame; a sharp one is kept once it has drawn the same
        // a few times. So as the dialog comes in, and as it goes.
        for (const bool comes : {true, false}) {
            for (int frame = 0; frame < 10; ++frame) {
                const float step = 0.05f * float(frame + 1);
                veil.SetColor({0.0f, 0.0f, 0.0f, comes ? step : 0.6f - step});
                const DrawStats stats = Screenshot::Take(108, 192).stats;
                if (frame >= (blurred ? 1 : 4)) {
                    EXPECT_EQ(stats.triangles, 2) << "frame " << frame << (comes ? " coming" : " going");
                }
            }
        }
    }
}

TEST_F(DrawingTest, VeilsOverOneAnotherAreFilledAsOne)
{
    // Two dialogs each bring a shade over the whole screen: filled apart, the second costs as much as the first.
    const std::array veils{Color{0.0f, 0.0f, 0.0f, 0.6f}, Color{0.3f, 0.1f, 0.2f, 0.55f}};
    Vec3 expected{0.0f, 1.0f, 0.0f};
    for (const Color& veil : veils) {
        expected = Vec3{veil.r, veil.g, veil.b} * veil.a + expected * (1.0f - veil.a);
    }
    OnBothRenderers([&] {
        Object& root = Object::Create("Shown");
        root.Add<Canvas>();
        root.AddChild("Ground").Add<Sprite>({.picture = "sheet#spare"}).SetSize(CanvasSize);
        for (const Color& color : veils) {
            Object& cover = root.AddChild("Veil");
            cover.SetLocalScale(CanvasSize);
            cover.Add<Sprite>(Picture::White()).SetColor(color);
        }
        const Screenshot shot = Screenshot::Take(108, 192);
        EXPECT_EQ(shot.stats.triangles, 4);
        const Pixel middle = shot.image.At(54, 96);
        EXPECT_NEAR(middle.r, expected.r * 255.0f, 2);
        EXPECT_NEAR(middle.g, expected.g * 255.0f, 2);
        EXPECT_NEAR(middle.b, expected.b * 255.0f, 2);
        root.Destroy();
        Frames();
    });
}

TEST_F(DrawingTest, ADialogsPiecesBelowTheFirstOneThatMovesAreKeptWithThePictureBelowIt)
{
    for (const bool blurred : {false, true}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Object& dialog = scene.dialog;
        Object& moving = scene.AddCardAndMoving({100, 100});
        dialog.AddChild("Above", {0, -250}).Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
        const auto place = [&](int frame) { moving.SetLocalPosition({float(frame % 4) * 40.0f, 0.0f}); };
        // Once kept, the card costs nothing: the piece that moves and the one above it are drawn.
        ExpectKeptFramesAsDrawnStraight(place, 0, [](int) { return 4; });
    }
}

TEST_F(DrawingTest, ADialogsPiecesAboveTheLastOneThatMovesAreKeptAsOnePictureOverIt)
{
    OnBothRenderers([&] {
        DialogOverField scene(false, [this] { Frames(); });
        Object& dialog = scene.dialog;
        Object& moving = scene.AddCardAndMoving({200, 200});
        // Below them, commands come and go, as particles do.
        Object& coming = dialog.AddChild("Coming", {0, -300});
        coming.Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
        // Overlapping one another and what moves, some of them see-through.
        for (int i = 0; i < 6; ++i) {
            const Color tint{1.0f, 0.2f * float(i), 1.0f - 0.1f * float(i), i % 2 == 0 ? 1.0f : 0.45f};
            dialog.AddChild("Above", {float(i - 3) * 70.0f, float(i % 3) * 60.0f - 60.0f})
                .Add<Sprite>({.picture = "sheet#top", .color = tint})
                .SetSize({150, 150});
        }
        dialog.AddChild("Score", {0, 100}).Add<WorldText>({.text = "23", .size = 300, .color = White});
        const auto place = [&](int frame) {
            moving.SetLocalPosition({float(frame % 4) * 40.0f, 0.0f});
            coming.SetActive(frame % 2 == 0);
        };
        // Once they are kept, only the pieces that move are drawn, between two pictures.
        ExpectKeptFramesAsDrawnStraight(place, 2, [](int frame) { return frame % 2 == 0 ? 4 : 2; });
    });
}

TEST_F(DrawingTest, APieceOfADialogThatMovesNowAndThenLeavesThePictureBelowItKept)
{
    DialogOverField scene(false, [this] { Frames(); });
    Object& dialog = scene.dialog;
    dialog.AddChild("Card").Add<Sprite>({.picture = "sheet", .color = {0.0f, 1.0f, 0.0f, 1.0f}}).SetSize({300, 300});
    // Still for a few frames, then somewhere else.
    Object& blinker = dialog.AddChild("Blinker");
    blinker.Add<Sprite>({.picture = "sheet#bottom"}).SetSize({100, 100});
    dialog.AddChild("Above", {0, -250}).Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
    const auto place = [&](int frame) { blinker.SetLocalPosition({float(frame / 3 % 2) * 40.0f, 0.0f}); };
    const std::vector<std::vector<Pixel>> straight = DrawnStraight(6, place);

    Camera::Main().SetStillBelowOrder(20);
    for (int frame = 0; frame < 90; ++frame) {
        place(frame);
        const Screenshot shot = Screenshot::Take(108, 192);
        EXPECT_EQ(shot.image.pixels, straight[std::size_t(frame % 6)]) << "frame " << frame;
        // Once settled, only the blinking piece and the one above it are drawn.
        if (frame >= 60) {
            EXPECT_EQ(shot.stats.triangles, 4) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, APieceOfADialogThatChangesOnceIsSoonKeptWithThePictureBelowIt)
{
    // As a card turns face up while a piece above it still moves.
    DialogOverField scene(false, [this] { Frames(); });
    Object& moving = scene.AddCardAndMoving({100, 100});
    Sprite& card = scene.dialog.FindChild("Card")->Get<Sprite>();
    scene.dialog.AddChild("Above", {0, -250}).Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
    Camera::Main().SetStillBelowOrder(20);
    for (int frame = 0; frame < 60; ++frame) {
        moving.SetLocalPosition({float(frame % 4) * 40.0f, 0.0f});
        if (frame == 30) {
            card.SetColor(White);
        }
        const Screenshot shot = Screenshot::Take(108, 192);
        EXPECT_EQ(colourAt(shot.image, {-120, 120}), frame < 30 ? '-' : 'r') << "frame " << frame;
        // A sixth of a second after it changed, only the piece that moves and the one above it are drawn again.
        if (frame >= 40) {
            EXPECT_EQ(shot.stats.triangles, 4) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, APieceOfADialogThatStopsIsAddedToThePictureBelowItWithoutDrawingThatAgain)
{
    // As the reels of a draft stop one after the other.
    const auto check = [&](bool blurred) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Object& stopping = scene.AddCardAndMoving({100, 100});
        Object& moving = scene.dialog.AddChild("Moving");
        moving.Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
        const auto place = [&](int frame) {
            stopping.SetLocalPosition({float(std::min(frame, 30) % 4) * 40.0f, 0.0f});
            moving.SetLocalPosition({float(frame % 4) * 40.0f, -250.0f});
        };
        const std::vector<std::vector<Pixel>> straight = DrawnStraight(60, place);

        Camera::Main().SetStillBelowOrder(20);
        for (int frame = 0; frame < 60; ++frame) {
            place(frame);
            const Screenshot shot = Screenshot::Take(108, 192);
            EXPECT_EQ(shot.image.pixels, straight[std::size_t(frame)]) << "frame " << frame;
            // The field and the card are not drawn again once kept: at most the piece that has stopped and the one
            // that moves, and then only the one that moves.
            if (frame >= 10) {
                EXPECT_LE(shot.stats.triangles, 4) << "frame " << frame;
            }
            if (frame >= 45) {
                EXPECT_EQ(shot.stats.triangles, 2) << "frame " << frame;
            }
        }
    };
    OnBothRenderers([&] {
        for (const bool blurred : {false, true}) {
            check(blurred);
        }
    });
}

TEST_F(DrawingTest, APictureKeptWithWhatLiesBelowADialogLeavesRoomForTheTintedCopiesOfThoseAboveIt)
{
    // A large tinted glow, then a piece that moves, and a tinted disc above it. Once the glow is kept in the picture
    // below, its own tinted copy is no longer drawn, and must give up its room to the disc's, drawn every frame.
    const auto software = SoftwareRenderer();
    DialogOverField scene(false, [this] { Frames(); });
    Object& dialog = scene.dialog;
    dialog.AddChild("Glow").Add<Sprite>({.picture = "sheet", .color = {1.0f, 0.9f, 0.5f, 0.8f}}).SetSize({1020, 1020});
    Object& moving = dialog.AddChild("Moving");
    moving.Add<Sprite>({.picture = "sheet#top"}).SetSize({100, 100});
    dialog.AddChild("Disc").Add<Sprite>({.picture = "sheet", .color = {1.0f, 1.0f, 1.0f, 0.3f}}).SetSize({200, 200});
    Camera::Main().SetStillBelowOrder(20);
    for (int frame = 0; frame < 100; ++frame) {
        moving.SetLocalPosition({float(frame % 4) * 40.0f, 0.0f});
        const DrawStats stats = Screenshot::Take(1080, 1920).stats;
        if (frame == 2) {
            EXPECT_EQ(stats.bakedCopies, 1) << "the glow, drawn every frame before it is kept";
        }
        if (frame >= 90) {
            EXPECT_EQ(stats.bakedCopies, 1) << "the disc, at frame " << frame;
        }
    }
}

TEST_F(DrawingTest, WhatADialogRasterisesLeavesThePictureBelowItKept)
{
    for (const bool blurred : {false, true}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Object& dialog = scene.dialog;
        // A card that moves, so that it and what the dialog shows above it are drawn each frame.
        Object& card = dialog.AddChild("Card");
        card.Add<Sprite>({.picture = "sheet"}).SetSize({200, 200});
        int frames = 0;
        const auto take = [&] {
            card.SetLocalPosition({float(++frames % 2) * 10.0f, 0.0f});
            return Screenshot::Take(108, 192);
        };
        Camera::Main().SetStillBelowOrder(20);
        for (int frame = 0; frame < 3; ++frame) {
            take();
        }
        ASSERT_EQ(take().stats.triangles, 2);

        // A picture that the dialog shows for the first time is rasterised, and what lies below stays kept.
        dialog.AddChild("New", {0, -300}).Add<Sprite>({.picture = "sheet#bottom"}).SetSize({100, 100});
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_EQ(take().stats.triangles, 4) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, RastersTakenOutOfTheTexturesForADialogLeaveTheBlurBelowItKept)
{
    // Squares that go on the page five abreast at this size, a new one each frame, until the later ones take the places
    // of the first.
    constexpr int Squares = 80;
    WriteSquares(Squares, 700);
    DialogOverField scene(true, [this] { Frames(); });
    auto& card = scene.dialog.AddChild("Card").Add<Sprite>({.picture = "squares/0"});
    Camera::Main().SetStillBelowOrder(20);
    // Only the card: the field is softened once.
    ExpectOnlyTwoTrianglesAfterTheFirstFrame(Squares, {540, 960},
                                             [&](int frame) { card.SetPicture(fmt::format("squares/{}", frame)); });
}

TEST_F(DrawingTest, AGlowThatPulsesBelowADialogCostsOnlyItsOwnPixels)
{
    for (const bool blurred : {false, true}) {
        SCOPED_TRACE(blurred ? "blurred" : "sharp");
        DialogOverField scene(blurred, [this] { Frames(); });
        Object& below = scene.below;
        Object& glowObject = below.AddChild("Glow", {-100, 200});
        auto& glow = glowObject.Add<ui::Image>({.picture = Picture::White(), .color = {1.0f, 1.0f, 0.0f, 0.0f}});
        glow.SetPulsing(true);
        ui::RectTransform::Of(glowObject).SetSize({300, 200});
        // Drawn over the glow, below the dialog.
        below.AddChild("Over", {-100, 200}).Add<Sprite>({.picture = "sheet#bottom"}).SetSize({150, 150});
        // A card that moves, so that the dialog is drawn each frame.
        Object& card = scene.dialog.AddChild("Card");
        card.Add<Sprite>({.picture = "sheet"}).SetSize({200, 200});

        std::vector<std::vector<Pixel>> drawn;
        for (const float alpha : {0.0f, 0.3f, 0.7f, 1.0f}) {
            glow.SetAlpha(alpha);
            card.SetLocalPosition({float(drawn.size()) * 10.0f, 0.0f});
            drawn.push_back(Screenshot::Take(108, 192).image.pixels);
        }
        Camera::Main().SetStillBelowOrder(20);
        for (int frame = 0; frame < 12; ++frame) {
            glow.SetAlpha(std::array{0.0f, 0.3f, 0.7f, 1.0f}[frame % 4]);
            card.SetLocalPosition({float(frame % 4) * 10.0f, 0.0f});
            const Screenshot shot = Screenshot::Take(108, 192);
            if (frame >= 4) {
                EXPECT_EQ(shot.stats.triangles, 2) << "frame " << frame;
            }
            const std::vector<Pixel>& wanted = drawn[std::size_t(frame % 4)];
            int worst = 0;
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                    worst = std::max(worst, std::abs(int(shot.image.pixels[i].*channel) - int(wanted[i].*channel)));
                }
            }
            EXPECT_LE(worst, 2) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, SDLsSoftwareRendererTurnsAndMirrorsSpritesAsOpenGlDoes)
{
    // It copies an upright rectangle, and here a turned one too, in place of filling their triangles.
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Object& object = Root.AddChild("Sprite");
    auto& sprite = object.Add<Sprite>({.picture = "sheet"});
    struct Case {
        float degrees;
        bool flipX;
        bool flipY;
        const char* quarters;
    };
    for (const auto& [degrees, flipX, flipY, quarters] : {Case{90, false, false, "rbrb"},
                                                          {-90, false, false, "brbr"},
                                                          {90, true, false, "rbrb"},
                                                          {90, false, true, "brbr"},
                                                          {180, false, false, "bbrr"},
                                                          {200, true, false, "bbrr"}}) {
        SCOPED_TRACE(fmt::format("{} degrees, flipped {} {}", degrees, flipX, flipY));
        object.SetLocalRotation(degrees);
        sprite.SetFlipX(flipX);
        sprite.SetFlipY(flipY);
        EXPECT_EQ(Quarters(), quarters);
    }
}

TEST_F(DrawingTest, SDLsSoftwareRendererCopiesALargeUprightSpriteCutToItsClip)
{
    // Put on whole pixels, a sprite that grows or lies off the edge is copied in place of filling its triangles.
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Object& object = Root.AddChild("Sprite");
    auto& sprite = object.Add<Sprite>({.picture = "sheet"});
    struct Case {
        Vec2 at;
        float scale;
        bool flipX;
    };
    for (const auto& [at, scale, flipX] : {Case{{-250.3f, 0.4f}, 3.3f, false},
                                           {{-250.3f, 0.4f}, 3.3f, true},
                                           {{0.5f, -0.5f}, 1.07f, false},
                                           {{100.2f, 900.3f}, 3.3f, false}}) {
        SCOPED_TRACE(fmt::format("at {} {}, scaled {}", at.x, at.y, scale));
        object.SetLocalPosition(at);
        object.SetLocalScale(Vec2{scale});
        sprite.SetFlipX(flipX);
        const Bitmap image = Screenshot::Take(540, 960).image;
        const float right = at.x + 200.0f * scale;
        for (const float x : {-530.0f, -100.0f, 100.0f, right - 20.0f, right + 20.0f}) {
            if (std::abs(x) >= CanvasSize.x / 2) {
                continue;
            }
            const bool inside = x > at.x - 200.0f * scale && x < right;
            // Red above blue, where the middle of the sheet lies.
            EXPECT_EQ(colourAt(image, {x, at.y + 50}), inside ? 'r' : '-') << "at x " << x;
            EXPECT_EQ(colourAt(image, {x, at.y - 50}), inside ? 'b' : '-') << "at x " << x;
        }
    }
}

TEST_F(DrawingTest, SDLsSoftwareRendererStretchesANineSliceWithoutSeams)
{
    const auto software = SoftwareRenderer();
    // Red within a blue rim, and the pieces' edges fall between texels, in the red.
    std::ofstream(Folder / "art/framed.svg") << R"(<svg viewBox="0 0 303 303">
  <rect width="303" height="303" fill="#0000ff"/><rect x="20" y="20" width="263" height="263" fill="#ff0000"/>
</svg>)";
    Object& panel = Root.AddChild("Panel");
    panel.Add<Canvas>();
    panel.Add<ui::Image>({.picture = Picture::Load("framed"), .borders = Borders::All(101)});
    for (const Vec2& at : {Vec2{0.3f, 0.6f}, Vec2{-7.6f, 11.4f}}) {
        SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
        panel.SetLocalPosition(at);
        ui::RectTransform::Of(panel).SetSize({900.3f, 1500.7f});
        const Bitmap shot = Screenshot::Take(540, 960).image;
        // All within the rim is red.
        int stray = 0;
        for (float x = at.x - 420.0f; x < at.x + 420.0f; x += 2.0f) {
            for (float y = at.y - 720.0f; y < at.y + 720.0f; y += 2.0f) {
                stray += colourAt(shot, {x, y}) != 'r' ? 1 : 0;
            }
        }
        EXPECT_EQ(stray, 0);
    }
}

TEST_F(DrawingTest, SDLsSoftwareRendererCopiesALargePictureTexelForPixelWhereverItLies)
{
    // Stripes two pixels wide in the shot, red from the left: scaled or filled as triangles, they would blur or
    // lose a column.
    std::string stripes = R"(<svg viewBox="-200 -200 400 400">)";
    for (int x = -200; x < 200; x += 4) {
        stripes += fmt::format(R"(<rect x="{}" y="-200" width="4" height="400" fill="{}"/>)", x,
                               (x / 4) % 2 == 0 ? "#ff0000" : "#0000ff");
    }
    std::ofstream(Folder / "art/stripes.svg") << stripes << "</svg>";
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Object& object = Root.AddChild("Stripes");
    auto& sprite = object.Add<Sprite>({.picture = "stripes"});
    // A pixel of the shot is two of the canvas.
    constexpr int Side = 200;
    const auto pureColours = [&](const Bitmap& image, int left, int top, int width) {
        int pure = 0;
        for (int y = top; y < top + Side; ++y) {
            for (int x = left; x < left + width; ++x) {
                const Pixel pixel = image.At(x, y);
                pure += pixel.g == 0 && (pixel.r == 0) != (pixel.b == 0) && pixel.r + pixel.b == 255 ? 1 : 0;
            }
        }
        return pure;
    };
    for (const Vec2& at : {Vec2{0.3f, 0.7f}, Vec2{-1.1f, 0.5f}, Vec2{31.5f, -17.25f}}) {
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(fmt::format("at {} {}, flipped {}", at.x, at.y, flipped));
            object.SetLocalPosition(at);
            sprite.SetFlipX(flipped);
            const Bitmap image = Screenshot::Take(540, 960).image;
            const int left = int(std::round(270.0f + at.x * 0.5f)) - Side / 2;
            const int top = int(std::round(480.0f - at.y * 0.5f)) - Side / 2;
            EXPECT_EQ(pureColours(image, left, top, Side), Side * Side);
            // Both edges, each a stripe of its own colour.
            EXPECT_EQ(image.At(left, top).r, flipped ? 0 : 255);
            EXPECT_EQ(image.At(left + Side - 1, top).b, flipped ? 0 : 255);
        }
    }
    object.SetLocalPosition({0.3f, 0.7f});
    sprite.SetFlipX(false);
    Root.Add<RightHalf>();
    const Bitmap image = Screenshot::Take(540, 960).image;
    EXPECT_EQ(pureColours(image, 270, 380, Side / 2), Side * Side / 2);
    EXPECT_EQ(pureColours(image, 170, 380, Side / 2), 0);
}

TEST_F(DrawingTest, SDLsSoftwareRendererShowsALargeTintedOrMirroredSpriteAlikeFromItsKeptCopy)
{
    // From the second frame that draws it alike, such a sprite is copied plain from a copy made tinted and mirrored,
    // which rounds its blending a little otherwise.
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Root.AddChild("Below").Add<Sprite>({.picture = "sheet#spare"}).SetSize({1000, 1000});
    Object& object = Root.AddChild("Sprite", {30.3f, -20.6f});
    auto& sprite = object.Add<Sprite>({.picture = "sheet", .color = {1.0f, 0.8f, 0.6f, 0.7f}});
    for (const auto& [flipX, flipY] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(fmt::format("flipped {} {}", flipX, flipY));
        sprite.SetFlipX(flipX);
        sprite.SetFlipY(flipY);
        const Bitmap first = Screenshot::Take(540, 960).image;
        Screenshot::Take(540, 960);
        EXPECT_LE(farthestApart(Screenshot::Take(540, 960).image.pixels, first.pixels), 2);
    }
    // One that fades, as a closing dialog's glow, has its copy made again at each alpha, which still costs less than
    // drawing it tinted: each frame shows what it shows drawn so.
    sprite.SetFlipX(false);
    sprite.SetFlipY(false);
    std::vector<Screenshot> fading;
    for (int frame = 0; frame < 6; ++frame) {
        sprite.SetColor({1.0f, 0.8f, 0.6f, 0.7f - 0.1f * float(frame)});
        fading.push_back(Screenshot::Take(540, 960));
    }
    for (int frame = 1; frame < 6; ++frame) {
        EXPECT_EQ(fading[std::size_t(frame)].stats.bakedCopies, 1) << "frame " << frame;
    }
    // Against each drawn tinted: the first frame after one without it, at an alpha other than its copy's last.
    for (int frame = 1; frame < 5; ++frame) {
        sprite.SetColor({1.0f, 0.8f, 0.6f, 0.7f - 0.1f * float(frame)});
        object.SetActive(false);
        Screenshot::Take(540, 960);
        object.SetActive(true);
        const Screenshot tinted = Screenshot::Take(540, 960);
        EXPECT_EQ(tinted.stats.bakedCopies, 0);
        EXPECT_LE(farthestApart(fading[std::size_t(frame)].image.pixels, tinted.image.pixels), 2) << "frame " << frame;
    }
}

TEST_F(DrawingTest, AShotIsDrawnWithTheRendererAskedForAtTheTime)
{
    // As when a test draws a scene with OpenGL and then with the software renderer: only the latter copies a large
    // tinted sprite from a copy made tinted.
    Root.Add<Canvas>();
    Root.AddChild("Sprite").Add<Sprite>({.picture = "sheet", .color = {1.0f, 0.8f, 0.6f, 0.7f}}).SetSize({1000, 1000});
    const auto bakedCopies = [] {
        Screenshot::Take(540, 960);
        return Screenshot::Take(540, 960).stats.bakedCopies;
    };
    const int first = bakedCopies();
    {
        const auto software = SoftwareRenderer();
        EXPECT_EQ(bakedCopies(), 1);
    }
    EXPECT_EQ(bakedCopies(), first);
}

TEST_F(DrawingTest, SDLsSoftwareRendererFillsALargeTurnedPictureCutToTheScreen)
{
    // Its triangles reach far down a tall raster, where SDL's reckoning of the texel would overflow and read outside
    // the texture.
    std::ofstream(Folder / "art/tall.svg")
        << R"(<svg viewBox="-500 -2000 1000 4000"><rect x="-500" y="-2000" width="1000" height="4000" fill="#ff0000"/></svg>)";
    const auto software = SoftwareRenderer();
    Root.Add<Canvas>();
    Object& object = Root.AddChild("Tall");
    object.Add<Sprite>({.picture = "tall"});
    object.SetLocalRotation(7.0f);
    EXPECT_EQ(Quarters(), "rrrr");
    const Bitmap shot = Screenshot::Take(1080, 1920).image;
    EXPECT_EQ(colourAt(shot, {0, 900}), 'r');
    EXPECT_EQ(colourAt(shot, {0, -900}), 'r');
}

TEST_F(DrawingTest, SDLsSoftwareRendererFillsLargeMeshesAsOpenGlDoes)
{
    // Rays with soft edges that fade along their length, as turn behind a score, and a pale triangle over them:
    // under SDL's software renderer such meshes are filled on the processor, and must show as OpenGL shows them, but
    // for a pixel here and there along edges thinner than a pixel.
    Root.Add<Canvas>();
    Root.AddChild("Ground").Add<Sprite>({.picture = "sheet"}).SetSize(CanvasSize);
    Mesh::Options rays{.vertices = {{.position = {}, .color = White}}};
    for (int ray = 0; ray < 12; ++ray) {
        const float middle = float(ray) * std::numbers::pi_v<float> / 6;
        const int first = int(rays.vertices.size());
        for (const float side : {-0.125f, -0.12f, 0.12f, 0.125f}) {
            rays.vertices.push_back({.position = 1500.0f * Vec2{std::sin(middle + side), std::cos(middle + side)},
                                     .color = White.WithAlpha(std::abs(side) < 0.122f ? 0.8f : 0.0f)});
        }
        for (int edge = 0; edge < 3; ++edge) {
            rays.indices.insert(rays.indices.end(), {0, first + edge, first + edge + 1});
        }
    }
    Object& turning = Root.AddChild("Rays", {0, 200});
    turning.Add<Mesh>(rays).SetColor({1.0f, 0.8f, 0.3f, 1.0f});
    const Color pale{0.2f, 1.0f, 0.4f};
    Root.AddChild("Over").Add<Mesh>({.vertices = {{.position = {-500, -700}, .color = pale.WithAlpha(0.5f)},
                                                  {.position = {450, -300}, .color = pale.WithAlpha(0.1f)},
                                                  {.position = {-100, 800}, .color = pale.WithAlpha(0.7f)}},
                                     .indices = {0, 1, 2}});
    for (const float degrees : {0.0f, 7.3f, 45.0f}) {
        SCOPED_TRACE(fmt::format("turned {} degrees", degrees));
        turning.SetLocalRotation(degrees);
        const Screenshot opengl = Screenshot::Take(540, 960);
        const auto software = SoftwareRenderer();
        const Screenshot filled = Screenshot::Take(540, 960);
        EXPECT_LE(pixelsApart(filled.image.pixels, opengl.image.pixels, 3), 16);
        EXPECT_LE(filled.stats.drawCalls, 3);
    }
}

TEST_F(DrawingTest, PreloadedPicturesShareABatchAndOnlyALastingScaleIsRasterised)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
    Window window({.width = 108, .height = 192});
    Picture::Preload("sheet", Picture::Variants::WithSilhouettes);
    Root.Add<Sprite>({.picture = "sheet#top"}).SetFlash(White);
    Root.Add<WorldText>({.text = "12"});
    Object& growing = Root.AddChild("Growing");
    growing.Add<Sprite>({.picture = "sheet#bottom"});

    for (int frame = 0; frame <= 12; ++frame) {
        growing.SetLocalScale(float(frame) / 12.0f);
        window.Draw();
    }
    EXPECT_EQ(window.Stats().drawCalls, 1);
    EXPECT_EQ(window.Stats().firstLoads, 0);
    EXPECT_EQ(window.Stats().rescales, 0);

    growing.SetLocalScale(3.0f);
    window.Draw();
    window.Draw();
    EXPECT_EQ(window.Stats().rescales, 1);
}

TEST_F(DrawingTest, APicturePreloadedAtTheScaleItIsDrawnAtNeedsNoOtherRaster)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
    Window window({.width = 108, .height = 192});
    constexpr float Enlarged = 3.0f;
    const float drawnAt = Enlarged * Camera::Main().PixelsPerUnit() / ArtUnitsPerWorldUnit;
    Picture::Preload("sheet");
    Picture::PreloadAt("sheet#top", drawnAt);
    Picture::PreloadOver("sheet#bottom", Vec2{400, 400} * drawnAt);
    Root.AddChild("Top").Add<Sprite>({.picture = "sheet#top"});
    Root.AddChild("Bottom").Add<Sprite>({.picture = "sheet#bottom"});
    window.Draw();

    Root.SetLocalScale(Enlarged);
    window.Draw();
    EXPECT_EQ(window.Stats().firstLoads, 0);
    EXPECT_EQ(window.Stats().rescales, 0);
}

TEST_F(DrawingTest, APictureWishedAtTwoNearScalesIsRasterisedOnceAtTheLarger)
{
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    DrawStats stats;
    RasterCache cache(*renderer, 0.1f, Pacing::Smooth, stats);
    Picture::PreloadAt("sheet#top", 2.0f);
    Picture::PreloadAt("sheet#top", 3.0f);
    cache.BeginFrame();
    EXPECT_EQ(cache.Stores(), 1u);

    const PictureSource& top = *Picture::Load("sheet#top").Source();
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame();
        cache.ForPicture(top, false, 3.0f);
        cache.ForPicture(top, false, 2.0f);
    }
    EXPECT_EQ(stats.firstLoads + stats.rescales, 0);
}

TEST_F(DrawingTest, PreloadsAreSparedWhileTheScreenTheyWereMadeForIsShown)
{
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    DrawStats stats;
    RasterCache cache(*renderer, 0.1f, Pacing::Smooth, stats);
    const auto preloaded = [&](std::string_view name) {
        return cache.IsPreloaded(*Picture::Load(name).Source(), false);
    };
    const auto preload = [&](std::string_view name) {
        Picture::Preload(name);
        cache.BeginFrame();
    };
    // The root object is the fight, which meets a new kind of enemy after its start.
    preload("sheet#top");
    preload("sheet#bottom");
    Object& kept = Object::Create("Kept");
    kept.KeepAcrossLoads();
    Object& draft = Object::Create("Draft");
    preload("sheet#spare");
    EXPECT_TRUE(preloaded("sheet#top"));
    EXPECT_TRUE(preloaded("sheet#bottom"));
    EXPECT_TRUE(preloaded("sheet#spare"));

    draft.Destroy();
    Frames();
    EXPECT_FALSE(preloaded("sheet#spare"));
    EXPECT_TRUE(preloaded("sheet#top"));
    Root.SetActive(false);
    EXPECT_FALSE(preloaded("sheet#top"));
    EXPECT_FALSE(preloaded("sheet#bottom"));
}

TEST_F(DrawingTest, OnAFullPageABetterScaleWaitsAndWhatTheLastFrameShowedStays)
{
    // Squares that go on the page's shelves nine abreast, until a hundred and sixty-two fill it.
    constexpr int Squares = 170;
    WriteSquares(Squares, 220);
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32));
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    DrawStats stats;
    RasterCache cache(*renderer, 0.5f, Pacing::Smooth, stats);
    const auto square = [](int i) -> const PictureSource& {
        return *Picture::Load(fmt::format("squares/{}", i)).Source();
    };
    constexpr float Drawn = 2.0f;
    int shown = 0;
    const auto redraw = [&](int except = -1) {
        for (int i = 0; i < shown; ++i) {
            if (i != except) {
                cache.ForPicture(square(i), false, Drawn);
            }
        }
    };
    // Each frame shows all the squares so far and one more, until one has to go alone.
    while (shown < Squares && cache.Textures().BytesAlone() == 0) {
        cache.BeginFrame();
        redraw();
        cache.ForPicture(square(shown++), false, Drawn);
    }
    ASSERT_LT(shown, Squares) << "the page did not fill";
    const int full = stats.firstLoads;
    const std::size_t alone = cache.Textures().BytesAlone();

    // Far larger than its raster, the first square would be made again at once if there were room to spare.
    for (int frame = 0; frame < 3; ++frame) {
        cache.BeginFrame();
        const Region& region = cache.ForPicture(square(0), false, Drawn * 2.0f);
        EXPECT_TRUE(region.texture);
        redraw();
    }
    EXPECT_EQ(stats.rescales, 0);
    EXPECT_EQ(stats.firstLoads, full);
    EXPECT_EQ(cache.Textures().BytesAlone(), alone);

    // A square that has never been drawn has to be, and goes alone rather than take the place of one that the last
    // frame showed; the next square takes the place of one that the last frame left out.
    cache.BeginFrame();
    EXPECT_TRUE(cache.ForPicture(square(shown), false, Drawn).texture);
    redraw();
    EXPECT_EQ(stats.firstLoads, full + 1);
    const std::size_t aloneNow = cache.Textures().BytesAlone();
    EXPECT_GT(aloneNow, alone);
    cache.BeginFrame();
    redraw(1);
    cache.BeginFrame();
    cache.ForPicture(square(shown + 1), false, Drawn);
    redraw(1);
    EXPECT_EQ(stats.firstLoads, full + 2);
    EXPECT_EQ(cache.Textures().BytesAlone(), aloneNow);
}

TEST_F(DrawingTest, ParticlesBurstWhereTheObjectEndsUpAndDieOut)
{
    auto& particles = Root.Add<Particles>({.pictures = {"sheet"}, .burst = 5, .rate = 10, .duration = 0.55f});
    Root.SetPosition({3, 0});
    Frames();
    Root.SetPosition({0, 0});
    ASSERT_EQ(particles.Living().size(), 5u);
    EXPECT_EQ(particles.Living().front().position, Vec2(3, 0));

    Wait(0.8f);
    EXPECT_EQ(particles.Living().size(), 10u);
    Time::SetScale(0.0f);
    Wait(2.0f);
    EXPECT_TRUE(particles.IsAlive());
    Time::SetScale(1.0f);
    Wait(1.0f);
    EXPECT_FALSE(particles.IsAlive());
}

// The frame that ends some lives in the middle of the list moves the others on and keeps them in their order.
TEST_F(DrawingTest, ParticlesThatOutliveOthersMoveOnInTheirOrder)
{
    auto& particles = Root.Add<Particles>({.pictures = {"sheet"},
                                           .burst = 40,
                                           .speed = {1.0f, 3.0f},
                                           .lifetime = {0.05f, 0.5f},
                                           .gravity = {0.0f, -2.0f},
                                           .drag = 1.5f,
                                           .spin = {-90.0f, 90.0f}});
    Frames();
    for (int frame = 0; frame < 40 && particles.IsAlive(); ++frame) {
        const std::vector<Particles::Particle> before(particles.Living().begin(), particles.Living().end());
        Frames();
        const float seconds = Time::Delta();
        const Vec2 pull = Vec2{0.0f, -2.0f} * seconds;
        const float kept = std::exp(-1.5f * seconds);
        std::vector<Particles::Particle> expected;
        for (Particles::Particle particle : before) {
            particle.age += seconds;
            if (particle.age < particle.lifetime) {
                particle.velocity = (particle.velocity + pull) * kept;
                particle.position += particle.velocity * seconds;
                particle.rotation += particle.spin * seconds;
                expected.push_back(particle);
            }
        }
        ASSERT_EQ(particles.Living().size(), expected.size()) << "frame " << frame;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Particles::Particle& living = particles.Living()[i];
            EXPECT_EQ(living.age, expected[i].age) << "frame " << frame << ", particle " << i;
            EXPECT_EQ(living.lifetime, expected[i].lifetime);
            EXPECT_EQ(living.position, expected[i].position);
            EXPECT_EQ(living.velocity, expected[i].velocity);
            EXPECT_EQ(living.rotation, expected[i].rotation);
            EXPECT_EQ(living.picture, expected[i].picture);
        }
    }
    EXPECT_FALSE(particles.IsAlive());
}

// Frame after frame, as marks come and go, and while the game stands still, when the last mark follows the object.
TEST_F(DrawingTest, ATrailReachesItsLengthInTimeBehindAMovingObject)
{
    constexpr float Speed = 3.0f;
    constexpr float Seconds = 0.2f;
    constexpr float Step = 1.0f / 60.0f;
    Trail& trail = Root.AddChild("Streak").Add<Trail>({.seconds = Seconds, .startWidth = 0.2f, .startColor = White});
    Object& streak = trail.GetObject();
    const auto drawnFromTo = [&] {
        BuildDrawList(List);
        std::pair span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const DrawCommand& command : List.Commands()) {
            for (const MeshVertex& vertex : List.VerticesOf(command)) {
                span = {std::min(span.first, vertex.position.x), std::max(span.second, vertex.position.x)};
            }
        }
        return span;
    };
    // Within a few pixels of the canvas: the stroke's soft edge and the tail's last rib.
    const float tolerance = 0.02f * Camera::Main().PixelsPerUnit();
    const float canvasX = Camera::Main().WorldToCanvas({}).x;
    float x = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        x = Speed * Step * float(frame);
        streak.SetPosition({x, 0});
        Frames();
        // Until then the oldest mark is younger than the trail's length, and its end has a width still.
        if (float(frame - 1) * Step > Seconds) {
            const auto [from, to] = drawnFromTo();
            EXPECT_NEAR(from, canvasX + (x - Speed * Seconds) * Camera::Main().PixelsPerUnit(), tolerance)
                << "frame " << frame;
            EXPECT_GT(to, canvasX + x * Camera::Main().PixelsPerUnit()) << "frame " << frame;
        }
    }
    const float tailWhenStopped = drawnFromTo().first;
    Time::SetScale(0.0f);
    for (int frame = 1; frame <= 5; ++frame) {
        streak.SetPosition({x + 0.1f * float(frame), 0});
        Frames();
        const auto [from, to] = drawnFromTo();
        EXPECT_FLOAT_EQ(from, tailWhenStopped);
        EXPECT_GT(to, canvasX + (x + 0.1f * float(frame)) * Camera::Main().PixelsPerUnit());
    }
    Time::SetScale(1.0f);
}

TEST(ShelfPackerTest, PlacesNeverOverlapAndAllRoomComesBack)
{
    for (const auto& [width, height] : {std::pair{256, 256}, std::pair{256, 512}}) {
        ShelfPacker packer(width, height);
        std::vector<ShelfPacker::Place> taken;
        for (int i = 0; i < 2000; ++i) {
            const auto place = packer.Take(1 + i * 7 % 60, 1 + i * 13 % 50);
            if (!place) {
                const auto victim = taken.begin() + i % taken.size();
                packer.GiveBack(*victim);
                taken.erase(victim);
                continue;
            }
            ASSERT_TRUE(place->x + place->width <= width && place->y + place->height <= height);
            for (const auto& other : taken) {
                ASSERT_TRUE(place->x >= other.x + other.width || other.x >= place->x + place->width ||
                            place->y >= other.y + other.height || other.y >= place->y + place->height);
            }
            taken.push_back(*place);
        }
        for (const auto& place : taken) {
            packer.GiveBack(place);
        }
        EXPECT_TRUE(packer.Take(width, height)) << width << "x" << height;
        EXPECT_FALSE(packer.Take(1, 1)) << width << "x" << height;
    }
}

TEST(ShelfPackerTest, ClearingGivesBackTheCheapestRoomAndNothingThatMustStay)
{
    // Four shelves of four tiles, each tile dearer than the one before, and the first left out: it stays.
    ShelfPacker packer(256, 256);
    std::vector<ShelfPacker::Holder> holders;
    const auto first = packer.Take(64, 64);
    for (int i = 1; i < 16; ++i) {
        holders.push_back({*packer.Take(64, 64), float(i)});
    }
    ASSERT_FALSE(packer.Take(1, 1));
    const auto given = [&](const ShelfPacker::Clearing& clearing) {
        std::vector<int> costs;
        for (const std::size_t i : clearing.holders) {
            costs.push_back(int(holders[i].cost));
        }
        std::ranges::sort(costs);
        return costs;
    };

    const auto wide = packer.Clear(128, 64, holders);
    ASSERT_TRUE(wide);
    EXPECT_EQ(given(*wide), (std::vector{1, 2}));
    EXPECT_EQ(wide->cost, 3.0f);
    // Taller than a shelf: whole shelves go, the first one staying.
    const auto tall = packer.Clear(64, 100, holders);
    ASSERT_TRUE(tall);
    EXPECT_EQ(given(*tall), (std::vector{4, 5, 6, 7, 8, 9, 10, 11}));

    holders[5].cost = INFINITY;
    EXPECT_EQ(given(*packer.Clear(64, 100, holders)), (std::vector{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(packer.Clear(64, 250, holders));
    EXPECT_FALSE(packer.Clear(300, 10, holders));

    for (const std::size_t i : wide->holders) {
        packer.GiveBack(holders[i].place);
    }
    const auto place = packer.Take(128, 64);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->y, first->y);
    EXPECT_EQ(place->x, first->x + first->width);
}

TEST(ShelfPackerTest, WhatAClearingGivesBackMakesRoom)
{
    ShelfPacker packer(512, 1024);
    std::vector<ShelfPacker::Holder> holders;
    for (int i = 0; holders.size() < 3000 && i < 20000; ++i) {
        if (const auto place = packer.Take(1 + i * 37 % 90, 1 + i * 53 % 70)) {
            holders.push_back({*place, float(i * 31 % 100)});
        }
    }
    for (int i = 0; i < 200; ++i) {
        const int width = 20 + i * 41 % 300;
        const int height = 20 + i * 67 % 250;
        if (const auto place = packer.Take(width, height)) {
            holders.push_back({*place, float(i)});
            continue;
        }
        const auto clearing = packer.Clear(width, height, holders);
        ASSERT_TRUE(clearing) << width << "x" << height;
        float cost = 0.0f;
        for (const std::size_t holder : clearing->holders) {
            cost += holders[holder].cost;
        }
        EXPECT_EQ(cost, clearing->cost);
        std::vector<std::size_t> given = clearing->holders;
        std::ranges::sort(given, std::greater{});
        for (const std::size_t holder : given) {
            packer.GiveBack(holders[holder].place);
            holders.erase(holders.begin() + std::ptrdiff_t(holder));
        }
        const auto place = packer.Take(width, height);
        ASSERT_TRUE(place) << width << "x" << height;
        holders.push_back({*place, float(i)});
    }
}

} // namespace
