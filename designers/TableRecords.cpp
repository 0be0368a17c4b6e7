/*
 * Rules that turn the text typed into the table designer's number boxes into the text kept. Each
 * one reads the text as a whole number, then returns either the text unchanged or a fixed
 * replacement. sizeRule hands the work to the banner dialog's rule.
 */
#include "designers/TableRecords.h"

#include "dialogs/MediaMarkup.h"
#include "dialogs/WholeNumber.h"

#include <optional>

namespace designers {
namespace {

// Keeps the text as typed when it reads as a number of zero or more; otherwise returns fallback,
// so "-3" and "abc" both become fallback.
std::string nonNegativeOr(const std::string& text, const char* fallback) {
    const std::optional<int> value = dialogs::readWholeNumber(text);
    return value && *value >= 0 ? text : std::string(fallback);
}

} // namespace

std::string sizeRule(const std::string& text, bool percent) {
    return dialogs::bannerSizeRule(text, percent);
}

std::string percentCheckedRule(const std::string& text) {
    const std::optional<int> value = dialogs::readWholeNumber(text);
    // Only a number above 100 is capped: "250" gives "100", while "-5", "abc" and "" come back
    // unchanged.
    return value && *value > 100 ? std::string("100") : text;
}

std::string borderRule(const std::string& text) {
    const std::optional<int> value = dialogs::readWholeNumber(text);
    return value && *value >= 0 && *value <= 100 ? text : std::string("0");
}

std::string paddingRule(const std::string& text) {
    return nonNegativeOr(text, "1");
}

std::string spacingRule(const std::string& text) {
    return nonNegativeOr(text, "2");
}

} // namespace designers
