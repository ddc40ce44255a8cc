/*
 * Shows a particle effect without keeping its particles: Draw works out the living ones afresh
 * from the time since Play, the seed and each particle's index. LiveParticles finds the births
 * that can still matter, AddIfAlive rolls the properties for an index and computes its present
 * state, and Draw paints the results with one shared shape. Play and Stop record only when the
 * effect began and how long it emits.
 */
#include "engine/render/particle_system.h"

#include "base/numbers.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"

namespace ember {
namespace {

using Range = ParticleSystem::Range;

// Keeps the indices of bursts apart from those of the steady stream, so that the two do not roll
// alike.
constexpr std::uint64_t kFirstBurstIndex = std::uint64_t{1} << 48;

// The draws of one particle. Seeding a full generator for each, every frame, would cost far too much.
class Dice {
public:
    // The seed is scrambled before the index is added. A plain sum would give seed 1 with index 2
    // the same rolls as seed 2 with index 1.
    Dice(std::uint64_t seed, std::uint64_t index) : state_(Scramble(Scramble(seed) + index)) {}

    double Roll(Range range) {
        state_ = Scramble(state_);
        return Lerp(range.min, range.max, static_cast<double>(state_ >> 11) * 0x1p-53);
    }

private:
    static std::uint64_t Scramble(std::uint64_t value) {
        value += 0x9e3779b97f4a7c15;
        value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
        value = (value ^ value >> 27) * 0x94d049bb133111eb;
        return value ^ value >> 31;
    }

    std::uint64_t state_;
};

Range ReadRange(const TemplateNode& node, std::string_view name, Range fallback = {}) {
    const Vec2 ends = node.Vector(name, {fallback.min, fallback.max});
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

const TemplateElement kParticles{"particles", [](Object& object, const TemplateNode& node) {
                                     ParticleSystem& system = object.GetOrAdd<ParticleSystem>();
                                     system.sprite = ReadSprite(node, "src");
                                     system.color = node.Colour("color");
                                     if (node.Has("end-color")) system.end_color = node.Colour("end-color");
                                     system.sorting = Sorting::Read(node, {});
                                     system.seed = node.Integer("seed");
                                     system.plays_on_enable = node.Flag("autoplay");
                                     system.loops = node.Flag("loop");
                                     system.duration = node.Number("duration", system.duration);
                                     // Bursts repeat at multiples of the duration. At 0 a looping
                                     // system would never leave the loop in LiveParticles.
                                     if (system.duration <= 0) node.Fail("needs a duration above 0");
                                     system.burst = node.Integer("burst");
                                     system.rate = node.Number("rate");
                                     system.lifetime = ReadRange(node, "lifetime", system.lifetime);
                                     system.radius = ReadRange(node, "radius");
                                     system.area = node.Vector("area");
                                     system.direction = ReadRange(node, "direction", system.direction);
                                     system.speed = ReadRange(node, "speed");
                                     system.gravity = node.Vector("gravity");
                                     system.drag = node.Number("drag");
                                     system.size = ReadRange(node, "size", system.size);
                                     system.end_scale = node.Number("end-scale", system.end_scale);
                                     system.turn = ReadRange(node, "turn");
                                     system.spin = ReadRange(node, "spin");
                                     system.aligned = node.Flag("aligned");
                                     system.fade_in = node.Number("fade-in", system.fade_in);
                                     system.fade_out = node.Number("fade-out", system.fade_out);
                                     system.additive = node.Flag("additive");
                                 }};

}  // namespace

void ParticleSystem::OnEnable() {
    if (plays_on_enable) Play();
}

void ParticleSystem::Play() {
    started_at_ = Time::main().now;
    stopped_after_.reset();
}

void ParticleSystem::Stop() {
    // Ends emission only; particles already born live out their time. The minimum keeps an earlier
    // end: with a duration of 2, stopping after 5 seconds leaves 2.
    if (started_at_) stopped_after_ = std::min(EmissionSeconds(), Time::main().now - *started_at_);
}

double ParticleSystem::EmissionSeconds() const {
    return stopped_after_.value_or(loops ? std::numeric_limits<double>::infinity() : duration);
}

bool ParticleSystem::playing() const {
    return started_at_ && Time::main().now - *started_at_ < EmissionSeconds() + lifetime.max;
}

std::vector<ParticleSystem::Particle> ParticleSystem::LiveParticles() const {
    std::vector<Particle> particles;
    if (!playing()) return particles;
    const double time = Time::main().now - *started_at_;
    // Calls `emit` for each multiple of `interval` at which a particle that still lives may have been born.
    const auto for_each_birth = [&](double interval, auto emit) {
        // Skips births too old to matter: at time 10 with lifetime.max 2 and an interval of 0.5 it
        // starts at 16, and the births 16 to 20 have ages from 2 to 0.
        auto count = Saturate<std::uint64_t>((time - lifetime.max) / interval);
        for (; count * interval <= time && count * interval < EmissionSeconds(); ++count) {
            emit(count, time - count * interval);
        }
    };
    if (rate > 0)
        for_each_birth(1 / rate, [&](std::uint64_t index, double age) { AddIfAlive(index, age, particles); });
    // Without looping, emission ends at `duration` and the test is strict, so only the burst at
    // time 0 is emitted.
    for_each_birth(duration, [&](std::uint64_t cycle, double age) {
        for (int i = 0; i < burst; ++i) AddIfAlive(kFirstBurstIndex + cycle * burst + i, age, particles);
    });
    return particles;
}

void ParticleSystem::AddIfAlive(std::uint64_t index, double age, std::vector<Particle>& particles) const {
    // The same index rolls the same values each frame, which keeps a particle on its path. Each
    // roll advances the dice, so changing their order changes the look of existing effects.
    Dice dice(seed, index);
    const double life = age / dice.Roll(lifetime);
    if (!(life < 1)) return;
    const double angle = Radians(dice.Roll(direction));
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 in_area{dice.Roll({-0.5, 0.5}), dice.Roll({-0.5, 0.5})};
    const Vec2 start = heading * dice.Roll(radius) + area * in_area;
    const Vec2 velocity = heading * dice.Roll(speed);
    const double slowed = std::exp(-drag * age);
    // The distance factor under a speed that decays as exp(-drag * age). With drag 2 at age 1 it
    // is (1 - 0.135) / 2 = 0.43; without drag it is the age, as the division would be by 0.
    const double flown = drag > 0 ? (1 - slowed) / drag : age;

    Particle particle{.position = start + velocity * flown + gravity * (age * age / 2),
                      .rotation = dice.Roll(turn),
                      .size = dice.Roll(size) * Lerp(1, end_scale, life),
                      .color = Lerp(color, end_color.value_or(color), life)};
    particle.rotation += dice.Roll(spin) * age;
    if (aligned) {
        const Vec2 motion = velocity * slowed + gravity * age;
        // Rotation is in degrees, hence the division. A particle at rest has no direction of
        // motion and takes its heading.
        particle.rotation += (motion == Vec2() ? angle : std::atan2(motion.y, motion.x)) / Radians(1);
    }
    // Both fades are shares of the life: with fade_in 0.2, a life of 0.05 gives a quarter of the
    // alpha. At 0 the test fails and nothing is divided by it.
    if (life < fade_in) particle.color.a *= life / fade_in;
    if (1 - life < fade_out) particle.color.a *= (1 - life) / fade_out;
    particles.push_back(particle);
}

void ParticleSystem::Draw(const Painter& painter) {
    // All particles share one picture, rasterised for the largest of them.
    const double largest = size.max * std::max(1.0, end_scale);
    if (!(largest > 0)) return;
    const Rect shape = sprite ? sprite->Bounds() : Rect{{-1, -1}, {1, 1}};
    // Scales by width and keeps the proportions: a 40 by 20 sprite with a largest size of 10
    // becomes 10 by 5.
    const Rect rect{shape.min * (largest / shape.width()), shape.max * (largest / shape.width())};
    for (const Particle& particle : LiveParticles()) {
        const double scale = particle.size / largest;
        const Painter placed =
            painter.Smooth().Within(Affine::From(particle.position, particle.rotation, {scale, scale}));
        const Paint paint{.color = particle.color, .additive = additive};
        sprite ? placed.DrawSprite(*sprite, rect, paint) : placed.DrawRect(rect, paint);
    }
}

}  // namespace ember
