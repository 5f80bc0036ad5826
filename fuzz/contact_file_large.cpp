// The address-book reader on large files, under a memory limit. The input
// is a pattern "head NUL unit [NUL tail]": the head written once, the unit
// repeated until the file is 8 MiB, then the tail. A shape that
// costs the reader many times the file's size then breaks the limit
// (-rss_limit_mb in contact_file_large.options, and the peak checked here,
// since libFuzzer only samples it each second); people and problems stay
// within their bounds.

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "contacts/ContactImport.h"

namespace {

constexpr std::size_t kFileBytes = std::size_t(8) << 20;
// The process's peak: libFuzzer and the sanitizers' own, a few times the
// file, and the people bound; far below what a reader that grows with each
// line, field or parameter takes (25 to 70 times the file).
constexpr long kPeakLimitKiB = 256L << 10;

}  // namespace

// AddressSanitizer keeps freed memory aside (256 MiB by default) to catch its
// later use; so much of it would hide the reader's own peak.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=8";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view head = input.substr(0, nul);
    std::string_view unit = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
    const std::size_t second = unit.find('\0');
    const std::string_view tail = second == std::string_view::npos ? std::string_view() : unit.substr(second + 1);
    unit = unit.substr(0, second);
    if (unit.empty())
        return 0;
    // Whole units only, doubled up to the size (a byte at a time is slow here).
    std::string units(unit);
    const std::size_t count = (kFileBytes - std::min(head.size(), kFileBytes)) / unit.size();
    while (units.size() * 2 <= count * unit.size())
        units += units;
    std::string text(head);
    text += units;
    text.append(units, 0, count * unit.size() - units.size());
    text += tail;
    const ContactFile found = ReadContactText(text);
    FUZZ_CHECK(found.contacts.size() <= kMostContacts);
    // Each kind of problem: three as they are and one folded line.
    FUZZ_CHECK(found.problems.size() <= 64);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    FUZZ_CHECK(usage.ru_maxrss < kPeakLimitKiB);
    return 0;
}
