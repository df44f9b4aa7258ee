#pragma once
// Implemented by the in-run item buttons, so the shared record can find the
// head-start button among them without knowing the button's type.
#include <string_view>

class ItemButtonCode {
public:
    virtual ~ItemButtonCode() = default;
    virtual std::string_view ButtonCode() const = 0;
};
