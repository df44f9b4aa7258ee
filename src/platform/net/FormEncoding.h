#pragma once
// application/x-www-form-urlencoded bodies: fields in the given order, UTF-8
// bytes percent-encoded, a space as "+"; and values inside an address's query,
// where everything but the unreserved characters is percent-encoded (a space
// as "%20").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

std::string encodeFormComponent(std::string_view text);
std::string encodeForm(const FormFields& fields);
std::string encodeUriComponent(std::string_view text);

}  // namespace engine
