// copyhold-view: draws content into a picture without a display and without running the game.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "platform/window/Window.h"
#include "view/Studio.h"

namespace {

using engine::Picture;
using view::Arguments;

constexpr engine::Vec2 SmallCell{280, 280};
constexpr engine::Vec2 LargeCell{640, 640};
constexpr int SheetWidth = 1700;

/// The viewer knows only the engine's classes, so the game's are no mistakes here.
class EngineOnlyLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        if (message.find("unknown component") == std::string_view::npos) engine::Log::Print(level, message);
    }
};

// Needs at least one cell, and all cells the size of the first. Eight cells 280 wide give 1700 /
// 280 = 6 columns and 2 rows, a sheet of 1680 by 560. A cell wider than the sheet still gets one
// column.
Picture ContactSheet(const std::vector<Picture>& cells) {
    const int width = cells.front().width, height = cells.front().height, count = static_cast<int>(cells.size());
    const int columns = std::clamp(SheetWidth / width, 1, count);
    Picture sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (int index = 0; index < count; ++index) {
        // Pixel rows count from the bottom, so the first row of cells gets the highest ones. In
        // that sheet cell 0 starts at left 0, bottom 280, and cell 7 at left 280, bottom 0.
        const int left = index % columns * width, bottom = sheet.height - (index / columns + 1) * height;
        for (int y = 0; y < height; ++y) {
            std::copy_n(&cells[index].pixels[y * width * 4], width * 4,
                        &sheet.pixels[((bottom + y) * sheet.width + left) * 4]);
        }
    }
    return sheet;
}

// Expects at least one frame. Advancing the world stays outside the measured span; Draw and Finish
// are both inside it.
void PrintTiming(view::Studio& studio, engine::Renderer& renderer, engine::Edges edges, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        studio.RunFor(engine::Time::PhysicsStep);
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw(edges);
        renderer.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting puts the best time first and the median in the middle; for an even count the upper
    // of the two middle values is printed.
    std::ranges::sort(times);
    fmt::print("  {} edges: {:.1f} ms a frame (median), {:.1f} ms at best\n", engine::NameOf(edges),
               times[times.size() / 2], times.front());
}

void Draw(const Arguments& arguments) {
    view::Studio studio(arguments);
    std::vector<std::vector<std::string>> subjects;
    for (const std::string& path : studio.Subjects()) {
        // Joined subjects share a single group and so one picture per time; otherwise each path
        // opens its own group.
        if (subjects.empty() || !arguments.isTogether) subjects.emplace_back();
        subjects.back().push_back(path);
    }

    const bool isSheet = subjects.size() * arguments.seconds.size() > 1;
    // Only the first path decides this for the whole run, as all cells share one window size.
    const bool isPhone = arguments.target || arguments.paths.front().starts_with("Ui");
    const engine::Vec2 size = arguments.size.value_or(isPhone   ? engine::Screen::Size()
                                                      : isSheet ? SmallCell
                                                                : LargeCell);
    platform::Window window(
        {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .isOffscreen = true});

    std::vector<Picture> cells;
    for (const std::vector<std::string>& paths : subjects) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path becomes the
        // name.
        const std::string name = paths.front().substr(paths.front().rfind('/') + 1);
        for (const float seconds : arguments.seconds) {
            // The world is built anew for each time, so every entry counts from the start and not
            // from the previous picture.
            studio.PutUp(paths, seconds, isSheet ? name : "");
            cells.push_back(window.Capture());
        }
        fmt::print("{}: {} triangles drawn\n", name, window.GetRenderer().TriangleCount());
        if (arguments.timedFrames <= 0) continue;
        // Timing carries on from the last picture's world, and the second pass starts where the
        // first left off.
        for (const engine::Edges edges : {engine::Edges::Smooth, engine::Edges::Jagged}) {
            PrintTiming(studio, window.GetRenderer(), edges, arguments.timedFrames);
        }
    }
    // A single cell makes a sheet of exactly its own size, so one picture needs no separate case.
    ContactSheet(cells).SavePng(arguments.output);
}

}  // namespace

int main(int argc, char** argv) {
    const EngineOnlyLog log;
    try {
        Draw(Arguments::Parse({argv + 1, argv + argc}));
        return 0;
    } catch (const std::invalid_argument& mistake) {
        // This handler has to precede the general one, since std::invalid_argument is also a
        // std::exception. Misuse exits with 2 and the usage text, other failures with 1.
        fmt::print(stderr, "{}\n{}", mistake.what(), Arguments::Usage);
        return 2;
    } catch (const std::exception& failure) {
        engine::Log::Print(engine::LogLevel::Error, failure.what());
        return 1;
    }
}
