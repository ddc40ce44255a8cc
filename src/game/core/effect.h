#pragma once

#include "game/core/content.h"

namespace ember {

// A short-lived pooled visual. Take it from the pool, place it and Play it; it goes back by itself.
class IEffect : public IContent {
public:
    // Activates it, and launches it a frame later. Nothing while it is under way.
    void Play();
    // Returns it to the pool.
    void OnKill() override;

    bool kill_after_lifetime = true;
    bool is_started = false;

protected:
    virtual void Launch() = 0;
    virtual bool IsComplete() = 0;
    // An override calls this form too.
    virtual void Reset() { is_started = false; }

    // The clip of that name, with its sound.
    void PlayClip(const std::string& name);
    bool IsClipPlaying() const;

    void OnDisable() override { Reset(); }

private:
    Routine Live();

    RoutineHandle life_routine_;
};

// An effect that is one clip: "effect", unless its template says clip="...".
class AnimationEffect : public IEffect {
protected:
    void OnLoad(const TemplateNode& node) override;
    void Launch() override { PlayClip(clip_); }
    bool IsComplete() override { return !IsClipPlaying(); }

private:
    std::string clip_ = "effect";
};

}  // namespace ember
