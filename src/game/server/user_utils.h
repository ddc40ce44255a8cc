// The device profile: consent, sign-in method, options and the part of the stage position that the player
// tables do not hold. It is an XML text in the preferences, with a checksum beside it.
#pragma once

#include <memory>
#include <string_view>

namespace ember {

class CurrentUser;

namespace UserUtils {

inline constexpr std::string_view userSaveKey = "currentUser";
inline constexpr std::string_view userCheckSumKey = "currentUser@";

// A fresh record when none is stored or the stored one is damaged in any way.
std::unique_ptr<CurrentUser> ReadProfileFromDevice();
void WriteProfileOnDevice(const CurrentUser& user);
// For logout and account deletion. Nothing writes the profile again until it is next read.
void RemoveProfileFromDevice();

}  // namespace UserUtils
}  // namespace ember
