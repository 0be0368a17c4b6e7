#pragma once
// The bytes a second copy sends to the running copy: the paths to open, then an end mark.
//
//   message := path* end
//   path    := 4-byte big-endian length (1 or more) + that many bytes, none of them NUL
//   end     := 4 zero bytes
//
// A path is carried as the file system's own bytes, so any name a file can have (line breaks,
// bytes that are not UTF-8) arrives unchanged. One message per connection: nothing may follow
// the end mark. No message is longer than kMaxMessageBytes, so a reader never holds more.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace handover {

constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 20;

enum class ReadStatus { Complete, Incomplete, Invalid };

struct ReadResult {
    ReadStatus status;
    std::vector<std::string> paths; // filled only when the message is complete
};

// Reads what has arrived so far: Complete once the end mark is in, Incomplete while more may
// follow, Invalid when the bytes break the format or pass the size limit.
ReadResult readMessage(std::string_view bytes);

// The paths as messages, in order, each within the size limit. Paths that cannot be carried
// (empty, holding a NUL, too long for any message) are left out.
std::vector<std::string> encodeMessages(const std::vector<std::string>& paths);

} // namespace handover
