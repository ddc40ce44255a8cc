#include "platform/service/wire.h"

namespace ember::platform::wire {
namespace {

constexpr int kMaxDepth = 32;

Json ColumnToJson(const TypedColumn& column) {
    Json json;
    switch (column.kind()) {
        case TypedColumn::Kind::text:
            json["S"] = column.text();
            break;
        case TypedColumn::Kind::number:
            json["N"] = column.text();
            break;
        case TypedColumn::Kind::list:
            json["L"] = Json::array();
            for (const TypedColumn& element : column.list()) json["L"].push_back(ColumnToJson(element));
            break;
        case TypedColumn::Kind::map:
            json["M"] = ToJson(column.map());
            break;
    }
    return json;
}

TypedColumn ReadValue(Json& json, int depth);

Row ReadMembers(Json& object, int depth) {
    Row row;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!member->is_null()) row.emplace_hint(row.end(), member.key(), ReadValue(*member, depth + 1));
    }
    return row;
}

TypedColumn ReadObject(Json& object, int depth) {
    if (object.size() == 1) {
        const std::string& type = object.begin().key();
        Json& value = object.front();
        if (type == "N" && value.is_string()) return TypedColumn::FromNumberText(value);
        if (type == "M" && value.is_object()) return ReadMembers(value, depth);
        if ((type == "S" && value.is_string()) || (type == "L" && value.is_array())) {
            return ReadValue(value, depth + 1);
        }
    }
    return ReadMembers(object, depth);
}

TypedColumn ReadValue(Json& json, int depth) {
    if (depth > kMaxDepth) throw std::length_error("nested too deeply");
    if (json.is_string()) return std::move(json.get_ref<std::string&>());
    if (json.is_object()) return ReadObject(json, depth);
    if (!json.is_array()) return TypedColumn::FromNumberText(json.dump());
    std::vector<TypedColumn> list;
    list.reserve(json.size());
    for (Json& element : json) list.push_back(ReadValue(element, depth + 1));
    return list;
}

}  // namespace

Json ToJson(const Row& row) {
    Json json = Json::object();
    for (const auto& [name, column] : row) json[name] = ColumnToJson(column);
    return json;
}

std::string Print(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Row> ParseBody(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    try {
        return ReadMembers(json, 0);
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

}  // namespace ember::platform::wire
