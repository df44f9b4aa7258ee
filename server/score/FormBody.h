#pragma once
// A decoded application/x-www-form-urlencoded body. Strict: a bad escape, a
// field given twice or a value over the size limit makes the whole body bad.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scoreserver {

class FormBody {
public:
    static std::optional<FormBody> parse(std::string_view body, size_t maxFieldBytes);
    // Nothing when the field is absent.
    std::optional<std::string_view> find(std::string_view name) const;
    size_t size() const { return fields_.size(); }

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace scoreserver
