/*
 * Runs ChartLoader against a server made of CSV strings in a map, with a real temporary folder for
 * the cache and the preferences. A test edits the map, calls Start for one launch of the game,
 * then looks at what was fetched, logged, loaded and stored. Start builds a new loader and clears
 * the charts and logs, so one launch reaches the next through the cached files and the version
 * record. The chain of ids starts at the pointer, file 1, which names the index, whose rows give a
 * file id for each chart.
 */
#include "game/data/chart_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/csv.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/scene.h"
#include "game/data/charts.h"
#include "platform/preferences.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

using platform::ServerResponse;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The index rows in the tests spell these ids out as 12 and 31, so a change here has to be made
// there too.
constexpr int kGoodsFile = 12;
constexpr int kBuffFile = 31;

// Wraps every cell in an object of its own: a table with the header file_id and the row 57 becomes
// {"rows":[{"file_id":{"S":"57"}}]}, and a header alone gives an empty array. Cells go in
// unescaped, so test data has to do without quotes and backslashes.
ServerResponse Answer(std::string_view csv) {
    const CsvTable table = CsvTable::Parse(csv, "answer");
    std::vector<std::string> rows;
    for (const auto& row : table.rows) {
        std::vector<std::string> columns;
        for (size_t i = 0; i < row.size(); ++i) {
            columns.push_back(Format(R"("{0}":{{"S":"{1}"}})", table.header[i], row[i]));
        }
        rows.push_back("{" + Join(columns, ",") + "}");
    }
    return ServerResponse(protocol::Reply{200, R"({"rows":[)" + Join(rows, ",") + "]}"});
}

class ChartLoading : public testing::Test {
protected:
    ChartLoading() {
        files[kGoodsFile] = "goods_id,ui_grade\n1,2";
        files[kBuffFile] = "buff_id,multiple_value,buff_time\n1,2,600";
        // The VersionTable row names the index itself. It is not counted as a chart, which is why
        // the tests expect totals of 2 here and not 3.
        PublishIndex(57, "goods,12\nVersionTable,57\nbuff,31");
    }

    // Replaces the pointer but leaves earlier indexes in the map, so a new id is what tells the
    // loader that something changed.
    void PublishIndex(int id, const std::string& rows) {
        files[1] = Format("file_id\n{0}", id);
        files[id] = "table_name,file_id\n" + rows;
    }

    Future<ServerResponse> Fetch(const std::string& text) {
        const int id = std::stoi(text);
        fetched.push_back(id);
        // The line break in the comparison makes the whole id match: with the pointer at 57, a
        // fetch of 57 is left out of downloads but a fetch of 7 would be kept.
        if (id != 1 && !files[1].ends_with("\n" + text)) downloads.push_back(id);
        // The count drops only for files that exist, and going below zero is harmless: a value of
        // 3 loses three requests and lets the fourth through.
        const bool lost = !files.contains(id) || failures_left[id]-- > 0;
        return Future<ServerResponse>::Ready(
            lost ? ServerResponse(protocol::Reply{protocol::kUnreachable, ""}) : Answer(files[id]));
    }

    // The coroutine keeps references to its arguments, so Start declares the loader and the
    // failure before the scene that runs it.
    static Routine Run(ChartLoader& loader, Charts& charts, std::optional<ChartFailure>& failure) {
        failure = co_await loader.Run(charts);
    }

    // One start of the game. Gives the chart that failed, which is empty for the index.
    std::optional<std::string> Start() {
        charts = {};
        downloads.clear();
        fetched.clear();
        log.clear();
        // Opened again for each launch, so the version record has to come back from the folder.
        platform::Preferences preferences(folder.path() / "preferences");
        ChartLoader loader({
            .fetch = [this](const std::string& id) { return Fetch(id); },
            .pointer_chart_id = "1",
            .cache_folder = cache,
            .preferences = preferences,
            .version_key = "chartVersion",
            .on_progress =
                [this](const ChartProgress& progress) {
                    log.push_back(Format("{0} {1}/{2}",
                                         progress.step == ChartProgress::Step::load ? "load" : "download",
                                         progress.loaded_chart_count, progress.all_charts_count));
                },
            .on_analytics_event = [this](const std::string& name) { log.push_back(name); },
        });
        std::optional<ChartFailure> failure;
        Scene scene;
        const RoutineHandle routine = scene.Start(Run(loader, charts, failure));
        // At most 100 frames of 0.1, ten seconds of scene time including any waits between
        // retries. A loader that never finishes fails the check below and does not hang the test
        // run.
        for (int frame = 0; frame < 100 && routine.running(); ++frame) scene.Update(0.1);
        EXPECT_FALSE(routine.running());
        return failure ? std::optional(failure->chart) : std::nullopt;
    }

    std::string StoredRecord() const {
        return platform::Preferences(folder.path() / "preferences").GetString("chartVersion");
    }

    TemporaryFolder folder;
    // Has to stay below folder, because members are initialised in the order of their declaration.
    const std::filesystem::path cache = folder.path() / "tables";
    std::map<int, std::string> files;
    // How many of the next requests for an id get no answer.
    std::map<int, int> failures_left;

    Charts charts;
    // The tables, and of all that was fetched, the pointer and the index too.
    std::vector<int> downloads;
    std::vector<int> fetched;
    std::vector<std::string> log;
};

TEST_F(ChartLoading, DownloadsOnlyWhatIsNewer) {
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(log,
                ElementsAre("download 1/2", "download 2/2", "download_complete", "load 1/2", "load 2/2"));
    EXPECT_EQ(StoredRecord(), R"(<c tfi="57"><v><e k="goods" v="12"/><e k="buff" v="31"/></v></c>)");
    EXPECT_EQ(ReadFile(cache / "goods.byte"), "\x91\x81\x01\x92\x01\x02");

    // The pointer still says 57, which is the recorded tfi, so one request settles that nothing is
    // new.
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, IsEmpty());
    EXPECT_THAT(fetched, ElementsAre(1)) << "the index that it holds is downloaded again";
    EXPECT_EQ(charts.buff.At(1).buff_time, 600);

    // Goods goes from 12 to 58 while buff stays at 31, so one table is downloaded although the
    // index changed.
    files[58] = "goods_id,ui_grade\n1,9";
    PublishIndex(59, "goods,58\nbuff,31");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(58));
    EXPECT_EQ(charts.goods.At(1).ui_grade, 9);

    // A chart that the index no longer lists is neither loaded nor kept in the record.
    PublishIndex(60, "goods,58");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(charts.buff.empty());
    EXPECT_EQ(StoredRecord(), R"(<c tfi="60"><v><e k="goods" v="58"/></v></c>)");
}

TEST_F(ChartLoading, FetchesADamagedCacheFileAgain) {
    ASSERT_EQ(Start(), std::nullopt);
    // In turn: no file, an empty one, one cut short, the same six bytes in another order, and one
    // with only its last byte changed. The last two keep the right length, so a check of the size
    // would miss them.
    const std::optional<std::string> damages[] = {std::nullopt, "", "\x91\x81\x01\x92",
                                                  "\x02\x92\x01\x81\x91\x01", "\x91\x81\x01\x92\x01\x7f"};
    for (const auto& bytes : damages) {
        std::filesystem::remove(cache / "goods.byte");
        if (bytes) WriteFile(cache / "goods.byte", *bytes);
        ASSERT_EQ(Start(), std::nullopt);
        EXPECT_THAT(downloads, ElementsAre(kGoodsFile));
        // The repair happens while loading. The record is up to date, so there is no download step
        // to report.
        EXPECT_THAT(log, ElementsAre("load 1/2", "load 2/2"));
        EXPECT_EQ(charts.goods.At(1).ui_grade, 2);
    }
}

TEST_F(ChartLoading, AFileWithoutADigestIsTrustedIfItDecodes) {
    platform::Preferences preferences(folder.path() / "preferences");
    // Written by hand, this record has the versions but nothing that was noted about the files'
    // contents.
    preferences.SetString("chartVersion",
                          R"(<c tfi="57"><v><e k="goods" v="12"/><e k="buff" v="31"/></v></c>)");
    // Start opens its own Preferences on the same folder, so the record has to be written out
    // first.
    preferences.Flush();
    WriteFile(cache / "goods.byte", "\x91\x81\x01\x92\x01\x07");
    WriteFile(cache / "buff.byte", "\x91\xc0");

    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(kBuffFile));
    // The server's copy has grade 2, so 7 can only have come from the cached file.
    EXPECT_EQ(charts.goods.At(1).ui_grade, 7);
}

TEST_F(ChartLoading, GoesByTheIndexWhenTheRecordedFileIsGone) {
    ASSERT_EQ(Start(), std::nullopt);
    std::filesystem::remove(cache / "goods.byte");
    // The content moves from id 12 to 5. As 5 is lower than the recorded 12 it does not count as
    // newer, so the first launch still fails at goods, and buff is not loaded after it. The second
    // launch fetches 5.
    files[5] = files.extract(kGoodsFile).mapped();
    PublishIndex(6, "goods,5\nbuff,31");

    EXPECT_EQ(Start(), "goods");
    EXPECT_TRUE(charts.buff.empty());
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(5));
}

TEST_F(ChartLoading, StopsWithoutAUsableIndex) {
    // The pointer has no row, no number, or the id of a file that does not exist; then the index
    // has no row or a bad id. The loader must reject "none" itself, since std::stoi in Fetch would
    // throw on it.
    const std::pair<int, std::string> cases[] = {{1, "file_id"},
                                                 {1, "file_id\nnone"},
                                                 {1, "file_id\n404"},
                                                 {57, "table_name,file_id"},
                                                 {57, "table_name,file_id\ngoods,x"}};
    for (const auto& [id, csv] : cases) {
        const std::string good = std::exchange(files[id], csv);
        EXPECT_EQ(Start(), "") << csv;
        files[id] = good;
    }
    EXPECT_EQ(StoredRecord(), "");
}

TEST_F(ChartLoading, RetriesADownloadAFewTimes) {
    failures_left[kGoodsFile] = 3;
    EXPECT_EQ(Start(), "goods");
    // Buff is fetched before goods is tried again, and goods gets three attempts in all.
    EXPECT_THAT(downloads, ElementsAre(kGoodsFile, kBuffFile, kGoodsFile, kGoodsFile));
    EXPECT_THAT(StoredRecord(), HasSubstr(R"(tfi="0")"));

    // Buff was kept from the failed launch, so the total is now 1. The tfi of 0 above is what
    // makes this launch read the index again.
    failures_left[kGoodsFile] = 1;
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_THAT(log,
                ElementsAre("download_fail", "download 1/1", "download_complete", "load 1/2", "load 2/2"));
}

TEST_F(ChartLoading, ABadRowLeavesTheGoodCopy) {
    ASSERT_EQ(Start(), std::nullopt);
    const std::optional<std::string> good = ReadFile(cache / "goods.byte");
    // The second row has a word where a number belongs, which rejects the whole file, its good
    // first row included.
    files[58] = "goods_id,ui_grade\n1,2\n2,high";
    PublishIndex(59, "goods,58\nbuff,31");

    EXPECT_EQ(Start(), "goods");
    EXPECT_EQ(ReadFile(cache / "goods.byte"), good);
    EXPECT_THAT(StoredRecord(), HasSubstr(R"(<e k="goods" v="12"/>)"));
}

TEST_F(ChartLoading, AFailedWriteIsAFailedDownload) {
    WriteFile(cache, "a file where the folder should be");
    EXPECT_EQ(Start(), "goods");
}

TEST_F(ChartLoading, AnUnknownNameIsCountedAndTouchesNoFile) {
    PublishIndex(57, "goods,12\ngoods.x,40\n../escape,41\nfuture_table,42");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_EQ(log.back(), "load 4/4");
    EXPECT_EQ(charts.goods.size(), 1u);
    // The search starts one folder above the cache, because that is where "../escape" would land.
    EXPECT_THAT(ListFiles(folder.path(), ".byte"), ElementsAre(cache / "goods.byte"));
}

TEST_F(ChartLoading, ANameListedTwiceTakesTheLaterRowThatIsNewerThanTheCopy) {
    ASSERT_EQ(Start(), std::nullopt);
    files[58] = "goods_id,ui_grade\n1,9";
    files[5] = "goods_id,ui_grade\n1,4";
    // Goods is held at 12, so the later row with 5 is passed over and 58 stands.
    PublishIndex(59, "goods,58\nbuff,31\ngoods,5");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(58));
    EXPECT_EQ(charts.goods.At(1).ui_grade, 9);

    files[70] = "goods_id,ui_grade\n1,3";
    files[61] = "goods_id,ui_grade\n1,6";
    // Both 70 and 61 are newer than the held 58, so the later row wins although its id is lower.
    PublishIndex(71, "buff,31\ngoods,70\ngoods,61");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(61));
    EXPECT_EQ(charts.goods.At(1).ui_grade, 6);
    EXPECT_EQ(StoredRecord(), R"(<c tfi="71"><v><e k="goods" v="61"/><e k="buff" v="31"/></v></c>)");
}

TEST_F(ChartLoading, ANameWithTheWeaponCostsInItIsWrittenAsThemAndOnlyLogsWhenLoaded) {
    files[70] = "level_id,ct1,ct2\n1,0.5,2";
    // File 71 can be fetched, so it is the name with the slash that keeps it out of downloads.
    files[71] = files[70];
    PublishIndex(57, "goods,12\nweapon_ct_event,70\nold/weapon_ct,71\nfuture_table,42");
    std::vector<std::string> warnings;
    LogSink previous = SetLogSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    const std::optional<std::string> failure = Start();
    // Put back before the first ASSERT, which may leave the test early; the sink refers to the
    // local warnings and must not outlive it.
    SetLogSink(std::move(previous));

    ASSERT_EQ(failure, std::nullopt);
    EXPECT_THAT(downloads, ElementsAre(kGoodsFile, 70));
    EXPECT_THAT(ListFiles(folder.path(), ".byte"),
                UnorderedElementsAre(cache / "goods.byte", cache / "weapon_ct_event.byte"));
    EXPECT_THAT(StoredRecord(), HasSubstr(R"(<e k="weapon_ct_event" v="70"/>)"));
    EXPECT_TRUE(charts.weapon_ct.empty());
    EXPECT_EQ(log.back(), "load 4/4");
    for (const char* line :
         {"old/weapon_ct file missing! delete file!", "future_table file missing! delete file!",
          "Deserialize Failed!! weapon_ct_event", "Deserialize Failed!! old/weapon_ct",
          "Deserialize Failed!! future_table"}) {
        EXPECT_THAT(warnings, testing::Contains(line));
    }
}

TEST(ChartVersionRecord, AnUnreadableRecordIsNoRecord) {
    // For a repeated key the last value wins but the first position stays: goods ends up with 12
    // and still comes before shop.
    const auto record = CurrentChartVersion::Deserialize(
        R"(<c tfi="57"> <v><e k="goods" v="1" /><e k="shop" v="31" /><e k="goods" v="12" /></v></c>)");
    EXPECT_EQ(record.Serialize(), R"(<c tfi="57"><v><e k="goods" v="12"/><e k="shop" v="31"/></v></c>)");

    // One defect voids the whole record. In the last text the goods entry is sound, yet it is
    // dropped because shop has no version.
    for (const char* text : {"", "<c tfi=", R"(<c tfi="57"/>)", R"(<c tfi="x"><v/></c>)",
                             R"(<c tfi="57"><v><e k="goods" v="1"/><e k="shop"/></v></c>)"}) {
        EXPECT_EQ(CurrentChartVersion::Deserialize(text).Serialize(), R"(<c tfi="0"><v/></c>)") << text;
    }
}

}  // namespace
}  // namespace ember
