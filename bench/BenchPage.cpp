/*
 * Supplies the benchmarks' input. The page is read or generated once, on first use, and kept in a
 * function static, and the UTF-8 copy is derived from it. The smoke-run flag shrinks both run
 * times and iteration counts, and prefixes are cut so that they keep whole lines.
 */
#include "bench/BenchPage.h"

#include "editor/LineEnds.h"
#include "platform/DocumentEncoding.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Repeats the three-line block until the size is reached, so the page can overshoot by up to one
// block less a byte; every line ends in CR LF, as a real page's do.
std::string generatedPage(std::size_t size) {
    static const char* block =
        "<TR><TD CLASS=\"name\"><A HREF=\"lib/item.html#anchor\">item</A></TD>\r\n"
        "<TD>Some description text with &amp; entities and words.</TD></TR>\r\n"
        "<!-- a comment with <tags> inside -->\r\n";
    std::string page;
    while (page.size() < size)
        page += block;
    return page;
}

} // namespace

bool smokeRun() {
    // Read once; setting or clearing the variable after the first call changes nothing.
    static const bool smoke = std::getenv("QM_BENCH_SMOKE") != nullptr;
    return smoke;
}

double minTime(double seconds) {
    return smokeRun() ? 1e-9 : seconds;
}

int iterations(int count) {
    return smokeRun() ? 1 : count;
}

const std::string& benchPage() {
    static const std::string page = [] {
        const char* path = std::getenv("QM_BENCH_PAGE");
        if (!path)
            return generatedPage(smokeRun() ? 64u << 10 : 20u << 20);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A named file's bytes go through documentTextFromFile rather than being used raw.
        return documentTextFromFile(bytes.str());
    }();
    return page;
}

const std::string& benchPageUtf8() {
    // The real page may be UTF-8 already; a Windows-1252 one is written in UTF-8.
    static const std::string page =
        utf8::isValid(benchPage()) ? benchPage() : utf8FromWindows1252(benchPage());
    return page;
}

std::string benchPagePrefix(std::size_t bytes) {
    return benchPagePrefix(bytes, benchPage());
}

std::string benchPagePrefix(std::size_t bytes, const std::string& page) {
    // Searches for CR LF from min(bytes, size) and keeps it. With bytes 10 and a CR LF at 12, the
    // prefix is 14 bytes; with no CR LF after that point, the prefix is the whole page.
    std::size_t end = page.find("\r\n", std::min(bytes, page.size()));
    return page.substr(0, end == std::string::npos ? page.size() : end + 2);
}
