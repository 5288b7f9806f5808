#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "platform/thread/MainThread.hpp"

namespace madobe {
namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override { MainThread::Clear(); }
    void TearDown() override { MainThread::Clear(); }
};

TEST_F(MainThreadTest, RunsJobsInPostOrderOnce) {
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(MainThread::Pending(), 5u);
    EXPECT_TRUE(ran.empty());
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(MainThread::Pending(), 0u);
    MainThread::Drain();
    EXPECT_EQ(ran.size(), 5u);
}

TEST_F(MainThreadTest, JobPostedWhileDrainingRunsNextDrain) {
    std::vector<int> ran;
    MainThread::Post([&] {
        ran.push_back(1);
        MainThread::Post([&] { ran.push_back(3); });
    });
    MainThread::Post([&] { ran.push_back(2); });
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThread::Pending(), 1u);
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadTest, ClearDropsPendingJobs) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    MainThread::Post({});  // an empty job is ignored rather than called
    EXPECT_EQ(MainThread::Pending(), 1u);
    MainThread::Clear();
    MainThread::Drain();
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadTest, PostsFromOtherThreadsArriveInTheirOrder) {
    constexpr int Threads = 4, PerThread = 500;
    std::vector<std::vector<int>> seen(Threads);  // touched only by the main thread
    std::atomic<bool> go{false};
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < PerThread; ++i) MainThread::Post([&seen, t, i] { seen[t].push_back(i); });
            ++finished;
        });
    }
    go = true;
    // Drain like frames while the other threads are still posting; stop after the drain that
    // follows the last post, so that a lost job fails the test instead of hanging it.
    for (bool last = false; !last;) {
        last = finished == Threads;
        MainThread::Drain();
    }
    for (auto& poster : posters) poster.join();
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(MainThread::Pending(), 0u);
}

}  // namespace
}  // namespace madobe
