#pragma once
// The tips of the day: the tips file read into a list (one tip per line, numbered from 1) and
// the numbering of the tip window, which wraps around at both ends.

#include <string>
#include <vector>

namespace tips {

// One tip per line, in order; CR LF, LF and a lone CR all end a line. A line end at the very end
// of the file does not start another (empty) tip.
std::vector<std::string> parseTips(const std::string& bytes);

// The number of the tip to show: above count it becomes 1, below 1 it becomes count. With no
// tips there is nothing to show and the number is returned unchanged.
int wrapTipNumber(int number, int count);

// The number after a step of +1 or -1 from the tip shown; the step wraps around, so the result
// is always between 1 and count (unchanged when there are no tips).
int stepTipNumber(int number, int count, int step);

// "number/count", the tip window's position line; empty with no tips.
std::string positionLine(int number, int count);

} // namespace tips
