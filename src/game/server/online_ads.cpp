/*
 * Shows rewarded advertisements and tells the caller whether the reward is due. An advertisement
 * is loaded ahead of time; a request is either answered at once or parked in on_ads_complete_
 * until an event settles it, after which the next one is loaded.
 */
#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/scene/template_registry.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/message/messages.h"
#include "platform/platform.h"

namespace ember {
namespace {

using Event = platform::Ads::Event;

const ComponentClass<Online> kClass;

constexpr int kMaxRetryDoublings = 6;

std::string AdUnit() {
    return platform::Current().settings.Get("ad_unit_id", "rewarded");
}

void LoadRewardedAd() {
    platform::Current().ads->Load(AdUnit());
}

void Answer(const std::function<void(bool)>& callback, bool rewarded) {
    if (callback) Guarded("advertisement callback", [&] { callback(rewarded); });
}

}  // namespace

void Online::SetupADS() {
    platform::Platform& platform = platform::Current();
    // The handler holds a Ref and tests it, since an event can arrive after this object is gone.
    platform.ads->Initialize(platform.settings.Get("ad_sdk_key"), [self = Ref(this)](Event event) {
        if (self) self->OnAdEvent(event);
    });
    LoadRewardedAd();
}

void Online::ShowRewardAds(AdsType, std::function<void(bool)> onComplete) {
    platform::Platform& platform = platform::Current();
    // Being offline is tested first, so a player without a connection gets no reward even when
    // advertisements have been removed.
    if (!platform.device.reachable()) return Answer(onComplete, false);
    if (CurrentUser::main().remove_ads()) return Answer(onComplete, true);
    if (!platform.ads->IsReady(AdUnit())) {
        ShowMessage(NotLoadedAdsMessage());
        return Answer(onComplete, false);
    }
    // A callback still waiting from an earlier request is answered with false before its slot is
    // taken over; otherwise it would never be called.
    Answer(std::exchange(on_ads_complete_, std::move(onComplete)), false);
    platform.ads->Show(AdUnit());
}

void Online::OnAdEvent(Event event) {
    if (event == Event::loaded) {
        retry_attempt_ = 0;
    } else if (event == Event::load_failed) {
        retry_attempt_ = std::min(retry_attempt_ + 1, kMaxRetryDoublings);
        // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the
        // second, and 64 from the sixth on. A successful load sets the count back to 0.
        Start(After(Seconds(1 << retry_attempt_), LoadRewardedAd));
    } else {
        // The slot is emptied before the callback runs, so a further event for the same showing
        // finds nothing to answer, and the first one decides.
        Answer(std::exchange(on_ads_complete_, nullptr), event == Event::reward);
        LoadRewardedAd();
    }
}

}  // namespace ember
