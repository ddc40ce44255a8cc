-- The game's balance: every long curve in the tables comes from the numbers and formulas here.
-- docs/content.md explains the economy. Rates and chances are in ten-thousandths.

-- Features that a player can reach. While one is off, its quests stay hidden, what only it can use is neither
-- sold nor given, and the road does not count on its strength.
playable = {
    battle = true, weapons = true, shop = true, defence = true, boxes = true, merging = true,
    core = true, arts = true, workouts = true, den = true, hideout = true, raid = true, wheel = true,
    costumes = true, exchange = true,
}
function if_playable(feature, value, otherwise) return playable[feature] and value or otherwise end

-- Dated offers and events repeat through these years.
calendar = { first_year = 2026, last_year = 2040 }

---------------------------------------------------------------------------------------------------
-- The road: what a chapter asks and what it pays

road = {
    worlds = 5, chapters_per_world = 20, stages = 10, rounds = 4,
    hp = 280, hp_power = 2.7, hp_growth = 1.044, gentle_start = 0.83,
    -- From the core's chapter on, its levels carry the hero further, and the road grows this much more.
    core_chapter = 5, core_hp_growth = if_playable("core", 1.012, 1),
    gold = 5, gold_power = 1.5, gold_growth = 1.18,
    cores = 5, core_power = 0.5, core_growth = 1.18,
    boss_hp = 50, boss_ramp_chapters = 3, boss_seconds = 15, boss_reward = 10, first_chapter_ease = 0.5,
}
road.chapters = road.worlds * road.chapters_per_world

-- A power of the chapter number sets the early pace, and a steady growth the late one.
local function by_chapter(first, power, growth, chapter)
    return first * chapter ^ power * growth ^ (chapter - 1)
end

-- Hit points of a monster at the start of a chapter. The gentle start eases the first few.
function monster_hp(chapter)
    local ease = (1 - road.gentle_start / chapter) ^ 2
    local cored = road.core_hp_growth ^ math.max(0, chapter - road.core_chapter)
    return ease * cored * by_chapter(road.hp, road.hp_power, road.hp_growth, chapter)
end

-- A new hero has no weapon mastery yet, and with it half the attack that its first grade gives. That grade
-- comes with the weapons of the first draws, by the end of the first chapter, which is eased as much.
function chapter_ease(chapter) return chapter == 1 and road.first_chapter_ease or 1 end

-- Bosses are the gates of the road: many times as tough as a monster, after the first chapters.
function boss_multiple(chapter)
    return round(road.boss_hp * math.min(1, chapter / road.boss_ramp_chapters) ^ 1.5)
end
function boss_hp(chapter) return boss_multiple(chapter) * monster_hp(chapter + 1) end

function kill_gold(chapter)
    return by_chapter(road.gold, road.gold_power, road.gold_growth, chapter)
end
function kill_cores(chapter)
    return by_chapter(road.cores, road.core_power, road.core_growth, chapter)
end
function world_of(chapter) return (chapter - 1) // road.chapters_per_world + 1 end
function stage_at(chapter, stage) return (chapter - 1) * road.stages + stage end

-- A world's chapters move through its monster groups, so new faces keep turning up.
groups_per_world = 8
function monster_groups(chapter)
    local first = (chapter - 1) % road.chapters_per_world * 2
    return series(0, 2, function(i)
        return 100 * world_of(chapter) + (first + i) % groups_per_world + 1
    end)
end

-- The n-th monster of a world, going round its cast.
function monster(world, n)
    local cast = lists.worlds[world]
    return ("MON_%d"):format(cast.first_monster + n % cast.monsters)
end

account = { levels = 200, exp = 30, exp_power = 2.6 }
function account_exp(level) return round(account.exp * (level - 1) ^ account.exp_power) end

---------------------------------------------------------------------------------------------------
-- The hero

hero = {
    max_level = 2000, bonus_levels = 400,
    attack = 10, attack_per_level = 3, hp = 100, hp_per_level = 20,
    -- A level costs so many kills of the chapter in which the hero is expected to buy it.
    levels_per_chapter = 20, first_level_kills = 2, more_kills_per_level = 0.16,
    -- The last levels grow dearer still, so that the gold of the last chapters keeps buying levels after the road.
    late_kills = 80, late_levels = 1000,
}

-- Gold for the step up from `level`.
function level_price(level)
    local kills = hero.first_level_kills + hero.more_kills_per_level * (level - 1)
        + hero.late_kills * ((level - 1) / hero.late_levels) ^ 3
    return nice(kills * kill_gold(1 + (level - 1) / hero.levels_per_chapter))
end
gold_to_pass_level = running_total(level_price)

core = { levels = 200, levels_per_break = 20, growth = 1.01, price = 40, price_growth = 1.045 }
function core_multiple(level) return decimals(core.growth ^ level, 2) end
function core_price(level) return nice(core.price * core.price_growth ^ level) end

-- A tier or mastery grade adds about as much as the core gives in the chapter that earns it.
function grade_multiple(chapter) return nice(core_multiple(2 * chapter) / 2) end
function tier_chapter(tier) return 9 * tier end

-- Hit points of a hero who keeps up; enemies in the special modes hit for a share of it.
function par_hp(chapter)
    local level = chapter * hero.levels_per_chapter
    return (hero.hp + hero.hp_per_level * level) * core_multiple(2 * chapter) * 1.1 ^ chapter
end

-- Skills, arts, costumes, tier abilities, mech items and workouts share these shapes.
growth_levels = 100
function share(level, power) return (level / growth_levels) ^ power end
function cost_share(level) return decimals(0.002 * level + 0.8 * share(level, 3), 6) end

workout = { count = 30, chapters_apart = 3, unlock_kills = 150, income_kills_per_second = 0.3 }
function workout_gold(id) return kill_gold(2 + (id - 1) * workout.chapters_apart) end
function workout_seconds(id) return 10 * id end

---------------------------------------------------------------------------------------------------
-- Equipment

gear = {
    grades = 10, steps = 4, merge_count = 4,
    attack = 2000, growth = 1.32, per_level = 0.1, owned_share = 0.1, accessory_share_per_grade = 0.5,
    level_caps = { 20, 40, 60, 80, 100 }, accessory_levels = 20,
    stones = 2, stone_slope = 0.5, gold_kills = 1,
}

function weapon_id(hand, grade, step) return 1000 * hand + 100 + 10 * (grade - 1) + step end
function accessory_id(kind, grade, step) return 1000000 * (kind + 2) + 1000 * grade + step end

-- What merging makes of an item: the next step, the next grade, or 0 for the best there is.
function merged(id_of, slot, grade, step)
    if step < gear.steps then return id_of(slot, grade, step + 1) end
    return grade < gear.grades and id_of(slot, grade + 1, 1) or 0
end

function gear_rate(grade, step)
    return nice(gear.attack * gear.growth ^ ((grade - 1) * gear.steps + step - 1))
end
function accessory_rate(grade, step)
    return nice(gear_rate(grade, step) * gear.accessory_share_per_grade * grade)
end
function gear_stones(grade) return nice(gear.stones + gear.stone_slope * grade * (grade + 1)) end

-- One price for each limit-break, doubling from `first`.
function break_prices(first)
    return series(0, #gear.level_caps - 2, function(i) return first * 2 ^ i end)
end

---------------------------------------------------------------------------------------------------
-- Summons

summon = {
    -- Draws at which each summon level begins, and the end of the last one.
    level_starts = { 0, 300, 900, 2100, 4500, 9000, 18000, 36000, 60000, 80000, 100000 },
    -- Each grade is `ratio` times as likely as the one below it.
    first_top_grade = 3, first_ratio = 0.3, ratio_per_level = 0.025,
    -- A limit-break takes several crystals of the weapon's own grade, so they are far less rare than it is.
    first_crystal_ratio = 0.6, crystal_ratio_per_level = 0.06,
    step_weights = { 4, 3, 2, 1 },
    gems = 100, crystal_gems = 50, ad_draws = 10, ad_seconds = 1500,
    core_levels = 200, core_draws = 5, core_first_level_prices = 10, core_kills = 120, more_core_kills = 20,
}
summon.levels = #summon.level_starts - 1

function top_grade(level) return math.min(gear.grades, summon.first_top_grade + level - 1) end

-- Chance of a grade out of 100,000. The cards and the rates shown to the player both come from it.
local function odds(grade, top, ratio)
    if grade == 1 then return 100000 - sum(2, top, function(higher) return odds(higher, top, ratio) end) end
    local function weight(g) return ratio ^ (g - 1) end
    return round(100000 * weight(grade) / sum(1, top, weight))
end
function grade_odds(level, grade)
    return odds(grade, top_grade(level), summon.first_ratio + summon.ratio_per_level * (level - 1))
end
function crystal_odds(level, grade)
    return odds(grade, gear.grades, summon.first_crystal_ratio + summon.crystal_ratio_per_level * (level - 1))
end

-- The draw paid in cores gets dearer each time, by about half a chapter's income.
function core_draw_price(n)
    return nice((summon.core_kills + summon.more_core_kills * (n - 1)) * kill_cores((n + 1) / 2))
end
-- Its odds improve quickly at first, and then more slowly than the road, so that the two never feed each other.
function core_draw_level(n) return 1 + math.floor(((n - 1) / summon.core_first_level_prices) ^ 0.7) end

---------------------------------------------------------------------------------------------------
-- Special modes

mode = { levels = 30, chapters_apart = 3, opens_after = 1, reward_growth = 1.18, den_enemies = 100 }
-- The chapter of the road that a level's enemies and rewards match.
function mode_chapter(level) return 4 + (level - 1) * mode.chapters_apart end
-- A level opens a chapter after the one it matches, so that a player who reaches it can win it: the first opens
-- with the modes themselves, in the core's chapter.
function mode_opening(level) return mode_chapter(level) + mode.opens_after end
function mode_reward(first, level) return nice(first * mode.reward_growth ^ (level - 1)) end

---------------------------------------------------------------------------------------------------
-- Quests and the shop

-- The shop_kind of an item or a package that needs a feature. No tab lists the kind 0, and a festival offer (7)
-- without dates is never listed, like the bonus for buying both festival offers.
function item_kind(feature) return if_playable(feature, 3, 0) end
function package_kind(feature) return if_playable(feature, 4, 7) end

-- The count that completes a level of a row of lists/achievements.csv.
function achievement_goal(quest, level)
    if level == 0 then return 0 end
    return nice(quest.first * level ^ quest.power * quest.growth ^ (level - 1))
end

gem_pack_prices = { 1, 5, 10, 30, 50, 100 }

---------------------------------------------------------------------------------------------------
-- Parameter groups: an owner's group is its id plus one of these

group = {
    art = 100, costume = 200, skill = 300, tier = 400, tier_ability = 500, contest = 600,
    mech_stat = 700, mech_costume = 800, weapon_mastery = 900, ring_mastery = 920,
    pendant_mastery = 940, equipped = 100000, owned = 200000, limit_break = 300000,
}
