/*
 * Turns the words of the command line into an Arguments value, or throws std::invalid_argument
 * with the reason. Parse walks the words once: paths are collected, "--together" sets a flag, and
 * any other option is looked up in a table whose entry converts the following word and stores it.
 * The helpers for numbers all go through Numbers, which does the checking, so a malformed value is
 * refused in one place.
 */
#include "view/Arguments.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace view {

namespace {

/// "1,2.5" or "540x960".
std::vector<float> Numbers(std::string text, std::size_t count = 0) {
    // Both separators become spaces for the stream to skip, so "540x960" gives 540 and 960, and
    // doubled or trailing separators do no harm.
    std::ranges::replace_if(
        text, [](char letter) { return letter == ',' || letter == 'x'; }, ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // The loop ends at the first thing that is not a number. Only when that is the end of the text
    // was everything read: "1,2b" stops at the "b" and is refused, as is a text without numbers. A
    // count of 0 accepts any length.
    if (!stream.eof() || numbers.empty() || (count != 0 && numbers.size() != count)) {
        throw std::invalid_argument("these are not the numbers that the option takes: " + text);
    }
    return numbers;
}

float Number(const std::string& text) {
    return Numbers(text, 1).front();
}

engine::Vec2 Pair(const std::string& text) {
    const std::vector<float> numbers = Numbers(text, 2);
    return {numbers[0], numbers[1]};
}

engine::Vec3 Point(const std::string& text) {
    const std::vector<float> numbers = Numbers(text, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

}  // namespace

// This text and the table in Parse list the options separately, so a new option needs an entry in
// both.
const char* const Arguments::Usage = R"(usage: copyhold-view PATH... [OPTION...]
Draws models, templates, scenes or whole folders of them, by resource path, side by side into one picture.
The game's own components are left out, so everything shows as it is authored.
  --out FILE         the picture to write (view.png)
  --content DIR      where the content is (content)
  --size WxH         of each cell
  --together         puts all paths into one world
  --at X,Y,Z         looks at this point as the game's camera does, instead of framing the whole
  --distance M  --pitch DEGREES  --turn DEGREES
  --seconds T,...    one cell for each of these times; a bare effect is played
  --state NAME       plays this animation state
  --show NAME  --hide NAME    switches the objects of that name; may be repeated
  --dissolve SHARE   --floor COLOUR|none
  --time FRAMES      prints how long a frame takes to draw
)";

Arguments Arguments::Parse(std::span<char* const> words) {
    using Value = const std::string&;
    Arguments parsed;
    // The entries write into parsed by reference. A repeated option overwrites its earlier value,
    // except that "--show" and "--hide" gather theirs; "--time" cuts off the fraction, so 2.9
    // becomes 2 frames.
    const std::map<std::string, std::function<void(Value)>> options{
        {"--out", [&](Value value) { parsed.output = value; }},
        {"--content", [&](Value value) { parsed.contentDirectory = value; }},
        {"--size", [&](Value value) { parsed.size = Pair(value); }},
        {"--at", [&](Value value) { parsed.target = Point(value); }},
        {"--distance", [&](Value value) { parsed.distance = Number(value); }},
        {"--pitch", [&](Value value) { parsed.pitch = Number(value); }},
        {"--turn", [&](Value value) { parsed.turn = Number(value); }},
        {"--seconds", [&](Value value) { parsed.seconds = Numbers(value); }},
        {"--state", [&](Value value) { parsed.state = value; }},
        {"--show", [&](Value value) { parsed.shown.push_back(value); }},
        {"--hide", [&](Value value) { parsed.hidden.push_back(value); }},
        {"--dissolve", [&](Value value) { parsed.dissolve = Number(value); }},
        {"--floor", [&](Value value) { parsed.floor = value; }},
        {"--time", [&](Value value) { parsed.timedFrames = static_cast<int>(Number(value)); }}};

    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string word = words[index];
        if (word == "--together") {
            // Handled apart from the table because it takes no value.
            parsed.isTogether = true;
        } else if (!word.starts_with("-")) {
            parsed.paths.push_back(word);
        } else if (options.contains(word) && index + 1 < words.size()) {
            // The next word is the value whatever it looks like, which lets "--turn -30" work;
            // moving the index on keeps it from being read again as a path or an option.
            options.at(word)(words[++index]);
        } else {
            // Reached by an unknown option and also by a known one that stands last without its
            // value. A path that starts with "-" ends up here too.
            throw std::invalid_argument("unknown or incomplete option " + word);
        }
    }
    if (parsed.paths.empty()) throw std::invalid_argument("there is no path to draw");
    return parsed;
}

}  // namespace view
