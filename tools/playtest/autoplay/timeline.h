#pragma once

#include <map>
#include <string>
#include <vector>

namespace ember::playtest {

// Watches the player frame by frame, and notes when things first happen and how long nothing does.
class Timeline {
public:
    Timeline();

    void Advance(double seconds);
    // Runs of a special mode, automatic or played, by the name that `first` gives it.
    void NoteRuns(const std::string& mode, int runs);
    double now() const { return now_; }
    // One line; docs/playtest.md describes it.
    std::string ToJson() const;

private:
    struct Standing {
        static Standing OfPlayer();

        int stage = 0;
        int level = 0;
        // Different weapons, rings and pendants.
        int items = 0;
        int summons = 0;
        int weapon_levels = 0;
        int limit_breaks = 0;
        // Of the special modes; the player's own count.
        int runs = 0;
        // Levels bought in the core (limit-breaks too), the skills, the workouts, the tier abilities and the
        // arts, and the tier grade.
        int core = 0;
        int skills = 0;
        int workouts = 0;
        int tier_abilities = 0;
        int tier = 0;
        int arts = 0;
        // The mech's parts owned, and whether they are all there.
        int parts = 0;
        bool mech = false;
    };

    void NoteFirst(const std::string& milestone, bool happened);

    double now_ = 0;
    Standing standing_;
    std::map<std::string, double> firsts_;
    double last_news_ = 0;
    double longest_lull_ = 0;
    double last_stage_ = 0;
    double longest_stage_ = 0;
    std::vector<std::pair<int, Standing>> by_minute_;
};

}  // namespace ember::playtest
