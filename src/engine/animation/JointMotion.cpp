/*
 * Turns the channels authored for a joint into tracks, and samples those tracks into a pose.
 * ReadValue looks up each channel's name, has ReadKeys read its keys and stores a track if their
 * times rise within the clip. PoseAt later lays the channels over a rest pose, one after another.
 */
#include "engine/animation/JointMotion.h"

#include <algorithm>
#include <string_view>

#include "engine/content/Values.h"

namespace engine {

namespace {

struct ChannelName {
    std::string_view name;
    JointPose::Part part;
    Vec3 axes;
};

constexpr std::array<ChannelName, 10> ChannelNames{{
    {"x", JointPose::Position, Right},
    {"y", JointPose::Position, Up},
    {"z", JointPose::Position, Forward},
    {"pitch", JointPose::Rotation, Right},
    {"yaw", JointPose::Rotation, Up},
    {"roll", JointPose::Rotation, Forward},
    {"scale", JointPose::Scale, {1, 1, 1}},
    {"scaleX", JointPose::Scale, Right},
    {"scaleY", JointPose::Scale, Up},
    {"scaleZ", JointPose::Scale, Forward},
}};

std::vector<Track::Key> ReadKeys(const Node& node, Reader& reader) {
    // At least one key is made, so that a single value has a place to go and RiseWithinClip can
    // call front and back.
    std::vector<Track::Key> keys(std::max<std::size_t>(node.items.size(), 1));
    if (node.items.empty()) ReadValue(keys.front().value, node, reader);

    for (std::size_t index = 0; index < node.items.size(); ++index) {
        const Node& item = node.items[index];
        ReadValue(keys[index].value, item, reader);
        if (node.IsMap()) {
            // In a map the item's key is the time, so it is wrapped in a scalar node to be read,
            // and its errors reported, like any other value.
            ReadValue(keys[index].time, Node{Node::Type::Scalar, "", item.key, {}, item.location}, reader);
        } else if (index > 0) {
            // Three values get the times 0, 0.5 and 1. An index above 0 means at least two keys,
            // so the divisor is never 0.
            keys[index].time = static_cast<float>(index) / static_cast<float>(keys.size() - 1);
        }
    }
    return keys;
}

bool RiseWithinClip(const std::vector<Track::Key>& keys) {
    // Finds a neighbouring pair whose first time is equal to or above its second, so two keys at
    // the same time are refused too.
    const bool doRise = std::ranges::adjacent_find(keys, std::greater_equal(), &Track::Key::time) == keys.end();
    return doRise && keys.front().time >= 0 && keys.back().time <= 1;
}

}  // namespace

JointPose JointMotion::PoseAt(float time, bool isLooping) const {
    JointPose pose;
    for (const Channel& channel : channels) {
        Vec3& part = pose.parts[channel.part];
        // Axes of 1 take the track's value and axes of 0 keep what was there: scaleY at 2 turns a
        // scale of (1, 1, 1) into (1, 2, 1). A later channel on the same axis replaces the earlier
        // one.
        part = glm::mix(part, Vec3(channel.track.ValueAt(time, isLooping)), channel.axes);
    }
    return pose;
}

void ReadValue(JointMotion& motion, const Node& node, Reader& reader) {
    if (!reader.Expect(node.IsMap(), node, "a map of channels")) return;

    for (const Node& entry : node.items) {
        const auto channel = std::ranges::find(ChannelNames, entry.key, &ChannelName::name);
        if (channel == ChannelNames.end()) {
            reader.Fail(entry, "unknown channel {}", entry.key);
        } else if (const auto keys = ReadKeys(entry, reader); RiseWithinClip(keys)) {
            motion.channels.push_back({channel->part, channel->axes, Track(keys)});
        } else {
            // A refused channel is left out, and reading goes on with the next, so one pass can
            // report several mistakes.
            reader.Fail(entry, "the times of {} must rise, from 0 to at most 1", entry.key);
        }
    }
}

}  // namespace engine
