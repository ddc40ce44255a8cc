#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace ember {

// Sprites that fly out from the object and move with it; `color` is their colour at birth. A particle's
// place follows from the seed and the time alone, so nothing is simulated in frames that are not drawn.
// In templates: <particles>, with the attributes that docs/rendering.md lists.
class ParticleSystem : public Drawable {
public:
    // Each particle draws its own value between the two.
    struct Range {
        double min = 0;
        double max = 0;
    };
    struct Particle {
        Vec2 position;
        double rotation = 0;
        double size = 0;
        Color color;
    };

    // Starts again from the beginning.
    void Play();
    // Emits no more; those in flight live on.
    void Stop();
    void Clear() { started_at_.reset(); }
    // While it emits or any particle may live.
    bool playing() const;
    std::vector<Particle> LiveParticles() const;
    void Draw(const Painter& painter) override;

    const Sprite* sprite = nullptr;
    std::uint64_t seed = 0;
    bool plays_on_enable = false;
    bool loops = false;
    // Seconds of emission: `burst` particles at their start and `rate` in each second.
    double duration = 0.1;
    int burst = 0;
    double rate = 0;
    Range lifetime{0.5, 0.5};
    // Particles start this far out along their direction, and anywhere in a box of size `area`.
    Range radius;
    Vec2 area;
    // Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    // The share of its speed that a particle loses in a second, continuously.
    double drag = 0;
    // The sprite's width at birth, and what that is multiplied by at death.
    Range size{0.3, 0.3};
    double end_scale = 1;
    Range turn;
    Range spin;
    // Points the sprite's right along the flight.
    bool aligned = false;
    std::optional<Color> end_color;
    // The shares of its life in which a particle appears and vanishes.
    double fade_in = 0;
    double fade_out = 0.4;
    bool additive = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    double EmissionSeconds() const;
    void AddIfAlive(std::uint64_t index, double age, std::vector<Particle>& particles) const;

    std::optional<double> started_at_;
    std::optional<double> stopped_after_;
};

}  // namespace ember
