#pragma once
// Text forms of saved values: lists joined by ";", signed thousandths for
// heights, and totals rounded through a float the way they have always been
// stored.
#include <optional>
#include <string>
#include <vector>

namespace SavedText {

std::string JoinList(const std::vector<std::string>& items, char separator = ';');
std::vector<std::string> SplitList(const std::string& text, char separator = ';');

// -1.5 -> "-1500"; read back as a Number and divided by 1000.
std::string Thousandths(float value);

// A whole number as saved: an optional "-" and decimal digits, inside the
// 32-bit range; nothing for any other text (edited or damaged), which would
// otherwise wrap into a meaningless value.
std::optional<int> Number(const std::string& text);

// A count as stored: never negative, through single precision, as decimal digits.
std::string Count(int value);
// The best score, rounded to the nearest whole number (halves to even), never negative.
std::string Score(float value);

}  // namespace SavedText
