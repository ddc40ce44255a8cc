/*
 * Turns a <clip> element into a Clip and evaluates its curves. Clip::Read settles the beats and
 * the length first, because the keys of each track are placed in time by them. ReadCurves then
 * goes through a track channel by channel, with ReadKeys parsing the list and SpreadUntimed
 * filling in the times. During play, ValueAt gives a curve's value, and the curve's write function
 * applies it to a Pose.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/template_node.h"

namespace ember {
namespace {

using Keys = std::vector<Curve::Key>;

// Marks a key still without a time; SpreadUntimed replaces it before the curve is kept.
constexpr double kUntimed = -1;

struct Channel {
    std::string_view name;
    void (*write)(Pose&, double);
};

// All but opacity add to or multiply what the pose holds, so tracks on one object combine; a
// squash of 1.2 gives 0.8 wide and 1.2 tall. Opacity overwrites, which lets a track show an object
// whose rest opacity is 0.
constexpr Channel kChannels[] = {
    {"x", [](Pose& pose, double value) { pose.offset.x += value; }},
    {"y", [](Pose& pose, double value) { pose.offset.y += value; }},
    {"turn", [](Pose& pose, double value) { pose.turn += value; }},
    {"scale", [](Pose& pose, double value) { pose.stretch = pose.stretch * value; }},
    {"scale-x", [](Pose& pose, double value) { pose.stretch.x *= value; }},
    {"scale-y", [](Pose& pose, double value) { pose.stretch.y *= value; }},
    {"squash", [](Pose& pose, double value) { pose.stretch = pose.stretch * Vec2(2 - value, value); }},
    {"opacity", [](Pose& pose, double value) { pose.opacity = std::clamp(value, 0.0, 1.0); }},
};

Ease EaseNamed(const TemplateNode& node, std::string_view name) {
    const auto ease = EnumFromName<Ease>(name);
    if (!ease) node.Fail(fmt::format("names the unknown ease {}", name));
    return *ease;
}

// A list of "[seconds:]value [ease]". A key that names no ease takes its beat's, if there is a beat for each.
Keys ReadKeys(const TemplateNode& node, std::string_view list, Ease ease, const Keys& beats) {
    const std::vector<std::string> entries = Split(list, ',');
    const bool on_beats = entries.size() == beats.size() && !Contains(list, ":");
    Keys keys;
    for (const std::string& entry : entries) {
        const std::vector<std::string> words = Words(entry);
        const std::vector<std::string> numbers = Split(words.empty() ? "" : words.front(), ':');
        // A lone number is both front and back, and counts as the value; "0.3:12" gives time 0.3
        // and value 12.
        const auto first = TryParse<double>(numbers.front());
        const auto value = TryParse<double>(numbers.back());
        if (!first || !value || numbers.size() > 2 || words.size() > 2) {
            node.Fail(fmt::format("has the malformed key \"{}\"", Trim(entry)));
        }
        Curve::Key key{numbers.size() == 2 ? *first : kUntimed, *value, ease};
        // A beat's value is in seconds, so it becomes this key's time; keys.size() is the index of
        // the present entry.
        if (on_beats) key = {beats[keys.size()].value, *value, beats[keys.size()].ease};
        if (words.size() == 2) key.ease = EaseNamed(node, words.back());
        keys.push_back(key);
    }
    return keys;
}

// Needs at least one key. A lone untimed key lands on 0, since the front is settled before the
// back.
void SpreadUntimed(Keys& keys, double length) {
    if (keys.front().time == kUntimed) keys.front().time = 0;
    if (keys.back().time == kUntimed) keys.back().time = length;
    for (size_t i = 1; i < keys.size(); ++i) {
        size_t timed = i;
        while (keys[timed].time == kUntimed) ++timed;
        // Steps evenly towards the next timed key: with 0, ?, ?, 1 the second key goes a third of
        // the way, to 1/3, and the third goes half of what is left, to 2/3.
        keys[i].time = Lerp(keys[i - 1].time, keys[timed].time, 1.0 / static_cast<double>(timed - i + 1));
    }
}

std::vector<Curve> ReadCurves(const TemplateNode& track, double length, Ease ease, const Keys& beats) {
    if (const std::string* own = track.Find("ease")) ease = EaseNamed(track, *own);
    std::vector<Curve> curves;
    for (const auto& [name, write] : kChannels) {
        const std::string* list = track.Find(name);
        if (!list) continue;
        Keys keys = ReadKeys(track, *list, ease, beats);
        SpreadUntimed(keys, length);
        // Equal times pass, and make the value jump.
        if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time) || keys.back().time > length) {
            track.Fail(fmt::format("has keys of {} out of order or beyond the clip's length", name));
        }
        curves.push_back({write, std::move(keys)});
    }
    return curves;
}

// Has to follow the lookups of an element, so that a misspelt attribute is refused instead of
// ignored.
void RefuseUnreadAttributes(const TemplateNode& node) {
    for (const auto& attribute : node.attributes) {
        if (!attribute.read) node.Fail(fmt::format("has no use for the attribute {}", attribute.name));
    }
}

}  // namespace

double Curve::ValueAt(double time) const {
    // Finds the first key later than `time`, so the divisor below cannot be 0, even where two keys
    // share a time. Before the first key and after the last, the end value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Clip Clip::Read(const TemplateNode& node) {
    const Ease ease = EaseNamed(node, node.Text("ease", "in_out_sine"));
    const Keys beats = node.Has("beats") ? ReadKeys(node, node.Text("beats"), ease, {}) : Keys{};
    Clip clip{.name = node.Require("name"),
              .length = node.Number("length", beats.empty() ? 0 : beats.back().value),
              .blend = node.Number("blend"),
              .loop = node.Flag("loop"),
              .automatic = node.Flag("auto"),
              .when = node.Text("when")};
    if (clip.length <= 0) node.Fail("needs a length");
    RefuseUnreadAttributes(node);

    for (const TemplateNode& child : node.children) {
        if (child.tag == "event") {
            const Event event{child.Number("time"), child.Require("name")};
            // Keeps events in order of time, and those at the same time in template order.
            clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &Event::time), event);
            if (event.time > clip.length) child.Fail("lies beyond the clip's length");
        } else if (child.tag == "track") {
            const std::vector<Curve> curves = ReadCurves(child, clip.length, ease, beats);
            std::vector<std::string> targets = Words(child.Text("target"));
            // No target means one empty name, which stands for the object itself.
            if (targets.empty()) targets.emplace_back();
            for (std::string& target : targets) clip.tracks.push_back({std::move(target), curves});
        } else {
            child.Fail("is neither a track nor an event");
        }
        RefuseUnreadAttributes(child);
    }
    return clip;
}

}  // namespace ember
