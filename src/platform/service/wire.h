#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/service/typed_column.h"

// Between columns and the JSON on the wire; for the client library's own sources only.
namespace ember::platform::wire {

using Json = nlohmann::json;

Json ToJson(const Row& row);
// Bytes that are not UTF-8 are replaced.
std::string Print(const Json& json);
// None unless the text is a JSON object of sensible depth.
std::optional<Row> ParseBody(std::string_view text);

}  // namespace ember::platform::wire
