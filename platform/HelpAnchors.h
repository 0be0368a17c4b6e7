#pragma once
// Finding where a help page opens: help pages are HTML whose topics are anchors named after
// their numbers (<a name="116">) and whose keywords are anchors named "k-" + the keyword in
// lower case (<a name="k-onclick">).

#include <optional>
#include <string>
#include <vector>

namespace helpanchors {

// Every anchor name of the page, in page order.
std::vector<std::string> anchorNames(const std::string& html);

// The anchor of a topic number, when the page has it.
std::optional<std::string> topicAnchor(const std::string& html, int topic);

// The anchor of that name, when the page has it.
std::optional<std::string> namedAnchor(const std::string& html, const std::string& name);

// The anchor of a keyword (compared without case); for an unknown keyword the nearest keyword
// anchor in alphabetical order, as an index would show it; nothing when the page has none.
std::optional<std::string> keywordAnchor(const std::string& html, const std::string& keyword);

} // namespace helpanchors
