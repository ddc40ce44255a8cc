/*
 * Checks how the chart tables are read from CSV and how they are turned into the cache's bytes and
 * back. FindChart gives the entry of one chart, whose read_rows, encode and decode all work on a
 * Charts object, in most tests the shared one. A CSV is set first, encoded and compared with exact
 * bytes, and those bytes are decoded again. The rest feeds in rows that are too short, too long or
 * damaged, to separate what is tolerated from what must raise a ChartError and leave the tables as
 * they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "game/data/chart_assistant.h"
#include "game/data/chart_catalogue.h"
#include "game/data/chart_csv.h"
#include "game/data/format/cache_reader.h"
#include "tests/game/data/table_cache_check.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Each word is one byte in base 16, so "0" and "00" mean the same; the long runs of zeros below
// rely on it.
std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (const std::string& word : Words(hex)) bytes += static_cast<char>(std::stoi(word, nullptr, 16));
    return bytes;
}

class ChartFormat : public testing::Test {
protected:
    std::string Encode(std::string_view chart) { return FindChart(chart)->encode(charts); }
    void Decode(std::string_view chart, std::string_view hex) {
        FindChart(chart)->decode(charts, Bytes(hex));
    }

    TestCharts tables;
    Charts& charts = ChartAssistant::main();
};

// The CSV row 1,2 of goods is stored under its key 01 as a list of two fields, 01 and 02. Integers
// take the shortest form that fits, so 127 needs one byte, 200 two and 70000 five.
TEST_F(ChartFormat, WritesExactBytesAndReadsThemBack) {
    const struct {
        std::string_view chart, csv, hex;
    } cases[] = {
        {"goods", "goods_id", "91 80"},
        {"goods", "goods_id,ui_grade\n1,2", "91 81 01 92 01 02"},
        {"goods", "goods_id,ui_grade\n-1,200\n127,70000\n-33,128",
         "91 83 ff 92 ff cc c8 7f 92 7f ce 00 01 11 70 d0 df 92 d0 df cc 80"},
        {"rank_ui", "link_goods_id,Rank_min,Rank_max\n1,1,3", "91 81 01 93 01 01 03"},
        {"rank_power", "power_id,multiple\n2,1.5\n3,2",
         "91 82 02 92 02 ca 3f c0 00 00 03 92 03 ca 40 00 00 00"},
        {"skill_ct", "level_id,ct1\n1,3", "91 81 01 92 01 91 cb 40 08 00 00 00 00 00 00"},
        {"roulette", "roulette_id,percent\n1,2147483648\n2,4294967296",
         "91 82 01 95 01 00 00 00 ce 80 00 00 00 02 95 02 00 00 00 cf 00 00 00 01 00 00 00 00"},
        {"art", "art_id,type_flag\n1,2\n2,3", "91 82 01 94 01 00 00 c3 02 94 02 00 00 c2"},
        {"roulette", "roulette_id,percent\n1,100", "91 81 01 95 01 00 00 00 64"},
        {"shop", "shop_id,flag_hot\n1,1\n2,0",
         "91 82 01 dc 00 13 01 00 00 00 00 00 00 00 00 00 00 00 00 a1 30 a1 30 00 00 c3 00 02 dc 00 13 02 00 "
         "00 00 00 00 00 00 00 00 00 00 00 a1 30 a1 30 00 00 c2 00"},
        {"pvp_set", "season_id,set_year,set_month,link_language_name\n3,2030,1,x",
         "91 81 03 94 03 cd 07 ee 01 a1 78"},
        {"chat_title", "User_nickname,title\nA,", "91 81 a1 41 92 a1 41 a0"},
        {"shop_pkg_date", "date_index,start_date,end_date\n7,2024-01-01 00:00:00,2024-01-01 00:00:00.5",
         "91 81 00 95 07 00 d6 ff 65 92 00 80 d7 ff 77 35 94 00 65 92 00 80 00"},
        {"exchange", "start_date,end_date\n0001-01-01,1970-01-01",
         "91 81 00 95 00 c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00 d6 ff 00 00 00 00 00 00"},
        {"pkg_item", "goods_id,reward_goods02_id,reward_goods02_count\n9,1,3",
         "91 81 09 92 09 81 01 cb 40 08 00 00 00 00 00 00"},
        {"newbie", "newbie_id,English,Japanese,Korean,ChineseTraditional\n1,e,j,k,c",
         "91 81 01 98 01 00 00 cb 0 0 0 0 0 0 0 0 00 00 cb 0 0 0 0 0 0 0 0 84 17 a1 6b 0a a1 65 29 a1 63 16 "
         "a1 6a"},
        {"DG_wp", "dungeon_id,sp_boss_filename\n1,\"a,\"\n2,b",
         "99 01 00 00 00 00 ca 0 0 0 0 ca 0 0 0 0 ca 0 0 0 0 92 a1 61 a0"},
        {"char_set_new", "char_id,max_level\n1,60",
         "9f 01 3c cb 0 0 0 0 0 0 0 0 00 cb 0 0 0 0 0 0 0 0 cb 0 0 0 0 0 0 0 0 cb 0 0 0 0 0 0 0 0 cb 0 0 0 0 "
         "0 0 0 0 ca 0 0 0 0 ca 0 0 0 0 ca 0 0 0 0 00 cb 0 0 0 0 0 0 0 0 cb 0 0 0 0 0 0 0 0 cb 0 0 0 0 0 0 0 "
         "0"},
        {"default_ct", "default_level_id,correction2\n5,3",
         "91 81 05 87 00 cb 0 0 0 0 0 0 0 0 01 cb 40 08 0 0 0 0 0 0 02 cb 0 0 0 0 0 0 0 0 03 cb 0 0 0 0 0 0 "
         "0 0 "
         "04 cb 0 0 0 0 0 0 0 0 05 cb 0 0 0 0 0 0 0 0 06 cb 0 0 0 0 0 0 0 0"},
    };
    for (const auto& [chart, csv, hex] : cases) {
        SCOPED_TRACE(csv);
        tables.Set(chart, csv);
        EXPECT_EQ(Encode(chart), Bytes(hex));
        // Decoding into a new Charts keeps values left over from the CSV from standing in for a
        // field that decode misses.
        Charts decoded;
        FindChart(chart)->decode(decoded, Bytes(hex));
        EXPECT_EQ(FindChart(chart)->encode(decoded), Bytes(hex));
    }
}

TEST_F(ChartFormat, EveryShippedChartReadsBackUnchanged) {
    tables.UseBuiltContent();
    Charts decoded;
    std::set<std::string_view> names;
    for (const ChartEntry& chart : ChartCatalogue()) {
        // The names are gathered in a set, so two entries that shared one would lower the count
        // checked below.
        names.insert(chart.name);
        const std::string file = chart.encode(charts);
        chart.decode(decoded, file);
        EXPECT_TRUE(chart.encode(decoded) == file) << chart.name;
    }
    EXPECT_EQ(names.size(), 99u);
    // The one field that is not in its row's bytes.
    EXPECT_EQ(decoded.default_ct.back().level, charts.default_ct.back().level);
}

TEST_F(ChartFormat, KeptFuzzCasesAreRefusedOrReadBack) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "table_cache_cases");
    // Without files the loop would pass and prove nothing.
    ASSERT_FALSE(files.empty());
    // CheckCacheFile returns an empty text when a file is either refused properly or survives the
    // round trip, and otherwise says what went wrong.
    for (const auto& file : files) EXPECT_EQ(CheckCacheFile(charts, *ReadFile(file)), "") << file;
}

TEST_F(ChartFormat, ToleratesRowsOfAnotherLength) {
    // Row 1 has two fields too many, which are skipped with all that they contain, and so is the
    // extra element after the table. Row 5 has only its key, so ui_grade keeps its default of 0.
    Decode("goods", "92 82 01 94 01 02 81 a1 78 92 c0 c3 c4 01 00 d1 00 05 91 05 c0");
    EXPECT_EQ(charts.goods.At(1).ui_grade, 2);
    EXPECT_EQ(charts.goods.At(5).ui_grade, 0);

    Decode("stage_mon_new", "91 81 01 92 01 c0");
    EXPECT_TRUE(charts.stage_monster.At(1).monsters.empty());

    // An empty list, a nil and a missing field all mean a curve without values, and all are
    // written back in the first form.
    for (const std::string_view hex : {"91 81 01 92 01 90", "91 81 01 92 01 c0", "91 81 01 91 01"}) {
        Decode("skill_ct", hex);
        EXPECT_TRUE(charts.skill_ct.At(1).ct.empty()) << hex;
        EXPECT_EQ(Encode("skill_ct"), Bytes("91 81 01 92 01 90"));
    }

    Decode("stage_prob", "91 81 01 92 01 07");
    EXPECT_EQ(charts.stage_probability.At(1).reward_kind, RewardKind{7});
}

TEST_F(ChartFormat, RefusesADamagedFileAndKeepsTheTable) {
    std::string deep_surplus = "91 81 01 93 01 02";
    // The nested lists are well formed and a surplus field is normally skipped, so it is the depth
    // alone that gets this file refused. Skipping with a call for each of the 100,000 levels could
    // run out of stack.
    for (int level = 0; level < 100'000; ++level) deep_surplus += " 91";
    const std::pair<std::string_view, std::string> cases[] = {
        {"empty", ""},
        {"nil table", "c0"},
        {"no map", "90"},
        {"nil map", "91 c0"},
        {"nil row", "91 81 01 c0"},
        {"truncated", "91 81 01 92 01"},
        {"trailing byte", "91 80 00"},
        {"count beyond the file", "91 df ff ff ff ff 01 92 01 02"},
        {"text for an integer", "91 81 01 92 01 a1 32"},
        {"integer too large", "91 81 01 92 01 ce 80 00 00 00"},
        {"repeated key", "91 82 01 92 01 02 01 92 01 03"},
        {"deep surplus field", deep_surplus + " 00"},
    };
    // Row 9 stands for the table in use. It has to survive every failed decode, so new rows may
    // replace the old ones only after the whole file has been read.
    tables.Set("goods", "goods_id\n9");
    for (const auto& [what, hex] : cases) {
        EXPECT_THROW(Decode("goods", hex), ChartError) << what;
        EXPECT_TRUE(charts.goods.Contains(9)) << what;
    }
    EXPECT_THROW(Decode("char_set_new", "c0"), ChartError);

    // A reader that asked for more than the file holds would find the file of no use, like any other fault.
    CacheReader reader(Bytes("90"));
    // The list is empty and the file ends with it, so both reads that follow ask for bytes that
    // are not there.
    EXPECT_EQ(reader.Array(), 0u);
    std::vector<int> list;
    EXPECT_THROW(reader.Read(list), ChartError);
    EXPECT_THROW(reader.Skip(1), ChartError);
    // The nested records of a reward tier and of an agit monster.
    const std::pair<std::string_view, std::string_view> nested_nils[] = {
        {"pvp_reward", "91 81 01 93 01 01 c0"}, {"DG_agit_stg", "91 81 01 95 01 00 00 00 c0"}};
    for (const auto& [chart, hex] : nested_nils) {
        EXPECT_THAT([&] { Decode(chart, hex); },
                    ThrowsMessage<ChartError>(HasSubstr("typecode is null, struct not supported")))
            << chart;
    }
    // The fields of this record are numbered 0 to 6, so a field 7 is unknown and refused rather
    // than skipped.
    EXPECT_THROW(Decode("default_ct", "91 81 01 81 07 cb 0 0 0 0 0 0 0 0"), ChartError);
    // The seconds of this time are the largest 64-bit integer, far beyond any date that can be
    // expressed in ticks.
    EXPECT_THROW(Decode("exchange", "91 81 00 92 00 c7 0c ff 0 0 0 0 7f ff ff ff ff ff ff ff"), ChartError);
}

TEST_F(ChartFormat, ARepeatedKeyReplacesTheRowInItsPlace) {
    // Key 5 appears twice: the later row gives the content, grade 3, while the earlier one keeps
    // its place at the front, and row 2 stays last.
    tables.Set("goods", "goods_id,ui_grade\n5,1\n2,2\n5,3");
    ASSERT_EQ(charts.goods.size(), 2u);
    EXPECT_EQ(charts.goods.front().ui_grade, 3);
    EXPECT_EQ(&charts.goods.back(), charts.goods.Find(ItemID::game_money));
    EXPECT_THAT([&] { charts.goods.At(7); },
                ThrowsMessage<std::out_of_range>(HasSubstr("goods has no row 7")));

    // The key of this chart is not its wave_group: both rows say 4, yet row 1 is found.
    tables.Set("special_wave", "wave_group\n4\n4");
    EXPECT_EQ(charts.special_wave.At(1).wave_group, 4);
}

TEST_F(ChartFormat, ReadsTheSpecialColumns) {
    tables.Set("char_set_new", "default_skill_time\n0.1");
    // The column passes through a float before it is stored as a double, so the result is 0.1f
    // widened and not equal to 0.1.
    EXPECT_EQ(charts.character_setting_design.skill_time, double{0.1f});

    tables.Set("mission", "mission_id,show_flag\n1,2\n2,0");
    EXPECT_TRUE(charts.mission.At(1).active);
    EXPECT_FALSE(charts.mission.At(2).active);

    // The columns with the prefixes sp01 and sp03 end up in nested records, one for each monster.
    tables.Set("DG_agit_stg", "dungeon_id,sp01_count,sp03_hp\n1,4,9");
    EXPECT_EQ(charts.agit_stage.At(1).monster_01.reward_count, 4);
    EXPECT_EQ(charts.agit_stage.At(1).monster_03.hp, 9);

    // Both rewards name item 401, so their counts are added under one entry: 2 + 5 = 7.
    tables.Set("pkg_item",
               "reward_goods01_id,reward_goods01_count,reward_goods03_id,reward_goods03_count\n401,2,401,5");
    EXPECT_THAT(charts.package_item.front().rewards, ElementsAre(Pair(401, 7)));

    const CsvTable offers = CsvTable::Parse(
        "date_index,link_pkg_id,start_date,end_date,pkg_order\n3,70,2030-01-02,soon,4\nnone,71,,,", "offers");
    std::vector<std::string> warnings;
    // The sink holds a reference to the local `warnings`, so the previous one is put back as soon
    // as the rows are read.
    LogSink previous = SetLogSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    FindChart("shop_pkg_date")->read_rows(charts, RowsOfCsv(offers));
    SetLogSink(std::move(previous));
    // In this chart an unreadable date costs only a warning and is stored as 0, while the exchange
    // chart in the next test fails on one. The index "none" is reported as 0.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("index 3:"), HasSubstr("index 0:")));
    const ShopPackageDateDesign& offer = charts.shop_package_date.At(0);
    EXPECT_EQ(offer.start_date, ToTicks({2030, 1, 2}));
    EXPECT_EQ(offer.end_date, 0);
    EXPECT_EQ(offer.order, 0);
}

// Rows are counted from 1 below the header. 2147483648 is one more than an int can hold, 100.0 is
// no integer although its fraction is zero, and the list "10,20," ends in an empty number.
TEST_F(ChartFormat, AnUnreadableRowFailsItsChartAndIsNamed) {
    const struct {
        std::string_view chart, csv, message;
    } cases[] = {
        {"goods", "goods_id\n1\n2147483648", "row 2, column goods_id"},
        {"param_new", "link_param\n100.0", "row 1, column link_param"},
        {"weapon_maxup", "maxup_level\n\"10,20,\"", "row 1, column maxup_level"},
        {"exchange", "end_date\nnever", "row 1, column end_date"},
        {"DG_wp", "dungeon_id", "row is missing"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { tables.Set(test.chart, test.csv); },
                    ThrowsMessage<ChartError>(HasSubstr(test.message)));
    }
    // Row 1 of goods was readable, but a chart that fails keeps none of its rows.
    EXPECT_TRUE(charts.goods.empty());

    const CsvTable curve = CsvTable::Parse("level_id,ct1\n1,0.5", "curve");
    // This chart insists on its columns, whereas goods is read without ui_grade in the tests
    // above.
    EXPECT_THAT([&] { FindChart("zodo_ct")->read_rows(charts, RowsOfCsv(curve)); },
                ThrowsMessage<ChartError>(HasSubstr("column ct2: missing")));
}

}  // namespace
}  // namespace ember
