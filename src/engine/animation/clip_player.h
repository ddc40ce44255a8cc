#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/animation/puppet.h"

namespace ember {

// Plays an object's named clips (see clip.h), one at a time. A name that it has no clip for is ignored. A
// clip that ends or is stopped leaves its pose standing; hiding the object stops it and restores the rest
// pose. Time and events advance every frame, but poses are worked out only in frames that are drawn.
class ClipPlayer : public Component {
public:
    // Keeps the clip running while game time is stopped.
    bool ignore_time_scale = false;
    // Raised with the name of each <event> that the clip reaches, however long the frame was.
    Signal<const std::string&> on_event;

    // A clip that is playing already goes on from where it is. It keeps `speed` for later starts.
    void Play(std::string_view name, double speed = 1);
    void CrossFade(std::string_view name, double seconds);
    // Plays, and gives a wait that lasts while that clip does.
    Wait PlayAndWait(std::string_view name);
    // Starts the clip once none plays.
    void CompleteAndPlay(std::string_view name);
    // Lets a looping clip run to the start of its loop, and stops it there.
    void Complete(std::string_view name);
    void Stop(std::string_view name);
    void Stop();

    // A clip at speed 0 still counts as playing.
    void SetSpeed(std::string_view name, double speed);
    // Of the clip that plays; 0 when none does.
    double speed() const { return playing_ ? shown_->speed : 0; }
    void Pause(std::string_view name) { SetSpeed(name, 0); }
    void Resume(std::string_view name) { SetSpeed(name, 1); }

    // Fades to the first clip whose `when` names a parameter that is true, or else to the `auto` clip.
    // Hiding the object makes every parameter false.
    void SetBool(std::string_view parameter, bool value);

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && shown_->clip.name == name; }
    // The name last given to Play, CrossFade or PlayAndWait; empty after Stop and Complete.
    const std::string& current_clip() const { return current_clip_; }
    // Seconds into the clip, or into its present loop.
    double time() const { return time_; }
    // Jumps there without raising the events between.
    void SetTime(double time);

    // None when there is no such clip.
    const Clip* Find(std::string_view name) const;
    std::vector<std::string> GetClipNames() const;

    // For the template loader.
    void AddClip(const TemplateNode& node);
    void AddHidden(const TemplateNode& node);

private:
    struct Entry {
        Clip clip;
        std::vector<size_t> joints;
        double speed = 1;
        bool wanted = false;
    };

    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void OnBeforeDraw() override;

    Entry* EntryNamed(std::string_view name);
    void Begin(Entry& entry, double fade_seconds);
    void Advance(double seconds);
    void Finish();
    void ShowPose();

    std::vector<Entry> entries_;
    std::vector<std::string> hidden_;
    Puppet puppet_;
    std::string current_clip_;

    // The clip that plays, or whose last pose stands.
    Entry* shown_ = nullptr;
    Entry* queued_ = nullptr;
    bool playing_ = false;
    bool last_loop_ = false;
    double time_ = 0;
    double fade_seconds_ = 0;
    double fade_left_ = 0;
    size_t next_event_ = 0;
    // Changes whenever playing starts, stops or jumps, which an event's listener may cause.
    unsigned take_ = 0;
};

}  // namespace ember
