// Any bytes as a reference file: the object tree's parents always come before their children,
// depths step down by one, and every section entry is a line of the text.

#include "scripting/ReferenceFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const scripting::ObjectTree tree = scripting::parseObjectTree(text);
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        const scripting::ReferenceNode& node = tree.nodes[i];
        if (node.parent >= static_cast<int>(i) ||
            (node.parent >= 0 &&
             tree.nodes[static_cast<std::size_t>(node.parent)].depth + 1 != node.depth) ||
            (node.parent < 0 && node.depth != 0))
            std::abort();
    }
    for (const scripting::ReferenceNode& node : tree.nodes)
        for (const std::string& entry : scripting::sectionEntries(text, node.name))
            if (entry.size() >= text.size())
                std::abort();
    return 0;
}
