/*
 * Hands a descriptor to a SyncThread, stops it and then reads the failure: an errno value the
 * first time, 0 once taken or after a good sync.
 */
#include "SyncThread.h"

#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <filesystem>

namespace {

using engine::desktop::Descriptor;
using engine::desktop::SyncThread;

TEST(SyncThreadTest, AFailedSyncIsKeptForTheOwnerToReportOnceAndAGoodOneReportsNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Only the write end goes to the thread; this end stays here until the test ends.
    Descriptor reading(ends[0]);
    SyncThread failing(folder);
    failing.hand(Descriptor(ends[1])); // a pipe cannot be synced
    failing.stop();
    EXPECT_EQ(failing.takeFailure(), EINVAL);
    EXPECT_EQ(failing.takeFailure(), 0) << "reported once";

    SyncThread good(folder);
    good.hand(Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    good.stop();
    EXPECT_EQ(good.takeFailure(), 0);
}

} // namespace
