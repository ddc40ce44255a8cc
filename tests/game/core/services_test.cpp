/*
 * Drives the game's clock, task scheduler, object pool and phrase lookup through a running app and
 * checks the state each one leaves behind. Step and Wait move time on by hand, so that an hour's
 * suspend or a minute of idleness costs a few calls. The services are shared instances reached
 * through main(), which means that a test changes the same pool, preferences and phrases that the
 * app uses. Where a test provokes a failure, an ExpectErrors with part of the log line has to
 * exist before the call that logs it.
 */
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/scene/template_registry.h"
#include "game/core/effect.h"
#include "game/core/localization_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/core/session.h"
#include "game/core/true_time.h"
#include "platform/platform.h"
#include "tests/game/support/test_app.h"
#include "tests/support/expect_errors.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

using Services = AppTest;

// Runs `action` once a second.
struct Ticker : ScheduledTask {
    explicit Ticker(std::function<void()> action) : action(std::move(action)) {}

    std::optional<NextCall> OnStart(Ticks) override { return Next(); }
    NextCall Next() {
        // The next call is set before the action runs, because the action may replace or destroy
        // tickers. Nothing of this object is touched once the action has returned.
        return NextCall::InSeconds([this] { next_call = Next(), action(); }, 1);
    }

    std::function<void()> action;
};

// The 600 frames make up 10 seconds and the one step of 3600 stands for a suspend, so 3610 seconds
// must have passed, to within a millisecond. An error made in every frame would add up and show
// here.
TEST_F(Services, TheClockDoesNotDriftAndCountsASuspend) {
    const Ticks start = TrueTime::Now();
    for (int frame = 0; frame < 600; ++frame) Step();
    Step(3600);
    EXPECT_NEAR(TrueTime::Now() - start, 3610 * kTicksPerSecond, kTicksPerMillisecond);
    EXPECT_TRUE(TrueTime::IsNextDay(StartOfDay(start) - 1));
    EXPECT_FALSE(TrueTime::IsNextDay(StartOfDay(start)));
}

// After one second `first` runs, destroys `doomed` before its turn in the same tick, and schedules
// `successor`. That one then runs at two and three seconds, and the wait ends at 3.5, before a
// fourth call.
TEST_F(Services, TasksMayReplaceAndDestroyOneAnotherDuringTheTick) {
    std::string calls;
    auto doomed = std::make_unique<Ticker>([&] { calls += "doomed "; });
    Ticker successor([&] { calls += "successor "; });
    Ticker first([&] {
        calls += "first ";
        doomed.reset();
        TrueTime::Schedule(successor);
    });
    // The shared id is what makes scheduling `successor` take the place of `first`; otherwise
    // "first " would be logged again at two seconds.
    first.unique_id = successor.unique_id = "timer";
    TrueTime::Schedule(first);
    TrueTime::Schedule(*doomed);
    Wait(3.5);
    EXPECT_EQ(calls, "first successor successor ");
}

TEST_F(Services, ThePoolKeepsToItsLimitsAndSweepsWhatLiesIdle) {
    PoolAssistant& pool = PoolAssistant::main();
    const auto emit = [&] {
        return pool.Emit<IContent>("TouchEffect", *SessionAssistant::main().contents_folder);
    };
    std::vector<IContent*> ripples;
    while (IContent* ripple = emit()) ripples.emplace_back(ripple)->SetVisible(true);
    ASSERT_EQ(ripples.size(), 5u);

    // A lease covers one use of an instance. It ends with Restore, even though the same object is
    // handed out again at once, whereas the Ref below follows the object itself until it is
    // destroyed.
    const Lease<IContent> earlier_use = ripples[0];
    pool.Restore(*ripples[0]);
    EXPECT_EQ(emit(), ripples[0]);
    EXPECT_FALSE(earlier_use);

    const Ref<IContent> idle = ripples[0], busy = ripples[1];
    pool.Restore(*idle);
    // Only the instance that was handed back may be swept after 61 seconds; one still in use
    // stays, however long it has been out.
    Step(61);
    Step();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(busy);

    const ExpectErrors errors("There is no template Nothing to pool");
    EXPECT_FALSE(pool.Emit<IContent>("Nothing"));
}

// Content whose clean-up fails each time it goes back to the pool.
struct Stubborn final : IContent {
    void OnRestore() override { throw std::runtime_error("will not let go"); }
};

const ComponentClass<Stubborn> kClass;

TEST_F(Services, RestoringAllGetsPastWhatFailsOrIsDestroyedMeanwhile) {
    Templates::main().LoadText(
        R"(<templates><template name="Stubborn"><object class="Stubborn"/></template></templates>)",
        "probe.xml");
    PoolAssistant& pool = PoolAssistant::main();
    std::vector<Ref<Stubborn>> three;
    while (three.size() < 3) three.emplace_back(pool.Emit<Stubborn>("Stubborn"))->SetVisible(true);

    const ExpectErrors errors("will not let go");
    // Restoring runs as a routine, so the second instance can be destroyed while it is still under
    // way. The routine has to get past that gap and past the exceptions of the others to reach the
    // third.
    const RoutineHandle restoring = pool.Start(pool.Restore());
    three[1]->object().Destroy();
    ASSERT_TRUE(WaitUntil([&] { return !restoring.running(); }));
    EXPECT_FALSE(three[2]->visible());
    // Asking for the wrong class must not use the instance up.
    EXPECT_FALSE(pool.Emit<IEffect>("Stubborn"));
    // The first instance is on offer again although its OnRestore threw.
    EXPECT_EQ(pool.Emit<Stubborn>("Stubborn"), three[0].get());
}

TEST_F(Services, AStoredLanguageWinsUnlessItNamesNone) {
    // The device speaks Korean. A language that the game does not offer gives way to the first offered one,
    // which is stored in its place; a name of no language is no choice, so the device's language is spoken.
    platform::Current().device.system_language = "Korean";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Japanese", "はい", "Japanese"}, {"French", "Yes", "English"}, {"Klingon", "예", "Korean"}};
    for (const auto& [stored, yes, kept] : cases) {
        platform::Current().preferences.SetString("Language", stored);
        Scene::main().Start(LocalizationAssistant::main().SetupAsync());
        EXPECT_EQ(Phrase("UI/yes_btn"), yes) << stored;
        // The outcome is stored in every case, so "Klingon" is overwritten by the device's
        // "Korean" just as "French" is by "English".
        EXPECT_EQ(platform::Current().preferences.GetString("Language"), kept) << stored;
    }
    // A key without a phrase is returned as its own text, and the second lookup of the same key
    // logs nothing more.
    const ExpectErrors missing("no phrase for \"no/such/key\"");
    EXPECT_EQ(Phrase("no/such/key"), "no/such/key");
    EXPECT_EQ(Phrase("no/such/key"), "no/such/key");
    EXPECT_EQ(missing.errors().size(), 1) << "once for each key";
}

// The shipped content, but for the phrases, which are written into a folder of their own.
class SpoiltPhrases : public Services {
protected:
    // Everything except the phrases is linked rather than copied. The language folder must be a
    // real one, or the files written by the tests would end up in the built content.
    SpoiltPhrases() {
        for (const auto& entry : std::filesystem::directory_iterator(BuiltContentFolder())) {
            if (entry.path().filename() != "language") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          folder.path() / entry.path().filename());
            }
        }
        // The folder has to exist before the copy: given a directory, copy puts slang.bson inside
        // it, but given a path that does not exist it would create a file named "language".
        std::filesystem::create_directory(languages());
        std::filesystem::copy(BuiltContentFolder() / "language" / "slang.bson", languages());
        content_folder = folder.path();
    }

    std::filesystem::path languages() const { return folder.path() / "language"; }
    // BSON allows only an object at the top level, so the list of entries is wrapped under the
    // name of its language, as in {"English": [...]}.
    void Write(const std::string& language, const nlohmann::json& entries) const {
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_bson({{language, entries}});
        // The size is passed along because BSON contains zero bytes, at which a plain C string
        // would end.
        WriteFile(languages() / (language + ".bson"),
                  {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    TemporaryFolder folder;
};

TEST_F(SpoiltPhrases, AnUnreadableLanguageFallsBackToTheFirstAndThenToNone) {
    Write("English", nlohmann::json::array({{{"msg", "no key"}},
                                            {{"key", 7}, {"msg", "a number"}},
                                            {{"key", "UI/yes_btn"}, {"msg", "Yes"}}}));
    WriteFile(languages() / "Japanese.bson", "not phrases");
    {
        // The title asks for phrases that this English lacks.
        const ExpectErrors missing("no phrase for");
        Launch();
    }
    // Neither the fallback's keyless entries nor the language that cannot be read stop the set-up.
    for (const char* stored : {"Japanese", "Korean"}) {
        // Japanese has a file that is no BSON and Korean has no file at all; both are logged alike
        // and answered with the English phrase.
        SCOPED_TRACE(stored);
        platform::Current().preferences.SetString("Language", stored);
        const ExpectErrors errors(std::string("cannot read the phrases Language/") + stored);
        Scene::main().Start(LocalizationAssistant::main().SetupAsync());
        EXPECT_EQ(Phrase("UI/yes_btn"), "Yes");
    }

    // With English emptied too, no language is left to fall back on. The "Yes" learnt earlier must
    // not linger, so the lookup returns the bare key.
    WriteFile(languages() / "English.bson", "");
    const ExpectErrors errors("cannot read the phrases Language/English");
    LocalizationAssistant::main().LearnLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Phrase("UI/yes_btn"), "UI/yes_btn");
}

}  // namespace
}  // namespace ember
