// Any bytes as a hand-over message: the reader never holds more than the limit, hands out paths
// only for a complete message, and what it reads encodes back to the same bytes.

#include "platform/HandOverMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const handover::ReadResult read = handover::readMessage(bytes);
    if (read.status != handover::ReadStatus::Complete) {
        if (!read.paths.empty())
            std::abort();
        return 0;
    }
    if (bytes.size() > handover::kMaxMessageBytes)
        std::abort();
    const std::vector<std::string> again = handover::encodeMessages(read.paths);
    if (again.size() != 1 || again.front() != bytes)
        std::abort();
    for (std::size_t cut = bytes.size() > 64 ? bytes.size() - 64 : 0; cut < bytes.size(); ++cut)
        if (handover::readMessage(bytes.substr(0, cut)).status != handover::ReadStatus::Incomplete)
            std::abort();
    return 0;
}
