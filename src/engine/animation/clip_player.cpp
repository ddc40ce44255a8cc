/*
 * Runs one clip at a time for its object. The loader adds clips, OnLoad binds their tracks to the
 * puppet's joints, and every start goes through Begin. OnAnimate moves time on through Advance,
 * which raises events, wraps loops and calls Finish at the end; OnBeforeDraw turns the time into a
 * pose. A listener may start, stop or hide clips from inside an event, so each such change bumps
 * take_, and Advance gives up when it sees that.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"

namespace ember {
namespace {

// Complete stops a loop at once when it is no further than this past its start.
constexpr double kLoopStartSeconds = 0.1;

const TemplateDetail kClip{
    "clip", [](Object& object, const TemplateNode& node) { object.GetOrAdd<ClipPlayer>().AddClip(node); }};
const TemplateDetail kHide{
    "hide", [](Object& object, const TemplateNode& node) { object.GetOrAdd<ClipPlayer>().AddHidden(node); }};

}  // namespace

void ClipPlayer::Play(std::string_view name, double speed) {
    Entry* entry = EntryNamed(name);
    if (!entry) return;
    SetSpeed(name, speed);
    // A faster clip fades in faster: a blend of 0.2 takes 0.1 at speed 2, but stays 0.2 at speed
    // 0.5.
    CrossFade(name, entry->clip.blend / std::max(speed, 1.0));
}

void ClipPlayer::CrossFade(std::string_view name, double seconds) {
    Entry* entry = EntryNamed(name);
    if (!entry) return;
    current_clip_ = entry->clip.name;
    Begin(*entry, seconds);
}

Wait ClipPlayer::PlayAndWait(std::string_view name) {
    if (const Clip* clip = Find(name)) CrossFade(name, clip->blend);
    // Keeps a copy of the name, as the view may not outlive the wait, and a Ref, so that the wait
    // ends with the player. It also ends when another clip takes over.
    return Until(
        [self = Ref<ClipPlayer>(this), name = std::string(name)] { return !self || !self->IsPlaying(name); });
}

void ClipPlayer::CompleteAndPlay(std::string_view name) {
    Entry* entry = EntryNamed(name);
    if (!entry) return;
    if (playing_) {
        // Finish starts it. A later call replaces it, and a loop has to be completed or stopped
        // first.
        queued_ = entry;
    } else {
        Begin(*entry, entry->clip.blend);
    }
}

void ClipPlayer::Complete(std::string_view name) {
    if (!IsPlaying(name)) return;
    // Advance stops at the end of the present pass; starting the clip again through Begin takes
    // this back.
    last_loop_ = true;
    if (shown_->clip.loop && time_ <= kLoopStartSeconds) {
        time_ = 0;
        Stop();
    }
}

void ClipPlayer::Stop(std::string_view name) {
    current_clip_.clear();
    if (IsPlaying(name)) Finish();
}

void ClipPlayer::Stop() {
    current_clip_.clear();
    if (playing_) Finish();
}

void ClipPlayer::SetSpeed(std::string_view name, double speed) {
    if (Entry* entry = EntryNamed(name)) entry->speed = speed > 0 ? speed : 0;
}

void ClipPlayer::SetBool(std::string_view parameter, bool value) {
    for (Entry& entry : entries_) {
        if (entry.clip.when == parameter) entry.wanted = value;
    }
    // Clips are tried in the order they were added. One that is already shown, even if it has
    // ended, is not started again.
    auto chosen = std::ranges::find_if(entries_, &Entry::wanted);
    if (chosen == entries_.end()) {
        chosen = std::ranges::find_if(entries_, [](const Entry& entry) { return entry.clip.automatic; });
    }
    if (chosen != entries_.end() && &*chosen != shown_) Begin(*chosen, chosen->clip.blend);
}

void ClipPlayer::SetTime(double time) {
    if (!shown_) return;
    const Clip& clip = shown_->clip;
    time_ = std::clamp(time, 0.0, clip.length);
    // An event exactly at the new time is still to come; earlier ones are skipped.
    next_event_ = std::ranges::lower_bound(clip.events, time_, {}, &Clip::Event::time) - clip.events.begin();
    fade_left_ = 0;
    ++take_;
    ShowPose();
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.clip.name == name; });
    return found == entries_.end() ? nullptr : &found->clip;
}

std::vector<std::string> ClipPlayer::GetClipNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.clip.name);
    return names;
}

void ClipPlayer::AddClip(const TemplateNode& node) {
    Entry entry{.clip = Clip::Read(node)};
    // A template may replace one clip of a set that it includes.
    if (Entry* earlier = EntryNamed(entry.clip.name)) {
        *earlier = std::move(entry);
    } else {
        // shown_ and queued_ point into entries_, so clips have to be added before any of them
        // plays.
        entries_.push_back(std::move(entry));
    }
}

void ClipPlayer::AddHidden(const TemplateNode& node) {
    for (std::string& name : Words(node.Require("target"))) hidden_.push_back(std::move(name));
}

void ClipPlayer::OnLoad(const TemplateNode& node) {
    ignore_time_scale = node.Flag("ignore-time-scale");
    for (Entry& entry : entries_) {
        for (const Clip::Track& track : entry.clip.tracks) {
            // One joint for each track, in the same order, as Puppet::Show pairs them by index.
            entry.joints.push_back(puppet_.Joint(object(), track.target, node));
        }
    }
    for (const std::string& name : hidden_) puppet_.HideAtRest(puppet_.Joint(object(), name, node));
    puppet_.Rest();
}

void ClipPlayer::OnEnable() {
    for (Entry& entry : entries_) {
        if (entry.clip.automatic && !playing_) Begin(entry, 0);
    }
}

void ClipPlayer::OnDisable() {
    for (Entry& entry : entries_) entry.wanted = false;
    shown_ = nullptr;
    queued_ = nullptr;
    playing_ = false;
    ++take_;
    puppet_.Rest();
}

void ClipPlayer::OnAnimate() {
    if (!playing_) return;
    const Time& clock = Time::main();
    // Only a scale of exactly 0 is bypassed; in slow motion the clip slows down too.
    const double seconds = ignore_time_scale && clock.scale == 0
                               ? std::min(clock.unscaled_delta, Time::kLongestDelta)
                               : clock.delta;
    fade_left_ = std::max(fade_left_ - seconds, 0.0);
    Advance(seconds * shown_->speed);
}

void ClipPlayer::OnBeforeDraw() {
    if (playing_) ShowPose();
}

ClipPlayer::Entry* ClipPlayer::EntryNamed(std::string_view name) {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.clip.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

void ClipPlayer::Begin(Entry& entry, double fade_seconds) {
    last_loop_ = false;
    if (playing_ && shown_ == &entry) return;
    // Has to come before the new clip is posed, so that the fade starts from what the objects show
    // now.
    if (fade_seconds > 0) puppet_.Remember();
    fade_seconds_ = fade_left_ = std::max(fade_seconds, 0.0);
    shown_ = &entry;
    playing_ = true;
    time_ = 0;
    next_event_ = 0;
    ++take_;
}

void ClipPlayer::Advance(double seconds) {
    const Clip& clip = shown_->clip;
    const unsigned take = take_;
    time_ += seconds;
    while (true) {
        while (next_event_ < clip.events.size() && clip.events[next_event_].time <= time_) {
            on_event.Raise(clip.events[next_event_++].name);
            if (take != take_) return;
        }
        if (time_ < clip.length) return;
        if (!clip.loop || last_loop_) break;
        // With events, one length comes off at a time so that each pass raises its own: at length
        // 0.5, a time of 1.3 becomes 0.8 and then 0.3. Without events, fmod gets there in one
        // step.
        time_ = clip.events.empty() ? std::fmod(time_, clip.length) : time_ - clip.length;
        next_event_ = 0;
    }
    // A loop stops in its opening pose, any other clip in its closing one.
    time_ = clip.loop ? 0 : clip.length;
    fade_left_ = 0;
    if (last_loop_) current_clip_.clear();
    Finish();
}

// The last pose is set even when nothing is drawn: touches are tested against it.
void ClipPlayer::Finish() {
    playing_ = false;
    ++take_;
    // Has to come before Begin, which remembers this pose to fade from. As playing_ is already
    // false, a clip queued behind itself starts over.
    ShowPose();
    if (Entry* next = std::exchange(queued_, nullptr)) Begin(*next, next->clip.blend);
}

void ClipPlayer::ShowPose() {
    // With 0.1 left of a 0.4 second fade, the weight is 0.75.
    const double weight = fade_left_ > 0 ? 1 - fade_left_ / fade_seconds_ : 1;
    puppet_.Show(shown_->clip, shown_->joints, time_, weight);
}

}  // namespace ember
