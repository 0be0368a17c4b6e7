/*
 * Checks the wire format that a second copy uses to pass file names to the running one. Each path
 * is framed as a four-byte big-endian length followed by its bytes, and a zero length ends the
 * message. readMessage reports Complete with all paths, Incomplete while the end mark has not
 * arrived, or Invalid with no paths. No message may exceed kMaxMessageBytes, end mark included.
 * encodeMessages builds at least one message, drops paths it cannot frame, and starts a new
 * message when the next frame would pass the limit, keeping the paths in order.
 */
#include "platform/HandOverMessage.h"

#include <gtest/gtest.h>

using handover::kMaxMessageBytes;
using handover::ReadStatus;

namespace {

// Most significant byte first, matching the frame header.
std::string length(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A frame for one path: its length header, then the bytes.
std::string path(const std::string& bytes) {
    return length(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

// A zero length, so an empty path cannot be framed, because it would read as the end.
const std::string kEnd = length(0);

} // namespace

// Any name a file can have arrives whole, and every cut short of the end mark waits for more.
TEST(HandOverMessage, CarriesAnyPathAndWaitsForTheEndMark) {
    const std::vector<std::string> paths = {
        "/pages/a.htm",         "/pages/line\nbreak.htm",
        "/pages/cr\r\nlf.htm",  "/pages/\xff\xfe not utf-8.htm",
        std::string(5000, 'x'), "/pages/with space/\xc3\xa9.htm"};
    const std::vector<std::string> messages = handover::encodeMessages(paths);
    // The test requires all six paths, the 5000-byte one included, to fit into one message.
    ASSERT_EQ(messages.size(), 1u);
    const std::string& message = messages.front();

    const handover::ReadResult whole = handover::readMessage(message);
    EXPECT_EQ(whole.status, ReadStatus::Complete);
    EXPECT_EQ(whole.paths, paths);
    // Every prefix, from zero bytes to one byte short of the end mark, must wait for more data and
    // yield no paths, so nothing is delivered before a message is whole.
    for (std::size_t cut = 0; cut < message.size(); ++cut) {
        const handover::ReadResult part = handover::readMessage(message.substr(0, cut));
        ASSERT_EQ(part.status, ReadStatus::Incomplete) << "cut at " << cut;
        ASSERT_TRUE(part.paths.empty());
    }
}

TEST(HandOverMessage, RejectsWhatBreaksTheFormatOrTheLimit) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not a message at all", "GET / HTTP/1.0\r\n\r\n"},
        {"NUL inside a path", path(std::string("/a\0b.htm", 8)) + kEnd},
        {"bytes after the end mark", path("/a.htm") + kEnd + "x"},
        {"a second message after the first", path("/a.htm") + kEnd + path("/b.htm") + kEnd},
        {"length past the limit", length(kMaxMessageBytes) + "/a.htm"},
        {"length of four gigabytes", length(0xFFFFFFFFu)},
        {"path that leaves no room for the end mark",
         path(std::string(kMaxMessageBytes - 8 + 1, 'a')) + kEnd},
        {"sound paths running past the limit",
         [] {
             std::string bytes;
             // Whole 1004-byte frames with no end mark are appended until the total passes the
             // limit. The reader must call this Invalid, not Incomplete.
             while (bytes.size() <= kMaxMessageBytes)
                 bytes += path(std::string(1000, 'a'));
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const handover::ReadResult read = handover::readMessage(c.bytes);
        EXPECT_EQ(read.status, ReadStatus::Invalid);
        EXPECT_TRUE(read.paths.empty());
    }
    // The frame header and the end mark take 8 bytes, so a path of kMaxMessageBytes - 8 fills the
    // message exactly, and it is accepted. The limit is inclusive, and the case one byte longer
    // above is refused.
    const std::string atLimit = path(std::string(kMaxMessageBytes - 8, 'a')) + kEnd;
    ASSERT_EQ(atLimit.size(), kMaxMessageBytes);
    EXPECT_EQ(handover::readMessage(atLimit).status, ReadStatus::Complete);
}

// Nothing to open still makes a message (it brings the window forward); paths that cannot be
// carried are left out, and many long paths are spread over messages within the limit.
TEST(HandOverMessage, EncodingSkipsWhatCannotBeCarriedAndSplitsAtTheLimit) {
    // Even with nothing to send, the message is just the end mark.
    const std::vector<std::string> none = handover::encodeMessages({});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front(), kEnd);

    // The dropped paths are the empty one, which would read as the end mark, the one holding NUL,
    // and one that cannot fit with its header and the end mark.
    const std::vector<std::string> skipped = handover::encodeMessages(
        {"", std::string("/a\0b.htm", 8), std::string(kMaxMessageBytes, 'a'), "/kept.htm"});
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(handover::readMessage(skipped.front()).paths, std::vector<std::string>{"/kept.htm"});

    std::vector<std::string> many;
    // Each path is over 4000 bytes, and 600 of them need three messages, whose contents joined
    // must give the list back in order.
    for (int i = 0; i < 600; ++i)
        many.push_back("/" + std::to_string(i) + std::string(4000, 'p'));
    std::vector<std::string> received;
    const std::vector<std::string> messages = handover::encodeMessages(many);
    EXPECT_EQ(messages.size(), 3u);
    for (const std::string& message : messages) {
        EXPECT_LE(message.size(), kMaxMessageBytes);
        const handover::ReadResult read = handover::readMessage(message);
        ASSERT_EQ(read.status, ReadStatus::Complete);
        received.insert(received.end(), read.paths.begin(), read.paths.end());
    }
    EXPECT_EQ(received, many);
}
