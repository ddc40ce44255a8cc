// What each kind of possession adds to the ability parameters.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

#include "game/data/ids/parameter_id.h"

namespace ember {

class CurrentUser;

// One sum for every parameter, so that a single walk over an inventory answers them all.
class BonusSums {
public:
    double operator[](ParameterID type) const;
    void Add(ParameterID type, double bonus);
    // For the sources of which only the first item of a parameter counts.
    void AddIfFirst(ParameterID type, double bonus);
    BonusSums& operator+=(const BonusSums& other);
    void RaiseNegativesToZero();

private:
    // Parameters are numbered in groups of a thousand, each of which uses only its first few numbers.
    static constexpr int kGroups = 10;
    static constexpr int kGroupSize = 32;
    static std::optional<std::size_t> Slot(ParameterID type);

    std::array<double, kGroups * kGroupSize> sums_{};
    std::bitset<kGroups * kGroupSize> present_;
};

BonusSums SumArts(const CurrentUser& user);
BonusSums SumCostumes(const CurrentUser& user);
BonusSums SumEquippedWeapons(const CurrentUser& user);
BonusSums SumHeldWeapons(const CurrentUser& user);
BonusSums SumMaxedUpWeapons(const CurrentUser& user);
// The three above together.
BonusSums SumWeapons(const CurrentUser& user);
BonusSums SumTierAbilities(const CurrentUser& user);
BonusSums SumContests(const CurrentUser& user);
BonusSums SumZodo(const CurrentUser& user);
BonusSums SumSkills(const CurrentUser& user);

// The bonus of the equipped ring or pendant.
double AccessoryBonus(const CurrentUser& user, int accessory_id, ParameterID type);

}  // namespace ember
