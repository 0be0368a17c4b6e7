/*
 * Splits the tips file into lines and keeps the tip number inside 1..count, wrapping at both ends.
 */
#include "app/TipsOfTheDay.h"

#include "editor/LineEnds.h"

namespace tips {

std::vector<std::string> parseTips(const std::string& bytes) {
    std::vector<std::string> lines;
    for (const std::string_view line : splitLinesAnyEnd(bytes))
        lines.emplace_back(line);
    return lines;
}

int wrapTipNumber(int number, int count) {
    if (count <= 0)
        return number;
    // With count 5, number 6 becomes 1 and number 0 becomes 5.
    if (number > count)
        return 1;
    if (number < 1)
        return count;
    return number;
}

int stepTipNumber(int number, int count, int step) {
    if (count <= 0)
        return number;
    // Wrapping first keeps the arithmetic inside 1..count, whatever was stored.
    const int shown = wrapTipNumber(number, count);
    // With number 9 and count 5, the number first wraps to 1; a step of -1 then gives 0, which
    // wraps to 5.
    return wrapTipNumber(step > 0 ? shown + 1 : shown - 1, count);
}

std::string positionLine(int number, int count) {
    if (count <= 0)
        return {};
    return std::to_string(number) + "/" + std::to_string(count);
}

} // namespace tips
