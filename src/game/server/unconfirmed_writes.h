#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/server/table_param.h"
#include "platform/service/calls.h"
#include "rules/player_table.h"

namespace ember {

// Every change that was handed to the gateway and that the service has not confirmed yet.
//
// Each write carries all of it, whether the earlier writes failed or are still on their way. So
// the stored rows are always the state at some moment of saving: a price never arrives without
// its goods, whichever requests are lost.
class UnconfirmedWrites {
public:
    struct Write {
        std::int64_t number = 0;
        // In the order in which the tables were first added.
        std::vector<std::pair<PlayerTable, TableParam>> tables;
        platform::Redemptions redemptions;
    };

    // A column's new value replaces its earlier one, and a new nickname the earlier one.
    void Add(PlayerTable table, const TableParam& param);
    void Add(const platform::Redemptions& redemptions);

    Write NextWrite();
    // Forgets what that write carried, except the columns that have changed again since.
    void Confirm(std::int64_t write_number);
    // That write was refused for its nickname, which then stood or fell with what it paid. The nickname is
    // given up, and true returned, once no later write carries it: one of those could still store it.
    bool RefuseNickname(std::int64_t write_number);

    bool empty() const { return tables_.empty() && receipts_.empty() && grants_.empty() && !nickname_; }
    // The nickname that the writes carry until one of them is confirmed.
    bool renaming() const { return nickname_.has_value(); }
    bool Holds(PlayerTable table) const;
    // Rises whenever a change to the table is added.
    int Revision(PlayerTable table) const;

private:
    struct Column {
        TypedColumn value;
        std::int64_t first_write = 0;
    };
    struct Table {
        PlayerTable name;
        std::map<std::string, Column> columns;
    };
    // Each with the number of the first write that carries it.
    using Ids = std::map<std::string, std::int64_t>;
    struct Nickname {
        std::string name;
        std::int64_t first_write = 0;
        std::int64_t last_write = 0;
    };

    std::vector<Table> tables_;
    std::map<PlayerTable, int> revisions_;
    Ids receipts_;
    Ids grants_;
    std::optional<Nickname> nickname_;
    std::int64_t next_write_ = 1;
};

}  // namespace ember
