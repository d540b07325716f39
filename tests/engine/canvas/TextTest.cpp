/*
 * Checks how marked-up text is read into coloured symbols and how a block of text is fitted into a
 * given room.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Font.h"
#include "engine/canvas/RichText.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextBlock.h"
#include "engine/content/Mistakes.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(RichText, ShowsWhatIsNoTagAsItStands) {
    // The left side is markup, the right side what is shown. Each byte that cannot be decoded
    // becomes its own replacement character: a character cut off after two of its three bytes
    // gives two, an encoded surrogate three.
    const std::pair<std::string, std::string> cases[] = {
        {"</color>a<#FF0000FF>b</color><br><sprite name=\"Coin\">血", "ab\n血"},
        {"1 < 2 <b> <#GG0000FF> <sprite name=\">", "1 < 2 <b> <#GG0000FF> <sprite name=\">"},
        {"<<br>", "<\n"},
        {"a\xE8\xA1", "a\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {RichText::Escape("<#FF0000FF><lt></color>😀"), "<#FF0000FF><lt></color>😀"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Plain(markup), plain);
}

TEST(RichText, NestsColours) {
    const auto symbols = RichText::Parse("<#FF0000FF>a<#0000FFFF>b</color>c</color>d");
    const Color red{1, 0, 0, 1};
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[0].color, red);
    EXPECT_EQ(symbols[1].color, (Color{0, 0, 1, 1}));
    // Closing the inner colour returns to the outer one; outside of both there is none.
    EXPECT_EQ(symbols[2].color, red);
    EXPECT_EQ(symbols[3].color, std::nullopt);
}

TEST(Text, ReportsAnInlineSpriteThatDoesNotExist) {
    support::TestWorld world(R"([{name: Price, Text: {text: '<sprite name="coin"><sprite name="Pearl">'}}])", {}, {},
                             "content");
    Mistakes mistakes;
    world.Get<Text>().Check(mistakes);

    EXPECT_THAT(world.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("inline sprite \"Pearl\"")));
}

TEST(TextBlock, NeverLeavesItsRoom) {
    support::TestWorld world;
    const Vec2 room(200, 60);
    const auto fit = [&](const std::string& text, bool wraps) {
        const TextBlock block = TextBlock::Fit(text, {room, 24, Anchor::Center, wraps});
        // A box equals its intersection with the room only if no part of it sticks out.
        EXPECT_EQ(block.bounds.Intersection({Vec2(0), room}), block.bounds) << text;
        return block;
    };

    EXPECT_EQ(fit("Short", false).fontSize, 24);
    EXPECT_LT(fit("Two lines of a few words", false).fontSize, 24);
    EXPECT_EQ(fit("Two lines of a few words", true).fontSize, 24);
    // Without a space to break at, the line still wraps between characters.
    EXPECT_EQ(fit("攻攻攻攻攻攻攻攻攻攻攻攻", true).fontSize, 24);
    for (const bool wraps : {false, true}) {
        // Neither shrinking nor wrapping makes room for this many letters, so the text is cut off
        // and ends in an ellipsis.
        EXPECT_EQ(fit(std::string(500, 'W'), wraps).pieces.back().glyph->character, U'…');
    }
}

}  // namespace
}  // namespace engine
