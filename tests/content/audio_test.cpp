// Measures the built sounds and music.
#include <gtest/gtest.h>

#include <cstring>
#include <pugixml.hpp>

#include "base/files.h"
#include "base/text.h"
#include "tools/synth/samples.h"

namespace ember::synth {
namespace {

namespace fs = std::filesystem;

// HasEverySoundThatIsPlayed checks these names together with the ones it collects from the
// templates. Words must split them at line breaks as well as at spaces.
constexpr const char* kSoundsOfTheCode = R"(
    account_levelup appear_brother attack box_open btn_click buff_on core_levelup core_maxup critical
    defence_complete defence_monster_appear defence_monster_attack defence_monster_destroy equip
    gacha_reward hugeboss_attack hugeboss_complete kill_monster levelup monster_attack newbie_complete
    newbie_reward proficiency_up random_reward reward rir_levelup skill_off skill_on
    spin_start spin_tick spin_win strike super_critical tier_ability_up tier_up ufo_on ufo_touch voice_buff_on voice_core_levelup
    voice_core_maxup voice_critical voice_defence_monster voice_knockback voice_newbie_complete
    voice_reward voice_rir_destroying voice_rir_levelup voice_skill_off voice_skill_on
    voice_super_critical voice_title voice_weapon_levelup voice_weapon_maxup voice_weapon_synthesis
    voice_zodo_off voice_zodo_on weapon_levelup weapon_maxup weapon_synthesis zodo_attack zodo_off
    zodo_on)";

// Sample data must start right after a 44-byte header and be 16-bit with the channels interleaved.
// With two channels, values 0, 2, 4 go to the first and 1, 3, 5 to the second. Dividing by 32767
// turns the largest value into 1.
Channels ReadWav(const fs::path& file) {
    constexpr size_t kChannelCountAt = 22;
    constexpr size_t kHeaderSize = 44;
    const std::string bytes = ReadFile(file).value();
    std::vector<int16_t> values((bytes.size() - kHeaderSize) / 2);
    std::memcpy(values.data(), bytes.data() + kHeaderSize, 2 * values.size());
    // Reads the low byte of the two-byte, little-endian channel count, which is enough for small
    // counts.
    Channels channels(bytes[kChannelCountAt]);
    for (size_t i = 0; i < values.size(); ++i) channels[i % channels.size()].push_back(values[i] / 32767.0f);
    return channels;
}

void ExpectClean(const Samples& samples) {
    EXPECT_LT(Peak(samples), 0.96);
    EXPECT_GT(Loudness(samples, 0.08), 0.08);
    // A mean near zero rules out a constant offset. Starting from 0.0 makes the sum a double.
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002);
}

TEST(BuiltAudio, HasEverySoundThatIsPlayed) {
    std::set<std::string> built;
    // Taking the stem twice drops up to two suffixes, so "strike.wav" and "strike.2.wav" would
    // both count as "strike".
    for (const fs::path& file : ListFiles(BuiltContentFolder() / "audio/sounds"))
        built.insert(file.stem().stem());

    std::vector<std::string> played = Words(kSoundsOfTheCode);
    for (const fs::path& file : ListFiles(BuiltContentFolder() / "templates", ".xml")) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(file.c_str())) << file;
        for (const pugi::xpath_node& play : document.select_nodes("//sound/@play")) {
            played.emplace_back(play.attribute().value());
        }
    }
    for (const std::string& name : played) EXPECT_TRUE(built.contains(name)) << name;
}

TEST(BuiltAudio, SoundsAreShortAndStartAndEndWithoutAClick) {
    for (const fs::path& file : ListFiles(BuiltContentFolder() / "audio/sounds")) {
        SCOPED_TRACE(file.filename());
        const Samples samples = ReadWav(file).front();
        ExpectClean(samples);
        // Stops here on an empty sound, because front() and back() below need at least one sample.
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), SampleCount(3));
        EXPECT_NEAR(samples.front(), 0, 0.002);
        EXPECT_NEAR(samples.back(), 0, 0.002);
    }
}

TEST(BuiltAudio, TracksAreLongAndLoopWithoutASeam) {
    const std::pair<std::string, double> least_seconds[] = {
        {"title", 30}, {"intro", 30}, {"bgm", 60}, {"defence", 30}, {"hugeboss", 30}, {"brother", 30}};
    for (const auto& [name, seconds] : least_seconds) {
        SCOPED_TRACE(name);
        for (const Samples& samples : ReadWav(BuiltContentFolder() / "audio/music" / (name + ".wav"))) {
            ExpectClean(samples);
            ASSERT_GE(samples.size(), SampleCount(seconds));

            // The step back to the start is no greater than the steps that lead up to it.
            const Samples ending(samples.end() - SampleCount(0.005), samples.end());
            // adjacent_difference copies the first sample unchanged, so the first entry is a level
            // and not a step. An ending of 0.3, 0.31, 0.29 gives 0.3, 0.01, -0.02, and zeroing the
            // first entry leaves 0.02 as the greatest step, which allows a jump of 0.024 at the
            // loop.
            Samples steps(ending.size());
            std::adjacent_difference(ending.begin(), ending.end(), steps.begin());
            steps.front() = 0;
            // The track must still be sounding at its end; silence at both ends would meet the
            // next check without proving anything about the loop.
            EXPECT_GT(Peak(ending), 0.005);
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.2 * Peak(steps));
        }
    }
}

}  // namespace
}  // namespace ember::synth
