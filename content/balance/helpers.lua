-- General helpers for the formulas in balance.lua and in the sheets.

function round(x) return (x + 0.5) // 1 end
function decimals(x, places) return round(x * 10 ^ places) / 10 ^ places end

-- A whole number of at most three significant digits, and at least 1.
function nice(x)
    local unit = 10 ^ math.max(0, math.floor(math.log(math.max(x, 1), 10)) - 2)
    return math.max(1, round(x / unit) * unit)
end

-- The list f(first) .. f(last); a cell shows a list with commas between its entries.
function series(first, last, f)
    local values = {}
    for i = first, last do values[#values + 1] = f(i) end
    return values
end

function sum(first, last, f)
    local total = 0
    for i = first, last do total = total + f(i) end
    return total
end

-- The function n -> f(1) + .. + f(n), which remembers what it has added up.
function running_total(f)
    local totals = { [0] = 0 }
    return function(n)
        for i = #totals + 1, n do totals[i] = totals[i - 1] + f(i) end
        return totals[n]
    end
end

-- The n-th of the choices, going round.
function cycle(n, ...) return (select((n - 1) % select("#", ...) + 1, ...)) end

function where(rows, column, value)
    local found = {}
    for _, candidate in ipairs(rows) do
        if candidate[column] == value then found[#found + 1] = candidate end
    end
    return found
end

function find(rows, column, value)
    return where(rows, column, value)[1] or error(("no row has %s %s"):format(column, value))
end

-- `stat.attack` and `item.gems` are the rows of those keys in lists/stats.csv and lists/items.csv.
local function by_key(list)
    return setmetatable({}, { __index = function(_, key) return find(lists[list], "key", key) end })
end
stat = by_key("stats")
item = by_key("items")

-- Puts a number, with its thousands marked, in the place of "#".
function fill(text, number)
    local digits = ("%.0f"):format(number):reverse():gsub("(%d%d%d)", "%1,"):reverse()
    return (text:gsub("#", (digits:gsub("^,", ""))))
end

-- Puts the name of the weapon `id` in that language, made as the equipment's names are, in the place of "@".
function name_weapon(text, id, language)
    if not text:find("@", 1, true) then return text end
    for _, w in ipairs(lists.weapons) do
        if tonumber(w.id) == tonumber(id) then
            local shape = where(lists.shapes, "slot", w.hand)[w.step]
            local gap = (language == "English" or language == "Korean") and " " or ""
            return (text:gsub("@", lists.grades[w.grade][language] .. gap .. shape[language]))
        end
    end
    error(("no weapon %s"):format(id))
end

function month_start(year, month) return ("%d-%02d-01 00:00:00"):format(year, month) end
function month_end(year, month)
    local february = year % 4 == 0 and 29 or 28
    local days = cycle(month, 31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
    return ("%d-%02d-%d 23:59:59"):format(year, month, days)
end
