// Fire-and-forget workers: every one started runs its work exactly once,
// even when workers end while others start, as on a busy web stand-in or a
// configurator scanning its skins while the user form sends its details.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/Worker.h"

namespace {

struct Signal {
  std::mutex mutex;
  std::condition_variable changed;
  int runs = 0;
};

TEST(WorkerTest, EveryWorkerStartedWhileOthersEndRunsOnce) {
  // Several starters each start a worker and wait for it before starting
  // the next, so starts and ends overlap all the time. A lost start shows
  // as a worker that never ran.
  constexpr int kStarters = 4;
  constexpr int kWorkersEach = 1000;
  std::atomic<int> lost{0};
  std::atomic<int> repeated{0};
  std::vector<std::thread> starters;
  for (int s = 0; s < kStarters; ++s) {
    starters.emplace_back([&] {
      for (int i = 0; i < kWorkersEach; ++i) {
        auto signal = std::make_shared<Signal>();
        fw::StartDetached([signal] {
          std::lock_guard<std::mutex> lock(signal->mutex);
          ++signal->runs;
          signal->changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(signal->mutex);
        if (!signal->changed.wait_for(lock, std::chrono::seconds(5), [&] { return signal->runs > 0; })) {
          ++lost;
          return;
        }
        if (signal->runs != 1) ++repeated;
      }
    });
  }
  for (auto& starter : starters) starter.join();
  EXPECT_EQ(lost.load(), 0);
  EXPECT_EQ(repeated.load(), 0);
}

TEST(WorkerTest, TheWorkOwnsWhatItCapturedUntilItEnds) {
  auto payload = std::make_shared<int>(7);
  std::weak_ptr<int> watch = payload;
  auto signal = std::make_shared<Signal>();
  fw::StartDetached([payload = std::move(payload), signal] {
    std::lock_guard<std::mutex> lock(signal->mutex);
    signal->runs = *payload;
    signal->changed.notify_all();
  });
  std::unique_lock<std::mutex> lock(signal->mutex);
  ASSERT_TRUE(signal->changed.wait_for(lock, std::chrono::seconds(5), [&] { return signal->runs == 7; }));
  lock.unlock();
  // The closure, and with it the captured payload, is released by the
  // worker when it ends.
  for (int i = 0; i < 500 && !watch.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(watch.expired());
}

}  // namespace
