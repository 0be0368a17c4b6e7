#pragma once
// Help on the tag: the word under the caret and the topic of the HTML reference that explains it.

#include <cstddef>
#include <string>
#include <vector>

namespace taghelp {

// The run of letters and digits (Windows-1252 classes) around column caret of line: the part
// that ends at the caret joined to the part that starts there, upper-cased. Empty when the
// caret touches no letter or digit.
std::string wordAtCaret(const std::string& line, std::size_t caret);

// The reference topic of a word (element names, a few attribute names and input types), first
// match in the table's order; 0 for a word the table does not hold.
int referenceTopic(const std::string& word);

// Every topic of the table, in its order (the help files must hold each of them).
std::vector<int> referenceTopics();

} // namespace taghelp
