// The call stacks of recorded allocations, kept in fixed tables (recording must not allocate),
// named after the run by addr2line.
#include "AllocationSites.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kDepth = 28;
// This recorder's own frame; operator new's are left out by name.
constexpr int kSkippedFrames = 1;
// Enough of a stack to see the game's caller under the library's frames.
constexpr std::size_t kNamesPerSite = 12;
constexpr std::size_t kLongestName = 120;
// A power of two, so that siteOf can wrap a slot number with the mask kSites - 1.
constexpr std::size_t kSites = 1 << 15;
// One entry goes to each recorded allocation, repeats of a stack included, so this limits the
// length of a recording.
constexpr std::size_t kEvents = 1 << 21;

// One distinct call stack. A hash of 0 marks a free slot, which is how every slot starts.
struct Site {
    std::uint64_t hash = 0;
    int depth = 0;
    std::array<void*, kDepth> frames{};
};
struct Event {
    std::uint64_t frame;
    std::uint32_t site;
};

Site sites[kSites];
Event events[kEvents];
std::size_t eventCount = 0;
std::size_t lostEvents = 0;
std::atomic<bool> recording{false};
std::atomic<std::uint64_t> currentFrame{0};
// Guards both tables and the two counts while allocations are being recorded.
std::atomic_flag lock = ATOMIC_FLAG_INIT;
// Set while this thread is in the recorder: an allocation made in there would otherwise enter it
// again and wait forever for the lock its own thread holds.
thread_local bool inside = false;

// Mixes the addresses one after another, so their order counts. The last step sets the lowest bit,
// which keeps the result from being 0, the mark of a free slot.
std::uint64_t hashOf(void* const* frames, int depth) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i) hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    return hash | 1;
}

// The slot of the stack, taken if new; kSites when the table is full.
std::size_t siteOf(void* const* frames, int depth) {
    const std::uint64_t hash = hashOf(frames, depth);
    for (std::size_t probe = 0; probe < kSites; ++probe) {
        // Linear probing: a slot taken by another stack sends the search to the next one, and
        // after slot 32767 the mask brings it round to 0.
        Site& site = sites[(hash + probe) & (kSites - 1)];
        // Slots are never given back, so a free one proves that the stack is not further along.
        if (site.hash == 0) {
            site.hash = hash;
            site.depth = depth;
            std::copy(frames, frames + depth, site.frames.begin());
            return static_cast<std::size_t>(&site - sites);
        }
        if (site.hash == hash && site.depth == depth && std::equal(frames, frames + depth, site.frames.begin()))
            return static_cast<std::size_t>(&site - sites);
    }
    return kSites;
}

// "function at file:line" for each address, innermost inlined call first, by one addr2line
// run per object file.
std::map<void*, std::vector<std::string>> nameAddresses(const std::vector<void*>& addresses) {
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byObject;
    std::map<void*, std::vector<std::string>> names;
    for (void* address : addresses) {
        // Addresses are looked up relative to where their object was loaded: 0x5005 in an object
        // based at 0x4000 becomes 0x1004, one byte short of the difference.
        Dl_info info{};
        if (!dladdr(address, &info) || !info.dli_fname) {
            names[address] = {"??"};
            continue;
        }
        // A return address points after its call; one byte back is inside it.
        const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1;
        // The program itself may be named by an empty string.
        byObject[*info.dli_fname ? info.dli_fname : "/proc/self/exe"].push_back({address, offset});
    }
    for (const auto& [file, entries] : byObject) {
        std::string command = "addr2line -a -C -f -i -e '" + file + "'";
        for (const auto& entry : entries) {
            char hex[32];
            std::snprintf(hex, sizeof hex, " 0x%zx", static_cast<std::size_t>(entry.second));
            command += hex;
        }
        FILE* pipe = popen(command.c_str(), "r");
        // Addresses of an object whose command cannot be started stay out of the map, and the
        // report passes over them.
        if (!pipe) continue;
        std::vector<std::string> lines;
        char line[4096];
        while (std::fgets(line, sizeof line, pipe)) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            lines.push_back(text);
        }
        pclose(pipe);
        // Each address opens with its own "0x..." line, then a function line and a place line
        // for it and for every call inlined into it.
        std::size_t entry = 0;
        std::vector<std::string>* named = nullptr;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The answers come in the order of the command's arguments, so the nth such line
            // belongs to the nth entry.
            if (lines[i].rfind("0x", 0) == 0) {
                named = entry < entries.size() ? &names[entries[entry++].first] : nullptr;
                continue;
            }
            // A function line is used only with the place line after it; output that ends between
            // the two loses that last name.
            if (!named || i + 1 >= lines.size()) continue;
            const std::string& place = lines[i + 1];
            ++i;
            // The standard library's and other packages' frames are noise around the caller.
            if (place.rfind("/usr/", 0) == 0) continue;
            const std::size_t slash = place.rfind('/');
            std::string function = lines[i - 1];
            if (function.size() > kLongestName) function = function.substr(0, kLongestName) + "...";
            named->push_back(function + "  " + (slash == std::string::npos ? place : place.substr(slash + 1)));
        }
    }
    return names;
}

// Tells the counting code's own frames by how the name begins. Names are function, two spaces,
// then file and line, which is why two of the prefixes hold a double space.
bool isCounter(const std::string& name) {
    for (const char* counter : {"operator new", "allocate  AllocationCounter", "count  AllocationCounter",
                                "(anonymous namespace)::allocate", "(anonymous namespace)::count", "bench::"})
        if (name.rfind(counter, 0) == 0) return true;
    return false;
}

} // namespace

void recordAllocationSites(bool on) { recording.store(on, std::memory_order_relaxed); }
void setAllocationFrame(std::uint64_t frame) { currentFrame.store(frame, std::memory_order_relaxed); }

void recordAllocationSite() {
    if (!recording.load(std::memory_order_relaxed) || inside) return;
    inside = true;
    void* frames[kDepth];
    const int depth = backtrace(frames, kDepth);
    while (lock.test_and_set(std::memory_order_acquire)) {
    }
    const std::size_t site = siteOf(frames, depth);
    // When either table is full the allocation is only tallied as lost, and the report says so.
    if (site < kSites && eventCount < kEvents)
        events[eventCount++] = {currentFrame.load(std::memory_order_relaxed), static_cast<std::uint32_t>(site)};
    else
        ++lostEvents;
    lock.clear(std::memory_order_release);
    inside = false;
}

void printAllocationSites(std::FILE* out, const std::function<bool(std::uint64_t)>& counted, int limit) {
    // The maps and vectors below allocate too; left on, recording would add events to the table
    // being read.
    const bool was = recording.exchange(false);
    std::map<std::uint32_t, std::uint64_t> counts;
    std::map<std::uint32_t, std::uint64_t> firstFrame;
    for (std::size_t i = 0; i < eventCount; ++i)
        if (counted(events[i].frame)) {
            // Events lie in recording order, so the first one seen for a site gives its first
            // frame: events in frames 3, 3 and 7 make a count of 3 and first frame 3.
            if (counts[events[i].site]++ == 0) firstFrame[events[i].site] = events[i].frame;
        }
    std::vector<std::pair<std::uint64_t, std::uint32_t>> ranked;
    for (const auto& [site, count] : counts) ranked.push_back({count, site});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (ranked.size() > static_cast<std::size_t>(limit)) ranked.resize(static_cast<std::size_t>(limit));
    std::vector<void*> addresses;
    for (const auto& [count, site] : ranked)
        for (int i = kSkippedFrames; i < sites[site].depth; ++i) addresses.push_back(sites[site].frames[static_cast<std::size_t>(i)]);
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const auto names = nameAddresses(addresses);
    std::fprintf(out, "Allocation sites of those frames (%zu stacks%s):\n", counts.size(),
                 lostEvents ? ", some allocations not recorded: the tables were full" : "");
    for (const auto& [count, site] : ranked) {
        std::fprintf(out, "  %llu allocations, first in frame %llu:\n", static_cast<unsigned long long>(count),
                     static_cast<unsigned long long>(firstFrame[site]));
        std::size_t printed = 0;
        // The count can go one past the limit: after 12 names the next one raises it to 13, which
        // leaves the inner loop and ends this one as well.
        for (int i = kSkippedFrames; i < sites[site].depth && printed <= kNamesPerSite; ++i) {
            const auto found = names.find(sites[site].frames[static_cast<std::size_t>(i)]);
            if (found == names.end()) continue;
            for (const std::string& name : found->second) {
                if (isCounter(name)) continue;
                if (printed++ == kNamesPerSite) break;
                std::fprintf(out, "      %s\n", name.c_str());
            }
        }
    }
    recording.store(was);
}

} // namespace bench
