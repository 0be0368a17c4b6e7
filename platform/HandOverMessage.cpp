/*
 * Frames lists of paths as length-prefixed messages and reads them back piece by piece.
 * encodeMessages spreads the paths over as many messages as the size limit needs. readMessage
 * parses from the first byte on every call, so it is given everything received so far, and the
 * caller stops once it answers Complete or Invalid.
 */
#include "platform/HandOverMessage.h"

#include <cstdint>

namespace handover {
namespace {

constexpr std::size_t kLengthBytes = 4;

// Reads the four bytes starting at `at` as a big-endian number; the loop in readMessage makes sure
// four bytes remain.
std::uint32_t lengthAt(std::string_view bytes, std::size_t at) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
    return length;
}

void appendLength(std::string& out, std::size_t length) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((length >> shift) & 0xFF);
}

std::size_t encodedSize(const std::string& path) {
    return kLengthBytes + path.size();
}

bool carriable(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos &&
           encodedSize(path) + kLengthBytes <= kMaxMessageBytes;
}

} // namespace

ReadResult readMessage(std::string_view bytes) {
    ReadResult result{ReadStatus::Incomplete, {}};
    // A sound message is never longer than the limit; past it nothing can make it sound.
    const std::string_view window = bytes.substr(0, kMaxMessageBytes + 1);
    std::vector<std::string> paths;
    std::size_t at = 0;
    // Fewer than four bytes left means the next length has not fully arrived yet.
    while (window.size() - at >= kLengthBytes) {
        const std::uint32_t length = lengthAt(window, at);
        at += kLengthBytes;
        if (length == 0) {
            // Anything after the end mark makes the message invalid; the check is against bytes,
            // not the window, so bytes past the limit count too.
            if (at != bytes.size()) {
                result.status = ReadStatus::Invalid;
                return result;
            }
            result.status = ReadStatus::Complete;
            result.paths = std::move(paths);
            return result;
        }
        // A path whose length plus the end mark would pass the limit is refused as soon as its
        // length is read, before its bytes arrive.
        if (at + length + kLengthBytes > kMaxMessageBytes) {
            result.status = ReadStatus::Invalid;
            return result;
        }
        if (window.size() - at < length)
            break;
        const std::string_view path = window.substr(at, length);
        if (path.find('\0') != std::string_view::npos) {
            result.status = ReadStatus::Invalid;
            return result;
        }
        paths.emplace_back(path);
        at += length;
    }
    // The result stays Incomplete only while the buffer is within the limit; a longer buffer
    // without an end mark can never become sound.
    if (bytes.size() > kMaxMessageBytes)
        result.status = ReadStatus::Invalid;
    return result;
}

std::vector<std::string> encodeMessages(const std::vector<std::string>& paths) {
    std::vector<std::string> messages;
    std::string current;
    for (const std::string& path : paths) {
        if (!carriable(path))
            continue;
        // Closes the current message when this path and an end mark would not fit: with 1,048,000
        // bytes so far and a 600-byte path, 1,048,000 + 604 + 4 passes 1,048,576, so the path
        // starts a new message. carriable has already made sure that the path fits in an empty
        // message.
        if (current.size() + encodedSize(path) + kLengthBytes > kMaxMessageBytes) {
            appendLength(current, 0);
            messages.push_back(std::move(current));
            current.clear();
        }
        appendLength(current, path.size());
        current += path;
    }
    // When no path can be carried, one message holding only the end mark is still produced.
    if (!current.empty() || messages.empty()) {
        appendLength(current, 0);
        messages.push_back(std::move(current));
    }
    return messages;
}

} // namespace handover
