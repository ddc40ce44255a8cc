// Keyframed clips, as templates describe them. A <clip> gives the object around it a ClipPlayer:
//
//     <clip name="swing" beats="0, 0.1 out_quad, 0.2 in_quad, 0.5">
//       <track target="arm" turn="0, 120, -60, 0"/>              one key for each beat
//       <track target="head hat" y="0, 0.3:12 out_back, 0"/>     or keys of its own: [seconds:]value [ease]
//       <event time="0.2" name="OnAttack"/>
//     </clip>
//     <hide target="streak"/>                                    unseen, unless a track sets its opacity
//
// A clip takes `length` (default: its last beat), `loop`, `ease` (how a key is reached unless it says
// otherwise; default in_out_sine), `blend` (seconds over which Play eases out of the pose before), `auto`
// (starts whenever the object is shown) and `when` (see ClipPlayer::SetBool). Keys without a time or a beat
// are spread evenly.
//
// A track moves the named descendants, or the object itself without `target`. Its channels add to the rest
// transform: x, y, turn; or multiply it: scale, scale-x, scale-y, squash (taller and thinner above 1),
// opacity. To share clips, put them in a template of their own and include that.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace ember {

// One channel of a pose over time.
struct Curve {
    struct Key {
        double time = 0;
        double value = 0;
        Ease ease = Ease::linear;
    };

    double ValueAt(double time) const;

    void (*write)(Pose&, double) = nullptr;
    std::vector<Key> keys;
};

struct Clip {
    struct Track {
        // Empty for the player's own object.
        std::string target;
        std::vector<Curve> curves;
    };
    struct Event {
        double time = 0;
        std::string name;
    };

    // Throws, naming file and line, when the element is at fault.
    static Clip Read(const TemplateNode& node);

    std::string name;
    double length = 0;
    double blend = 0;
    bool loop = false;
    bool automatic = false;
    std::string when;
    std::vector<Track> tracks;
    // In order of time.
    std::vector<Event> events;
};

}  // namespace ember
