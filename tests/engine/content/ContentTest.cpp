/*
 * Checks how YAML files become assets, templates and scene objects, and how mistakes in them are
 * reported. A few small types list their keys in Describe, and Boot registers them so that the
 * files can name them. Each test makes a world from such files and then either follows the
 * references between the finished objects or takes the errors from the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/content/Library.h"
#include "engine/content/Resources.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using support::TestWorld;
using testing::ElementsAre;
using testing::StartsWith;

enum class Metal { None, Iron, Brass };

struct Rule : Record {};

struct NearRule final : Rule {
    void Describe(Fields& fields) override { fields.Required("point", point); }

    Ref<Transform> point;
};

struct Door;

struct KeyAsset final : Asset {
    void Describe(Fields& fields) override {
        fields.Required("metal", metal);
        fields.Optional("spare", spare);
        fields.Optional("opens", opens);
    }

    Metal metal = Metal::None;
    const KeyAsset* spare = nullptr;
    Template<Door> opens;
};

struct Door final : Component {
    void Describe(Fields& fields) override {
        fields.Required("width", width);
        fields.Optional("color", color);
        fields.Optional("swing", swing);
        fields.Optional("key", key);
        fields.Optional("other", other);
        fields.Optional("rules", rules);
    }

    void Check(Mistakes& mistakes) const override {
        if (width > 100) mistakes.Add(Source(), "too wide");
    }

    int width = 0;
    Color color;
    Curve swing;
    const KeyAsset* key = nullptr;
    Ref<Door> other;
    std::vector<std::shared_ptr<Rule>> rules;
};

TestWorld Boot(const std::string& objects, support::Content content) {
    return TestWorld(objects, std::move(content), support::RegistryOf<Door, KeyAsset, NearRule>());
}

const Ref<Transform>& PointOf(const Door& door) {
    // The cast is unchecked, so the door's first rule must be a NearRule. Without rules, at()
    // throws.
    return static_cast<const NearRule&>(*door.rules.at(0)).point;
}

// Leaf leaves out the required width, so whoever uses it must give one. Right merges Left's keys
// and replaces only other. A path with a leading slash starts at the top of the template here, but
// at the top of the scene in a scene's override.
const support::Content Doors{
    {"Palette", "{kind: Palette, colors: {Rust: '#B04010'}}"},
    {"Leaf", "{Door: {color: [Rust, 0], rules: [{kind: NearRule, point: Knob}]}, children: [{name: Knob}]}"},
    {"Pair", R"(
        children:
          - {name: Left, template: Leaf, Door: &leaf {width: 1, other: ../Right, swing: [[0, 0], [2, 8]]}}
          - {name: Right, template: Leaf, Door: {<<: *leaf, other: /Left}})"},
};

TEST(Content, NestedTemplatesAreOverriddenAndTheirReferencesFollowEachCopy) {
    TestWorld world = Boot(R"([{name: Front, template: Pair},
                               {name: Back, template: Pair, overrides: {Left: {Door: {width: 5, other: /Front/Left}}}}])",
                           Doors);
    const Door& front = world.Get<Door>("Front/Left");
    const Door& back = world.Get<Door>("Back/Left");
    EXPECT_EQ(front.width, 1);
    EXPECT_EQ(back.width, 5);
    // The palette's Rust with an alpha of 0.
    EXPECT_EQ(back.color.ToHex(), "#B0401000");
    // Halfway between the keys (0, 0) and (2, 8), which Right got through the merge.
    EXPECT_EQ(world.Get<Door>("Back/Right").swing.Evaluate(1), 4);
    EXPECT_EQ(front.other->Owner().Path(), "/Front/Right");
    EXPECT_EQ(back.other.Get(), &front);
    EXPECT_EQ(PointOf(back)->Owner().Path(), "/Back/Left/Knob");

    const Door& placed = *Resources::LoadTemplate("Pair").Place().FindInChildren<Door>();
    // Both references must stay within the new copy: from Left to Right and back to the same Left.
    EXPECT_EQ(placed.other->other.Get(), &placed);
    EXPECT_EQ(PointOf(placed)->Owner().Path(), "/Pair(Clone)/Left/Knob");
}

TEST(Content, AssetsAndTemplatesMayReferToEachOtherInCircles) {
    TestWorld world = Boot("[]", {{"Keys/B", "{kind: KeyAsset, metal: [Iron, Brass], spare: Keys/A}"},
                                  {"Keys/A", "{kind: KeyAsset, metal: Brass, spare: Keys/B, opens: Gate}"},
                                  {"KeysOfOthers/C", "{kind: KeyAsset, metal: Iron, spare: {metal: Brass}}"},
                                  {"Gate", "Door: {width: 3, key: Keys/A}"}});
    const std::vector<const KeyAsset*> keys = Resources::LoadAll<KeyAsset>("Keys");
    // KeysOfOthers begins with the same letters but is another folder, so its key must not be
    // counted.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0]->Path(), "Keys/A");
    EXPECT_EQ(keys[0]->spare->spare, keys[0]);
    EXPECT_EQ(keys[0]->opens->key, keys[0]);
    EXPECT_EQ(NameOf(keys[0]->metal), "Brass");
    // The list [Iron, Brass] combines 1 and 2 as bits; 3 has no name and is given as a number.
    EXPECT_EQ(NameOf(keys[1]->metal), "3");
    EXPECT_EQ(Resources::Load<KeyAsset>("KeysOfOthers/C")->spare->metal, Metal::Brass);

    // The wrong sort of file gives nothing: Gate is a template and Keys/A an asset.
    EXPECT_EQ(Resources::Load<KeyAsset>("Gate"), nullptr);
    EXPECT_FALSE(Resources::LoadTemplate<Door>("Keys/A"));
}

TEST(Content, AMistakeIsReportedWithItsFileAndLine) {
    // Each pair is the text of Bad.yaml and how its error goes on after the file name, beginning
    // with the line number. The 100,000 brackets must end in an error and not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"name: X\ncolour: red", "2: unknown key colour"},
        {"name: X\nWindow: {}", "2: unknown component Window"},
        {"Door:\n  width: 1\n  height: 2", "3: unknown key height"},
        {"Door:\n  width: 1.5", "2: width: expected a whole number"},
        {"Door:\n  width: 1\n  width: 2", "3: the key width is given twice"},
        {"Door:\n  width: 101", "1: too wide"},
        {"name: X\nDoor: {}", "2: the required field width of Door is left out"},
        {"children:\n- template: Leaf", "2: the required field width of Door is left out"},
        {"Door:\n  width: 1\n  color: Mauve", "3: color: expected"},
        {"Door:\n  width: 1\n  other: Nowhere", "3: there is no object Nowhere"},
        {"Door:\n  width: 1\n  key: Palette", "3: Palette is not a kind of KeyAsset"},
        {"Door:\n  width: 1\n  rules:\n  - kind: FarRule", "4: unknown kind FarRule"},
        {"Door:\n  width: 1\n  rules:\n  - NearRule", "4: the required field point is left out"},
        {"template: Pair\noverrides:\n  Middle: {}", "3: there is no object Middle to override"},
        {"name: X\nchildren:\n- template: Bad", "3: the template Bad contains itself"},
        {"kind: KeyAsset\nmetal: Gold", "2: metal: expected one of None, Iron, Brass"},
        {"Rect:\n  anchor: [Top, Left]", "2: anchor: expected one of BottomLeft"},
        {"kind: KeyAsset\nmetal: Iron\nopens: Pair", "3: the top object of Pair has no Door"},
        {"kind: Door", "1: Door is not a kind of Asset"},
        {"name: X\nchildren: [{name: Y]", "2: malformed YAML"},
        {"children: &loop [*loop]", "1: malformed YAML"},
        {std::string(100'000, '['), "1: malformed YAML"},
        {"", "1: expected an object"},
    };
    for (const auto& [yaml, mistake] : cases) {
        support::Content content = Doors;
        content["Bad"] = yaml;
        TestWorld world = Boot("[]", content);
        Library::Current().CheckAll();
        // Exactly one error may come, so Doors must have no mistakes of its own and no case may
        // cause a second report.
        EXPECT_THAT(world.log.TakeErrors(), ElementsAre(StartsWith("Bad.yaml:" + mistake))) << yaml.substr(0, 80);
    }
}

TEST(Content, AllMistakesAreReportedAndEachOnlyOnce) {
    TestWorld world =
        Boot("[{template: A}, {template: A}]", {{"A", "Door:\n  width: wide\n  key: Lost"}, {"B", "size: 3"}});
    // Nothing in the scene uses B, so it takes this to find its mistake. A was already read for
    // two objects, and its two mistakes must not be reported again.
    Library::Current().CheckAll();
    EXPECT_THAT(world.log.TakeErrors(),
                ElementsAre(StartsWith("A.yaml:2:"), StartsWith("A.yaml:3:"), StartsWith("B.yaml:1:")));
}

}  // namespace
}  // namespace engine
